/*
 * Turns one calendar day into short English sentences. Lines builds them with one helper per
 * sentence and leaves line ends off. The text form adds a line end after each, and the JSON form
 * stores the same list as an array beside the day's calendar fields, so both read alike. Clock
 * times come from ClockText and are therefore rounded to the minute.
 */
#include "output/day_summary.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "core/year_tables.h"
#include "output/calendar_json.h"
#include "output/calendar_words.h"
#include "output/local_time_text.h"

namespace solunex::output {
namespace {

using predict::CalendarDay;
using predict::CalendarPeriod;

// "05:20", or what stands for a missing event ("no moonrise").
std::string EventText(const std::optional<predict::LocalInstant>& at, const char* missing) {
  return at ? ClockText(*at) : std::string(missing);
}

std::string DateLine(const CalendarDay& day) {
  // The month counts from 0, so it indexes MonthNames directly: July is 6 here, though IsoDate
  // prints it as 07.
  const predict::CivilDate& d = day.date;
  return std::string(WeekdayName(d)) + ", " + core::MonthNames[static_cast<std::size_t>(d.month)] +
         " " + std::to_string(d.day) + ", " + std::to_string(d.year) + ": a " +
         std::string(predict::DayRatingName(day.rating)) + " day.";
}

std::string SunLine(const CalendarDay& day) {
  return "Sun up " + EventText(day.sunrise, "no sunrise") + " to " +
         EventText(day.sunset, "no sunset") + "; civil dawn " + EventText(day.civilDawn, "none") +
         ", dusk " + EventText(day.civilDusk, "none") + ".";
}

std::string MoonLine(const CalendarDay& day) {
  char lit[32];
  // The illumination is already a percentage, not a fraction: 70.6 reads "71% lit".
  std::snprintf(lit, sizeof lit, "%.0f%% lit", day.illumination);
  return "Moon up " + EventText(day.moonrise, "no moonrise") + ", down " +
         EventText(day.moonset, "no moonset") + "; " +
         std::string(predict::MoonPhaseName(day.phase)) + ", " + lit + ".";
}

std::string PeriodsLine(const char* title, const std::vector<CalendarPeriod>& periods) {
  std::string line = title;
  // An empty list must leave here, or the line would end as a bare title and a full stop.
  if (periods.empty()) return line + " none.";
  for (std::size_t i = 0; i < periods.size(); ++i) {
    const CalendarPeriod& p = periods[i];
    line += i == 0 ? " " : ", ";
    line += ClockText(p.centre);
    line += ' ';
    line += PeriodCentre(p.kind);
    line += " (";
    line += ClockText(p.start);
    line += " to ";
    line += ClockText(p.end);
    line += ')';
  }
  return line + ".";
}

// The times stay in the order of day.bestTimes and are not sorted by the clock, so 17:06 may stand
// before 10:48.
std::string BestTimesLine(const CalendarDay& day) {
  std::string line = "Best times:";
  if (day.bestTimes.empty()) return line + " none.";
  for (std::size_t i = 0; i < day.bestTimes.size(); ++i) {
    line += i == 0 ? " " : ", ";
    line += ClockText(day.bestTimes[i].at);
  }
  return line + ".";
}

// Has no wording for a day without turns; Lines calls it only when there is at least one.
std::string TidesLine(const CalendarDay& day) {
  std::string line = "Tides:";
  for (std::size_t i = 0; i < day.tides.size(); ++i) {
    const predict::CalendarTide& tide = day.tides[i];
    char height[32];
    std::snprintf(height, sizeof height, " (%.1f ft)", tide.heightFeet);
    line += i == 0 ? " " : ", ";
    line += TideKey(tide);
    line += ' ';
    line += ClockText(tide.at);
    line += height;
  }
  return line + ".";
}

std::vector<std::string> Lines(const CalendarDay& day) {
  std::vector<std::string> lines = {DateLine(day),
                                    SunLine(day),
                                    MoonLine(day),
                                    PeriodsLine("Major periods:", day.majors),
                                    PeriodsLine("Minor periods:", day.minors),
                                    BestTimesLine(day)};
  // An inland day thus has six lines and a day with tide turns seven.
  if (!day.tides.empty()) lines.push_back(TidesLine(day));
  return lines;
}

}  // namespace

std::string DaySummaryText(const CalendarDay& day) {
  std::string text;
  for (const std::string& line : Lines(day)) {
    text += line;
    text += '\n';
  }
  return text;
}

nlohmann::ordered_json DaySummaryJson(const CalendarDay& day) {
  nlohmann::ordered_json summary = CalendarDayJson(day);
  // ordered_json keeps the order of insertion, so a new "text" key follows the calendar's own
  // fields.
  summary["text"] = Lines(day);
  return summary;
}

}  // namespace solunex::output
