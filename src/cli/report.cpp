#include "cli/report.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/column_clock.h"
#include "cli/place_lookup.h"
#include "cli/report_prediction.h"
#include "cli/standard_output.h"
#include "core/chart_span.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "locations/place_of_selection.h"
#include "output/day_summary.h"
#include "predict/calendar.h"
#include "predict/place.h"

namespace solunex::cli {
namespace {

constexpr int kUsageError = 2;

std::string IsoDate(int dayOffset) {
  const core::Selection& s = core::TheSelection();
  int year, month, day;
  core::CivilFromDays(core::DaysFromCivil(s.year, s.month, s.day) + dayOffset, year, month, day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month + 1, day);
  return text;
}

std::string ClockTime(double hours) {
  const int minutes = static_cast<int>(std::lround(hours * 60.0));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

std::string EventTime(const predict::LocalEvent& event) {
  return event.found ? ClockTime(event.clockHours) : "none";
}

// "2026-11-01T01:30:00-05:00": the local clock at an instant (seconds since 1970 UTC,
// taken to the nearest minute, as the report's clock times are) and its offset.
std::string IsoLocalTime(double instantUtc, std::int32_t utcOffsetSeconds) {
  const std::int64_t local =
      std::llround(instantUtc / 60.0) * 60 + static_cast<std::int64_t>(utcOffsetSeconds);
  std::int64_t days = local / 86400;
  std::int64_t second = local % 86400;
  if (second < 0) {
    second += 86400;
    --days;
  }
  int year, month, day;
  core::CivilFromDays(days, year, month, day);
  const int offsetMinutes = std::abs(utcOffsetSeconds) / 60;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00%c%02d:%02d", year, month + 1, day,
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

struct DayRow {
  std::string date, sunrise, sunset, moonrise, moonset;
  int sunOutcome, moonOutcome;
  double zoneHours, illumination, nearness;
  predict::DayLocalEvents events;  // the times as placed, local clock hours
};

std::vector<DayRow> DayRows(const Prediction& prediction) {
  const astronomy::FourDays& days = prediction.fourDays;
  std::vector<DayRow> rows;
  for (int k = 0; k < 4; ++k) {
    const predict::DayLocalEvents& e = prediction.localEvents[k];
    const astronomy::DaySearchOutcome o = predict::OutcomeAsPlaced(days.outcomes[k], e);
    rows.push_back({IsoDate(k - 1), EventTime(e.sunrise), EventTime(e.sunset),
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
  day[name + "Hours"] = event.clockHours;
  day[name + "Iso"] = event.found ? nlohmann::ordered_json(IsoLocalTime(event.instantUtc,
                                                                        event.utcOffsetSeconds))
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
  std::vector<double> heights;  // feet, columns 1 to 638, the place's percentage applied
  std::vector<TideTurn> turns;
};

// The prediction's tide with the place's percentage applied.
TideData SweepTide(const Prediction& prediction) {
  const float scale = prediction.tideSource->heightPercent / 100.0f;
  const tides::ChartTide& chart = prediction.tide;
  TideData tide;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k)
    tide.heights.push_back(chart.heights[static_cast<std::size_t>(k)] * scale);
  for (const tides::TideTurn& turn : chart.turns)
    tide.turns.push_back({turn.column, turn.high, turn.height * scale});
  return tide;
}

std::string PlaceLine(const core::Selection& s) {
  return std::string(s.placeName) + ", " + s.areaName;
}

void AddTideJson(nlohmann::ordered_json& report, const TideData& tide, const Prediction& s) {
  nlohmann::ordered_json& json = report["tide"];
  json["heightPercent"] = s.tideSource->heightPercent;
  json["firstColumnClock"] = ColumnClock(s, 1);
  json["columnMinutes"] = core::kColumnSeconds / 60;
  json["heightsFeet"] = tide.heights;
  json["turns"] = nlohmann::ordered_json::array();
  for (const TideTurn& turn : tide.turns)
    json["turns"].push_back({{"kind", turn.high ? "high" : "low"},
                             {"column", turn.column},
                             {"clock", ColumnClock(s, turn.column)},
                             {"hours", ColumnHours(s, turn.column)},
                             {"heightFeet", turn.height}});
}

std::string JsonReport(const std::vector<DayRow>& rows, const predict::Place& place,
                       const Prediction& prediction, const predict::CalendarDay& chosenDay) {
  const core::Selection& s = core::TheSelection();
  nlohmann::ordered_json report;
  report["place"] = s.placeName;
  report["area"] = s.areaName;
  report["state"] = core::StateName();
  report["latitude"] = s.latitude;
  report["longitude"] = s.longitude;
  report["latitudeDegrees"] = place.latitude;
  report["longitudeDegrees"] = place.longitude;
  report["timeZone"] = s.timeZone;
  report["date"] = IsoDate(0);
  report["summary"] = output::DaySummaryJson(chosenDay);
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
    report["days"].push_back(day);
  }
  if (predict::IsTideStation(place)) AddTideJson(report, SweepTide(prediction), prediction);
  AddPredictionJson(report, prediction);
  return report.dump(2) + "\n";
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
  text += "\nHeights every 6 minutes, one hour a line:\n";
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; k += core::kColumnsPerHour) {
    text += "  " + ColumnClock(s, k);
    for (int j = k; j < k + core::kColumnsPerHour && j <= core::kLastSweptColumn; ++j) {
      std::snprintf(line, sizeof line, " %6.2f", tide.heights[j - 1]);
      text += line;
    }
    text += "\n";
  }
  return text;
}

std::string TextReport(const std::vector<DayRow>& rows, const predict::Place& place,
                       const Prediction& prediction, const predict::CalendarDay& chosenDay) {
  const core::Selection& s = core::TheSelection();
  char line[160];
  std::string text = PlaceLine(s) + ", " + core::StateName() + "\n";
  std::snprintf(line, sizeof line, "Located %d\u00B0%02d' N, %d\u00B0%02d' W; time zone %d\n",
                s.latitude / 100, s.latitude % 100, s.longitude / 100, s.longitude % 100,
                s.timeZone);
  text += line;
  std::snprintf(line, sizeof line, "Predictions for %s %d, %d\n\n", core::MonthNames[s.month],
                s.day, s.year);
  text += line;
  text += output::DaySummaryText(chosenDay);
  text += '\n';
  text += "Day         Sunrise Sunset  Moonrise Moonset  Sun  Moon  Zone  Illum.%  Nearness\n";
  for (const DayRow& r : rows) {
    std::snprintf(line, sizeof line, "%-11s %-7s %-7s %-8s %-8s 0x%02X 0x%02X %5.1f %7.1f %9.3f\n",
                  r.date.c_str(), r.sunrise.c_str(), r.sunset.c_str(), r.moonrise.c_str(),
                  r.moonset.c_str(), r.sunOutcome, r.moonOutcome, r.zoneHours, r.illumination,
                  r.nearness);
    text += line;
  }
  if (predict::IsTideStation(place)) text += TideText(SweepTide(prediction), prediction);
  return text + PredictionText(prediction);
}

}  // namespace

std::string FormatReport(bool json) {
  const core::Selection& s = core::TheSelection();
  const predict::Place place = locations::PlaceOfSelection(s);
  const Prediction prediction = predict::Predict(place, locations::DateOfSelection(s),
                                                 predict::DefaultPlotMode(place), kReportScreen);
  const std::vector<DayRow> rows = DayRows(prediction);
  // The chosen day's calendar row; its plot mode is the report's for an inland place, so
  // the prediction serves both there.
  const predict::CalendarDay chosenDay = predict::CalendarDayOf(
      place, prediction.mode == predict::CalendarPlotMode(place)
                 ? prediction
                 : predict::Predict(place, prediction.date, predict::CalendarPlotMode(place),
                                    predict::kCalendarScreen));
  return json ? JsonReport(rows, place, prediction, chosenDay)
              : TextReport(rows, place, prediction, chosenDay);
}

int RunReport(const ReportOptions& options, const DateRules& dates) {
  std::string error;
  if (!SelectPlace(options.place, error) || !SelectDate(options.date, dates, error)) {
    std::fprintf(stderr, "solunex report: %s\n", error.c_str());
    return kUsageError;
  }
  return WriteOutput(FormatReport(options.json));
}

}  // namespace solunex::cli
