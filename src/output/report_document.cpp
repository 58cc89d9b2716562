/*
 * Writes one prediction as a report, either as JSON or as plain text. Both forms take their four
 * day rows from DayRows, the chosen day's sentences from day_summary and, for a tide station,
 * scaled heights from SweepTide, so their figures come from the same source. The remaining
 * prediction data is added last by the functions of report_prediction. The tide helpers read
 * tideSource without a test, so they run only behind the IsTideStation check.
 */
#include "output/report_document.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/chart_span.h"
#include "core/year_tables.h"
#include "output/column_clock.h"
#include "output/day_summary.h"
#include "output/local_time_text.h"
#include "output/report_prediction.h"

namespace solunex::output {
namespace {

// "2026-07-03": the date dayOffset days from the given one.
std::string IsoDate(const predict::CivilDate& date, int dayOffset) {
  predict::CivilDate moved;
  // Going through a day number carries over month and year ends: 2026-01-01 with offset -1 becomes
  // 2025-12-31.
  core::CivilFromDays(core::DaysFromCivil(date.year, date.month, date.day) + dayOffset,
                      moved.year, moved.month, moved.day);
  // The qualifier is needed: inside this unnamed namespace the two-argument IsoDate hides the
  // one-argument function.
  return output::IsoDate(moved);
}

std::string ClockTime(double hours) {
  // Rounds to whole minutes before splitting, so the minutes cannot come out as 60: 5.999 hours is
  // 360 minutes, "06:00".
  const int minutes = static_cast<int>(std::lround(hours * 60.0));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

std::string EventTime(const predict::LocalEvent& event) {
  return event.found ? ClockTime(event.clockHours) : "none";
}

struct DayRow {
  std::string date, sunrise, sunset, moonrise, moonset;
  int sunOutcome, moonOutcome;
  double zoneHours, illumination, nearness;
  predict::DayLocalEvents events;  // the times as placed, local clock hours
};

// The four rows run from the day before the chosen date to two days after it, so the chosen day is
// row 1.
std::vector<DayRow> DayRows(const Prediction& prediction) {
  const astronomy::FourDays& days = prediction.fourDays;
  std::vector<DayRow> rows;
  for (int k = 0; k < 4; ++k) {
    const predict::DayLocalEvents& e = prediction.localEvents[k];
    // The outcome codes are taken together with the placed events, so that the codes and times of
    // a row describe the same day.
    const astronomy::DaySearchOutcome o = predict::OutcomeAsPlaced(days.outcomes[k], e);
    // The values are matched to DayRow's fields by position; a field added or moved there must be
    // added or moved here.
    rows.push_back({IsoDate(prediction.date, k - 1), EventTime(e.sunrise), EventTime(e.sunset),
                    EventTime(e.moonrise), EventTime(e.moonset), o.sun, o.moon, o.zoneHours,
                    days.illumination[k], days.nearness[k], e});
  }
  return rows;
}

// An event's fields in the JSON report: "sunrise" the clock text or "none", then its
// clock hours, its ISO 8601 local time and its offset (null when missing).
void AddEventJson(nlohmann::ordered_json& day, const std::string& name, const std::string& text,
                  const predict::LocalEvent& event) {
  day[name] = text;
  // Written whether or not the event was found. A missing event is recognised by the text "none"
  // or by the null in the Iso and offset fields.
  day[name + "Hours"] = event.clockHours;
  // To the nearest minute, as the report's clock times are.
  day[name + "Iso"] =
      event.found ? nlohmann::ordered_json(IsoLocalTime(
                        ToNearestMinute(event.instantUtc, event.utcOffsetSeconds)))
                  : nlohmann::ordered_json(nullptr);
  day[name + "UtcOffsetSeconds"] = event.found ? nlohmann::ordered_json(event.utcOffsetSeconds)
                                               : nlohmann::ordered_json(nullptr);
}

struct TideTurn {
  int column;
  bool high;
  double height;
};

struct TideData {
  // Index 0 holds column 1, so column k is at k - 1, while the chart's own heights are indexed by
  // the column itself.
  std::vector<double> heights;  // feet, columns 1 to 638, the place's percentage applied
  std::vector<TideTurn> turns;
};

// The prediction's tide with the place's percentage applied.
TideData SweepTide(const Prediction& prediction) {
  // The float divisor matters: a whole-number division would turn 80 percent into 0 instead of
  // 0.8.
  const float scale = prediction.tideSource->heightPercent / 100.0f;
  const tides::ChartTide& chart = prediction.tide;
  TideData tide;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    tide.heights.push_back(chart.heights[static_cast<std::size_t>(k)] * scale);
  // The turns get the same factor as the heights, so a high or low agrees with the curve around
  // it.
  for (const tides::TideTurn& turn : chart.turns)
    tide.turns.push_back({turn.column, turn.high, turn.height * scale});
  return tide;
}

// The name, its area and its state, those it has, between commas.
std::string PlaceLine(const ReportInput& in) {
  std::string line = in.place.name;
  if (!in.place.area.empty()) line += ", " + in.place.area;
  if (in.state != nullptr) line += std::string(", ") + in.state;
  return line;
}

// Packed degrees x 100 + minutes, north and west positive, as the tables hold them.
std::int16_t PackedLatitude(const predict::Place& place) {
  return predict::PackedOfDegrees(place.latitude);
}

std::int16_t PackedLongitude(const predict::Place& place) {
  return predict::PackedOfDegrees(-place.longitude);
}

// "41°53' N, 72°41' W; time zone 5", the hours and minutes of a zone of a
// fraction of an hour ("-5:30").
std::string PositionLine(const ReportInput& in) {
  // Packed values split by 100: 4153 is 41 degrees 53 minutes. The absolute value is split and the
  // sign only picks the letter; longitude is west positive, so a negative one prints E.
  const int latitude = PackedLatitude(in.place), longitude = PackedLongitude(in.place);
  char zone[24];
  const int zoneMinutes = static_cast<int>(std::lround(in.zoneHours * 60.0));
  if (zoneMinutes % 60 == 0)
    std::snprintf(zone, sizeof zone, "%d", zoneMinutes / 60);
  else
    std::snprintf(zone, sizeof zone, "%s%d:%02d", zoneMinutes < 0 ? "-" : "",
                  std::abs(zoneMinutes) / 60, std::abs(zoneMinutes) % 60);
  char line[160];
  std::snprintf(line, sizeof line, "Located %d\u00B0%02d' %c, %d\u00B0%02d' %c; time zone %s\n",
                std::abs(latitude) / 100, std::abs(latitude) % 100, latitude < 0 ? 'S' : 'N',
                std::abs(longitude) / 100, std::abs(longitude) % 100, longitude < 0 ? 'E' : 'W',
                zone);
  return line;
}

// The zone as a whole number where it is one (as the tables hold it), else its hours.
nlohmann::ordered_json ZoneJson(double zoneHours) {
  const double whole = std::round(zoneHours);
  // Only an exact whole number becomes an integer: 5.0 is written as 5, and -5.5 stays as it is.
  return whole == zoneHours ? nlohmann::ordered_json(static_cast<int>(whole))
                            : nlohmann::ordered_json(zoneHours);
}

void AddTideJson(nlohmann::ordered_json& report, const TideData& tide, const Prediction& s) {
  nlohmann::ordered_json& json = report["tide"];
  json["heightPercent"] = s.tideSource->heightPercent;
  // Together with columnMinutes this dates the heights: element i of heightsFeet lies i steps
  // after the first column's clock time.
  json["firstColumnClock"] = ColumnClock(s, 1);
  json["columnMinutes"] = core::kColumnSeconds / 60;
  json["heightsFeet"] = tide.heights;
  // Set explicitly so that a tide without turns gives an empty array; an untouched key would be
  // null.
  json["turns"] = nlohmann::ordered_json::array();
  for (const TideTurn& turn : tide.turns)
    json["turns"].push_back({{"kind", turn.high ? "high" : "low"},
                             {"column", turn.column},
                             {"clock", ColumnClock(s, turn.column)},
                             {"hours", ColumnHours(s, turn.column)},
                             {"heightFeet", turn.height}});
}

std::string TideText(const TideData& tide, const Prediction& s) {
  char line[160];
  std::snprintf(line, sizeof line, "\nTide, feet above chart datum (%d%% of the reference):\n",
                s.tideSource->heightPercent);
  std::string text = line;
  for (const TideTurn& turn : tide.turns) {
    std::snprintf(line, sizeof line, "  %-4s %s  %6.2f\n", turn.high ? "high" : "low",
                  ColumnClock(s, turn.column).c_str(), turn.height);
    text += line;
  }
  // The interval is spelled out in the heading, so it must be changed along with
  // core::kColumnSeconds; the JSON form computes its own.
  text += "\nHeights every 6 minutes, one hour a line:\n";
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; k += core::kColumnsPerHour) {
    text += "  " + ColumnClock(s, k);
    // The last line may be short: for columns 1 to 638 at ten an hour it starts at 631 and holds
    // eight heights, hence the second test.
    for (int j = k; j < k + core::kColumnsPerHour && j <= core::kLastSweptColumn; ++j) {
      std::snprintf(line, sizeof line, " %6.2f", tide.heights[j - 1]);
      text += line;
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string ReportJson(const ReportInput& in) {
  const predict::Place& place = in.place;
  const Prediction& prediction = in.prediction;
  const std::vector<DayRow> rows = DayRows(prediction);
  nlohmann::ordered_json report;
  report["place"] = place.name;
  report["area"] = place.area;
  report["state"] =
      in.state != nullptr ? nlohmann::ordered_json(in.state) : nlohmann::ordered_json(nullptr);
  // The packed pair is west positive and the degrees pair east positive, so the two longitudes
  // have opposite signs: 7241 beside about -72.683.
  report["latitude"] = PackedLatitude(place);
  report["longitude"] = PackedLongitude(place);
  report["latitudeDegrees"] = place.latitude;
  report["longitudeDegrees"] = place.longitude;
  report["timeZone"] = ZoneJson(in.zoneHours);
  // The notice and the station are left out when there is none, whereas a missing state is written
  // as null.
  if (!in.notice.empty()) report["notice"] = in.notice;
  if (in.tideStation) report["publishedStation"] = TideStationJson(*in.tideStation);
  report["date"] = IsoDate(prediction.date, 0);
  report["summary"] = DaySummaryJson(in.chosenDay);
  for (const DayRow& row : rows) {
    nlohmann::ordered_json day;
    day["date"] = row.date;
    AddEventJson(day, "sunrise", row.sunrise, row.events.sunrise);
    AddEventJson(day, "sunset", row.sunset, row.events.sunset);
    AddEventJson(day, "moonrise", row.moonrise, row.events.moonrise);
    AddEventJson(day, "moonset", row.moonset, row.events.moonset);
    day["sunOutcome"] = row.sunOutcome;
    day["moonOutcome"] = row.moonOutcome;
    day["zoneHours"] = row.zoneHours;
    day["illuminationPercent"] = row.illumination;
    day["nearness"] = row.nearness;
    // The first push_back turns the new null value into an array; the rows keep their order, so
    // days[1] is the chosen date.
    report["days"].push_back(day);
  }
  if (predict::IsTideStation(place)) AddTideJson(report, SweepTide(prediction), prediction);
  AddPredictionJson(report, prediction);
  // A special place's name from the profile need not be UTF-8: its bad bytes become U+FFFD.
  return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string ReportText(const ReportInput& in) {
  const predict::Place& place = in.place;
  const Prediction& prediction = in.prediction;
  const std::vector<DayRow> rows = DayRows(prediction);
  char line[160];
  // Names can be of any length, so these lines are joined as strings and not printed into the
  // fixed buffer.
  std::string text = PlaceLine(in) + "\n" + PositionLine(in);
  if (!in.notice.empty()) text += in.notice + "\n";
  if (in.tideStation) text += TideStationLine(*in.tideStation) + "\n";
  const predict::CivilDate& date = prediction.date;
  std::snprintf(line, sizeof line, "Predictions for %s %d, %d\n\n", core::MonthNames[date.month],
                date.day, date.year);
  text += line;
  text += DaySummaryText(in.chosenDay);
  text += '\n';
  text += "Day         Sunrise Sunset  Moonrise Moonset  Sun  Moon  Zone  Illum.%  Nearness\n";
  for (const DayRow& r : rows) {
    // The widths follow the heading above and must change with it. The two outcomes are shown in
    // hexadecimal here and as plain numbers in the JSON.
    std::snprintf(line, sizeof line, "%-11s %-7s %-7s %-8s %-8s 0x%02X 0x%02X %5.1f %7.1f %9.3f\n",
                  r.date.c_str(), r.sunrise.c_str(), r.sunset.c_str(), r.moonrise.c_str(),
                  r.moonset.c_str(), r.sunOutcome, r.moonOutcome, r.zoneHours, r.illumination,
                  r.nearness);
    text += line;
  }
  if (predict::IsTideStation(place)) text += TideText(SweepTide(prediction), prediction);
  return text + PredictionText(prediction);
}


}  // namespace solunex::output
