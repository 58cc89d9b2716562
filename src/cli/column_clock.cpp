/*
 * Turns a chart column into local time, as text or as hours, by way of the instant the column
 * stands for and the time zone in force.
 */
#include "cli/column_clock.h"

#include <cstdio>

#include "chart/prediction.h"
#include "core/chart_span.h"
#include "platform/clock.h"

namespace solunex::cli {
namespace {

platform::LocalTime ColumnTime(const core::Selection& s, int column) {
  return platform::ToLocalTime(core::ColumnInstant(chart::ChartStartFor(s), column),
                               platform::CurrentTimeZone());
}

}  // namespace

std::string ColumnClock(const core::Selection& s, int column) {
  const platform::LocalTime local = ColumnTime(s, column);
  char text[48];
  // The month counts from 0, hence the + 1.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.year, local.month + 1,
                local.day, local.hour, local.minute);
  return text;
}

double ColumnHours(const core::Selection& s, int column) {
  const platform::LocalTime local = ColumnTime(s, column);
  // Dividing by 60.0 keeps the fraction: 14:45 gives 14.75.
  return local.hour + local.minute / 60.0;
}

}  // namespace solunex::cli
