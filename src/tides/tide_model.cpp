#include "tides/tide_model.h"

#include <array>
#include <cassert>
#include <cmath>

#include "core/chart_span.h"
#include "core/year_tables.h"
#include "tides/constituents.h"
#include "tides/table_cosine.h"
#include "tides/tide_sweep.h"
#include "tides/year_arguments.h"

namespace solunex::tides {
namespace {

constexpr float kStepsPerHour = static_cast<float>(core::kColumnsPerHour);

struct ActiveConstituent {
  float amplitude;   // feet, node factor applied
  float speed;       // units per hour
  float step;        // units per 6 minutes
  float startPhase;  // units at 1 January 00:00
};

// Folds a phase that is at most one turn out of range back into 0 <= phase < 8192.
// A tiny negative remainder can round up to exactly 8192 when a turn is added; the
// loop then brings it to 0.
float WrapPhase(float phase) {
  if (phase < 0.0f) phase += kFullTurn;
  while (phase >= kFullTurn) phase -= kFullTurn;
  return phase;
}

ActiveConstituent SetUpConstituent(float speed, const TableArguments& year, int amplitude,
                                   int epoch) {
  ActiveConstituent active{};
  active.amplitude = static_cast<float>(amplitude * year.nodeFactor) / 1000000.0f;
  float startAngle = static_cast<float>(year.equilibriumArgument - epoch) / 10.0f;
  if (startAngle < 0.0f) startAngle += 360.0f;
  active.startPhase = startAngle * kUnitsPerDegree;
  active.speed = speed;
  active.step = speed / kStepsPerHour;
  return active;
}

}  // namespace

float TimeDifferenceHours(std::int16_t timeDifference) {
  const float hundredths = static_cast<float>(timeDifference) / 100.0f;
  const float hours = std::trunc(hundredths);
  return hours + (hundredths - hours) / 0.6f;
}

float TideStartInstant(const core::Selection& selection) {
  return static_cast<float>(
             core::ChartStartHourOfYear(selection.year, selection.month, selection.day)) -
         TimeDifferenceHours(selection.tideTimeOffset);
}

TideState StartTide(const core::Selection& selection) {
  return StartTideAt(selection, TideStartInstant(selection));
}

TideState StartTideAt(const core::Selection& selection, float start) {
  assert(selection.tideConstants != nullptr && "StartTide needs a coastal place");
  const core::HarmonicConstants& constants = *selection.tideConstants;
  TideState tide;
  tide.meanLevel = static_cast<float>(constants.meanSeaLevel) / 10.0f;
  // The start instant stays negative for the chart of 1 January: the year's arguments
  // hold as well for the evening before, and the remainder below takes a negative sum.
  const YearTableArguments year = PredictionArguments(selection.year);
  SweepConstituents& active = tide.constituents;
  for (int j = 0; j < core::kConstituentCount; ++j) {
    if (constants.amplitudes[j] == 0) continue;
    const ActiveConstituent c = SetUpConstituent(ConstituentTable[j].speed, year[j],
                                                 constants.amplitudes[j], constants.epochs[j]);
    active.amplitude[active.count] = c.amplitude;
    active.step[active.count] = c.step;
    active.phase[active.count] = WrapPhase(std::fmod(c.speed * start + c.startPhase, kFullTurn));
    ++active.count;
  }
  SweepHeights(active, tide.heights);
  return tide;
}

float NextTideHeight(TideState& tide) {
  if (tide.nextHeight < kSweepSteps) return tide.heights[tide.nextHeight++] + tide.meanLevel;
  SweepConstituents& active = tide.constituents;
  float sum = 0.0f;
  for (int i = 0; i < active.count; ++i) {
    sum += active.amplitude[i] * TableCosine(active.phase[i]);
    active.phase[i] = WrapPhase(active.phase[i] + active.step[i]);
  }
  return sum + tide.meanLevel;
}

}  // namespace solunex::tides
