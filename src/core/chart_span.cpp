/*
 * Turns a chosen day and its chart columns into instants and hours by plain arithmetic.
 */
#include "core/chart_span.h"

#include "core/year_tables.h"

namespace solunex::core {

// Five hours west, 24 - 8 + 5 gives 21:00 UTC on the day before. On the first of a month, day - 1
// is 0.
std::int64_t ChartStartInstant(int year, int month, int day, int hoursWest) {
  const std::int64_t dayBefore = DaysFromCivil(year, month, day - 1);
  return (dayBefore * 24 + (24 - kChartLeadHours) + hoursWest) * 3600;
}

std::int64_t ColumnInstant(std::int64_t chartStart, int column) {
  return chartStart + static_cast<std::int64_t>(column - 1) * kColumnSeconds;
}

int ChartStartHourOfYear(int year, int month, int day) {
  return 24 * DayOfYear(year, month, day) - kChartLeadHours;
}

}  // namespace solunex::core
