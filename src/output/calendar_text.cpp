/*
 * Lays the calendar out as plain text. CalendarText writes the place, cuts the days into runs of
 * one month and gives each run a heading, a DayLine with its DetailLines per day, and the
 * BestDays; the legend comes last. The table lines up only because its cells have fixed widths, so
 * the heading's literals, Pair and kNone have to change together. PeriodPair shows the first
 * kPeriodsInLine periods of a kind and AppendExtraPeriods takes up from that same index, so no
 * period is lost or shown twice.
 */
#include "output/calendar_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/year_tables.h"
#include "output/calendar_words.h"
#include "output/local_time_text.h"

namespace solunex::output {
namespace {

using predict::CalendarDay;
using predict::CalendarPeriod;
using predict::LocalInstant;

// The periods of a kind a day line shows; more go on the line under it.
constexpr std::size_t kPeriodsInLine = 2;
constexpr const char* kNone = "  -  ";  // as wide as "05:21"
constexpr const char* kIndent = "          ";  // under the date

// Each entry is printed as one line just as it stands; the legend does not pass through
// WrappedLines, so keep the entries short by hand.
constexpr const char* kLegend[] = {
    "Legend: times are hours:minutes of the local clock; - means none that day.",
    "Twilight: civil dawn and dusk, the Sun 6 degrees below the horizon.",
    "Major periods are centred on the Moon overhead and underfoot, minor periods",
    "on moonrise and moonset; each runs about its centre as the activity curve's.",
    "Ph, the Moon's phase: NM new, WXC waxing crescent, FQ first quarter, WXG",
    "waxing gibbous, FM full, WNG waning gibbous, LQ last quarter, WNC waning",
    "crescent. Day: the day's rating, Poor, Fair, Good or Best, on one scale for",
    "every place and date.",
};

std::string TimeOrNone(const std::optional<LocalInstant>& at) {
  return at ? ClockText(*at) : kNone;
}

// "05:21 20:30 ": two times and a space.
std::string Pair(const std::string& first, const std::string& second) {
  return first + " " + second + " ";
}

// Unfilled places keep kNone, so a day with a single moonrise and no moonset still fills both
// cells and the columns after them stay put. Pair takes exactly two texts, so a larger
// kPeriodsInLine would need a change here too.
std::string PeriodPair(const std::vector<CalendarPeriod>& periods) {
  std::string shown[kPeriodsInLine] = {kNone, kNone};
  for (std::size_t i = 0; i < periods.size() && i < kPeriodsInLine; ++i)
    shown[i] = ClockText(periods[i].centre);
  return Pair(shown[0], shown[1]);
}

// "07-01 Wed".
std::string DateCell(const CalendarDay& day) {
  char text[32];
  // The stored month counts from 0, hence the + 1. The precision in %.3s cuts the weekday to three
  // letters, which keeps the cell nine characters wide.
  std::snprintf(text, sizeof text, "%02d-%02d %.3s", day.date.month + 1, day.date.day,
                WeekdayName(day.date).data());
  return text;
}

std::string DayLine(const CalendarDay& day) {
  char end[16];
  // %-3s pads two-letter codes such as NM to the width of WXC, so that the ratings line up. %s
  // knows nothing of a string_view's length and reads to a zero byte, which PhaseCode's literals
  // have.
  std::snprintf(end, sizeof end, "%-3s %s", PhaseCode(day.phase).data(),
                DayRatingName(day.rating).data());
  return DateCell(day) + " " + Pair(TimeOrNone(day.sunrise), TimeOrNone(day.sunset)) +
         Pair(TimeOrNone(day.civilDawn), TimeOrNone(day.civilDusk)) +
         Pair(TimeOrNone(day.moonrise), TimeOrNone(day.moonset)) + PeriodPair(day.majors) +
         PeriodPair(day.minors) + end + "\n";
}

// The periods past the line's two, as "major 23:55 (Moon overhead)".
void AppendExtraPeriods(std::vector<std::string>& items, const std::vector<CalendarPeriod>& periods,
                        const char* word) {
  // With two periods or fewer the loop does not run and nothing is added.
  for (std::size_t i = kPeriodsInLine; i < periods.size(); ++i)
    items.push_back(std::string(word) + " " + ClockText(periods[i].centre) + " (" +
                    std::string(PeriodCentre(periods[i].kind)) + ")");
}

// "tide high 03:12, low 09:30" and the extra periods, on indented lines within 80
// columns; nothing when there are none.
std::string DetailLines(const CalendarDay& day) {
  std::vector<std::string> items;
  // Only the item that finds the list empty gets the word "tide", so the tides have to be added
  // before the extra periods.
  for (const predict::CalendarTide& tide : day.tides)
    items.push_back((items.empty() ? "tide " : "") + std::string(TideKey(tide)) + " " +
                    ClockText(tide.at));
  AppendExtraPeriods(items, day.majors, "major");
  AppendExtraPeriods(items, day.minors, "minor");
  std::string text, line;
  for (const std::string& item : items) {
    if (!line.empty() && line.size() + 2 + item.size() > 80) {
      text += line + ",\n";
      line.clear();
    }
    // Every pass leaves something in line, so after the loop it is empty only when there were no
    // items at all.
    line += (line.empty() ? std::string(kIndent) : std::string(", ")) + item;
  }
  return line.empty() ? text : text + line + "\n";
}

// The text broken between words into lines within 80 columns, those after the first
// indented by two.
std::string WrappedLines(const std::string& text) {
  constexpr const char* kContinued = "  ";
  std::string lines, line;
  std::size_t at = 0;
  while (at < text.size()) {
    // When no blank is left the word runs to the end of the text, and at is set to the text's
    // size, which ends the loop.
    const std::size_t blank = text.find(' ', at);
    const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
    at = blank == std::string::npos ? text.size() : blank + 1;
    if (!line.empty() && line.size() + 1 + word.size() > 80) {
      lines += line + "\n";
      // The word that did not fit follows this indent directly: the comparison with kContinued
      // keeps another blank from going before it. A word longer than a line is not split.
      line = kContinued;
    } else if (!line.empty() && line != kContinued) {
      line += ' ';
    }
    line += word;
  }
  return lines + line + "\n";
}

// The column titles match DayLine's cells: ten characters for the date and its blank, then five
// pairs of twelve, so Ph starts after 70 characters and Day after 74.
std::string MonthHeading(const predict::CivilDate& date) {
  return std::string(core::MonthNames[date.month]) + " " + std::to_string(date.year) + "\n" +
         "          Sun         Twilight    Moon        Major       Minor\n"
         "Date      rise  set   dawn  dusk  rise  set   periods     periods     Ph  Day\n";
}

// The month's best days: the highest rating scores, each with its best times.
std::string BestDays(std::span<const CalendarDay> month) {
  std::vector<const CalendarDay*> ranked;
  for (const CalendarDay& day : month) ranked.push_back(&day);
  // The sort is stable, so days with equal scores stay in date order and the earlier ones are
  // listed first. Sorting pointers leaves the caller's days as they are.
  std::stable_sort(ranked.begin(), ranked.end(), [](const CalendarDay* a, const CalendarDay* b) {
    return a->ratingScore > b->ratingScore;
  });
  // A run shorter than kBestDaysListed, such as a calendar of one day, lists all its days.
  ranked.resize(std::min(ranked.size(), kBestDaysListed));
  // Needs at least one day; the runs CalendarText cuts are never empty.
  const predict::CivilDate& date = month.front().date;
  std::string text = "Best days of " + std::string(core::MonthNames[date.month]) + " " +
                     std::to_string(date.year) + ":\n";
  for (const CalendarDay* day : ranked) {
    text += "  ";
    text += DateCell(*day);
    text += ' ';
    text += DayRatingName(day->rating);
    if (!day->bestTimes.empty()) text += ", best times";
    for (const predict::CalendarBestTime& best : day->bestTimes) {
      text += ' ';
      text += ClockText(best.at);
    }
    text += "\n";
  }
  return text;
}

// 41°22' N, 71°58' W.
std::string PositionText(const predict::Place& place) {
  const auto packed = [](double degrees) {
    // Rounding to whole minutes before splitting lets them carry: 41.999 degrees is 2519.94
    // minutes, rounds to 2520 and prints as 42°00', never as 41°60'. The sign dropped here comes
    // back as the hemisphere's letter.
    const int minutes = static_cast<int>(std::lround(std::fabs(degrees) * 60.0));
    return std::to_string(minutes / 60) + "\u00B0" + (minutes % 60 < 10 ? "0" : "") +
           std::to_string(minutes % 60) + "'";
  };
  return packed(place.latitude) + (place.latitude < 0 ? " S, " : " N, ") +
         packed(place.longitude) + (place.longitude < 0 ? " W" : " E");
}

}  // namespace

std::string CalendarText(const predict::Place& place, std::span<const CalendarDay> days,
                         const std::optional<TideStationNote>& station) {
  std::string text = "Solunar calendar for " + place.name +
                     (place.area.empty() ? "" : ", " + place.area) + "\n" +
                     "Located " + PositionText(place) + "\n";
  if (station) text += WrappedLines(TideStationLine(*station));
  // No step in the loop head: first moves to end at the bottom. With no days, the place and the
  // legend are still written.
  for (std::size_t first = 0; first < days.size();) {
    std::size_t end = first;
    // The day at first always matches itself, so end moves on by at least one and the outer loop
    // finishes. Runs are cut only where month or year changes, which relies on the days being in
    // order.
    while (end < days.size() && days[end].date.month == days[first].date.month &&
           days[end].date.year == days[first].date.year)
      ++end;
    const std::span<const CalendarDay> month = days.subspan(first, end - first);
    text += '\n';
    text += MonthHeading(month.front().date);
    for (const CalendarDay& day : month) text += DayLine(day) + DetailLines(day);
    text += '\n';
    text += BestDays(month);
    first = end;
  }
  text += "\n";
  for (const char* line : kLegend) text += std::string(line) + "\n";
  return text;
}

}  // namespace solunex::output
