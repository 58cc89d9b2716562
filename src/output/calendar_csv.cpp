/*
 * Turns calendar days into one CSV string of 60 columns: a header line, then a line for each day
 * in the order given. A line starts as a vector of unquoted fields, and quoting and separators
 * come only when that vector is joined, so the code that builds rows never deals with commas. The
 * header and the day rows are built separately and agree only because both append the same groups
 * in the same order with the same counts.
 */
#include "output/calendar_csv.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "output/calendar_words.h"
#include "output/local_time_text.h"

namespace solunex::output {
namespace {

using predict::CalendarDay;
using predict::LocalInstant;

using Row = std::vector<std::string>;

std::string Number(double value, const char* format) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string TimeField(const std::optional<LocalInstant>& at) {
  return at ? IsoLocalTime(*at) : "";
}

// Fields of the numbered columns "<name>_<n>_<part>" for n = 1..count.
void AddNumberedHeader(Row& row, const char* name, int count,
                       std::initializer_list<const char*> parts) {
  for (int n = 1; n <= count; ++n)
    for (const char* part : parts) row.push_back(std::string(name) + "_" + std::to_string(n) + "_" + part);
}

// Gives 8 + 12 + 12 + 2 + 18 + 6 + 2 = 60 names. A column added or moved here needs the same
// change in DayRow, as nothing checks that the two match.
Row Header() {
  Row row = {"date",       "weekday", "sunrise",  "sunset", "civil_dawn",
             "civil_dusk", "moonrise", "moonset"};
  AddNumberedHeader(row, "major", kCsvMajors, {"kind", "centre", "start", "end"});
  AddNumberedHeader(row, "minor", kCsvMinors, {"kind", "centre", "start", "end"});
  row.insert(row.end(), {"phase", "illumination_percent"});
  AddNumberedHeader(row, "tide", kCsvTides, {"kind", "time", "feet"});
  AddNumberedHeader(row, "best", kCsvBestTimes, {"time", "value"});
  row.insert(row.end(), {"rating", "rating_score"});
  return row;
}

// count groups of `width` fields, filled from the items and empty past them.
template <typename Item, typename Fill>
void AddGroups(Row& row, const std::vector<Item>& items, int count, std::size_t width, Fill fill) {
  // Items past count are dropped. With four tides and six groups of width 3, fill runs four times
  // and the last two groups become six empty fields, so the columns after them keep their places.
  // fill must itself append exactly width fields.
  for (int n = 0; n < count; ++n) {
    if (static_cast<std::size_t>(n) < items.size()) {
      fill(items[static_cast<std::size_t>(n)]);
    } else {
      row.insert(row.end(), width, "");
    }
  }
}

Row DayRow(const CalendarDay& day) {
  Row row = {IsoDate(day.date),        std::string(WeekdayName(day.date)),
             TimeField(day.sunrise),   TimeField(day.sunset),
             TimeField(day.civilDawn), TimeField(day.civilDusk),
             TimeField(day.moonrise),  TimeField(day.moonset)};
  const auto period = [&row](const predict::CalendarPeriod& p) {
    row.insert(row.end(), {std::string(PeriodKey(p.kind)), IsoLocalTime(p.centre),
                           IsoLocalTime(p.start), IsoLocalTime(p.end)});
  };
  AddGroups(row, day.majors, kCsvMajors, 4, period);
  AddGroups(row, day.minors, kCsvMinors, 4, period);
  row.insert(row.end(), {std::string(MoonPhaseName(day.phase)), Number(day.illumination, "%.1f")});
  AddGroups(row, day.tides, kCsvTides, 3, [&row](const predict::CalendarTide& t) {
    row.insert(row.end(),
               {std::string(TideKey(t)), IsoLocalTime(t.at), Number(t.heightFeet, "%.2f")});
  });
  AddGroups(row, day.bestTimes, kCsvBestTimes, 2, [&row](const predict::CalendarBestTime& b) {
    row.insert(row.end(), {IsoLocalTime(b.at), Number(b.value, "%.3f")});
  });
  row.insert(row.end(), {std::string(DayRatingName(day.rating)), Number(day.ratingScore, "%.4f")});
  return row;
}

std::string Line(const Row& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(row[i]);
  }
  return line + "\r\n";
}

}  // namespace

std::string CsvField(std::string_view text) {
  // A plain field is returned unchanged, an empty one included, so a missing value is simply
  // nothing between two commas.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // The text a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CalendarCsv(std::span<const CalendarDay> days) {
  std::string csv = Line(Header());
  for (const CalendarDay& day : days) csv += Line(DayRow(day));
  return csv;
}

}  // namespace solunex::output
