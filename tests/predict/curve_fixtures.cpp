/*
 * Builds hand-made inputs for the sweep on one fixed clock, five hours behind UTC all year. Inputs
 * and ColumnAt both rest on the chart opening at 16:00 of day 0, so the 16 in each must change
 * together. The other helpers supply days without risings and pick one factor's bumps out of a
 * result.
 */
#include "predict/curve_fixtures.h"

#include <cassert>

#include "core/year_tables.h"

namespace solunex::predict::testing {

ColumnClock EasternStandardClock(std::int64_t instantUtc) {
  const std::int64_t local = instantUtc - 5 * 3600;
  // Integer division truncates toward zero, so the date and time are right only for instants from
  // 05:00 UTC on 1 January 1970 onward.
  const std::int64_t days = local / 86400;
  const std::int64_t rest = local % 86400;
  int year, month, day;
  core::CivilFromDays(days, year, month, day);
  return {static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
          static_cast<int>(days - core::DaysFromCivil(year, 0, 1))};
}

SweepInputs Inputs(const CurveDays& days) {
  SweepInputs inputs;
  inputs.days = days;
  inputs.days.clockEvents = days.events;
  inputs.chartStart = core::ChartStartInstant(core::kPredictionYear, 5, 20, 5);
  // The days of 19 to 22 June at their midnights of Eastern Standard Time.
  const std::int64_t firstMidnight = inputs.chartStart - 16 * 3600;
  for (std::size_t d = 0; d < inputs.days.dayStarts.size(); ++d)
    inputs.days.dayStarts[d] = firstMidnight + static_cast<std::int64_t>(d) * 86400;
  inputs.clock = &EasternStandardClock;
  return inputs;
}

CurveDays DarkDays(std::array<float, 4> illumination) {
  CurveDays days;
  days.events = {kDark, kDark, kDark, kDark};
  days.illumination = illumination;
  days.nearness = {0.5f, 0.5f, 0.5f, 0.5f};
  return days;
}

std::vector<Bump> BumpsOf(const std::vector<Bump>& bumps, Factor factor) {
  std::vector<Bump> of;
  for (const Bump& bump : bumps)
    if (bump.factor == factor) of.push_back(bump);
  return of;
}

int ColumnAt(int d, int hour, int minute) {
  // Midnight of the chosen day is d = 1: (24 + 0 - 16) * 60 = 480 minutes, hence column 81.
  const int minutesFromStart = (d * 24 + hour - 16) * 60 + minute;
  assert(minutesFromStart >= 0 && minutesFromStart % 6 == 0);
  return 1 + minutesFromStart / 6;
}

}  // namespace solunex::predict::testing
