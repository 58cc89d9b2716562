// Small inputs for the activity sweep: days whose events are placed by hand, and the
// clock of Eastern Standard Time without daylight saving, under which column 1 is
// 16:00 of the day before the chosen day and column 81 is 00:00 of the chosen day.
#pragma once

#include <vector>

#include "predict/activity_curve.h"

namespace solunex::predict::testing {

// A day whose Sun and Moon never come up (every clock time is below the rise).
constexpr core::DayEvents kDark{30.0, 30.0, 30.0, 31.0};

ColumnClock EasternStandardClock(std::int64_t instantUtc);

// The sweep's inputs for the chart of 20 June 1994 with the given days: their events
// also as the clock reads them, the days' spans those of the standard clock.
SweepInputs Inputs(const CurveDays& days);

// Days with no Sun and no Moon and the given illumination percentages.
CurveDays DarkDays(std::array<float, 4> illumination = {50, 50, 50, 50});

// The bumps of one factor in the order the sweep added them.
std::vector<Bump> BumpsOf(const std::vector<Bump>& bumps, Factor factor);

// The first column of the chart whose standard clock reads the hour and minute on day
// index d (0 = the day before the chosen day; only d = 0 from 16:00 on).
int ColumnAt(int d, int hour, int minute);

}  // namespace solunex::predict::testing
