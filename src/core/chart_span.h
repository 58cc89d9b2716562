// The chart's time base: 640 columns of 6 minutes. Column k stands for the instant
// chart start + (k - 1) x 6 minutes; the sweep visits columns 1 to 638, never 0 or
// 639. The chart starts 8 hours before 00:00 local standard time of the chosen day,
// at 16:00 standard time of the day before it. Astronomy, tides, the curve, the chart
// and the report all count columns from here.
#pragma once

#include <cstdint>

namespace solunex::core {

constexpr int kChartColumns = 640;
constexpr int kFirstSweptColumn = 1;
constexpr int kLastSweptColumn = 638;
constexpr int kColumnSeconds = 360;
constexpr int kColumnsPerHour = 3600 / kColumnSeconds;
// Hours from the chart start to 00:00 local standard time of the chosen day.
constexpr int kChartLeadHours = 8;

// The chart start in seconds since 1970-01-01 00:00 UTC, for a chosen month (0-11) and
// day (1-31) of the year, in a zone hoursWest hours west of Greenwich (standard time).
std::int64_t ChartStartInstant(int year, int month, int day, int hoursWest);

// The instant of a column (any integer; 1 is the chart start), in seconds since 1970 UTC.
std::int64_t ColumnInstant(std::int64_t chartStart, int column);

// The chart start in hours after 1 January 00:00 local standard time of the year:
// 24 x (day of the year) - 8, so -8 for the chart of 1 January.
int ChartStartHourOfYear(int year, int month, int day);

}  // namespace solunex::core
