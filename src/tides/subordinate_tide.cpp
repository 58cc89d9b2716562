#include "tides/subordinate_tide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chart_span.h"
#include "tides/tide_model.h"

namespace solunex::tides {
namespace {

constexpr double kStepHours = 1.0 / core::kColumnsPerHour;
// Reference tide beyond the span the time corrections map the chart onto: more than the
// longest stretch from one turn to the next (a diurnal tide's, about 12.4 hours, and a
// mixed tide's where one of its daily turns fades).
constexpr double kMarginHours = 27.0;

// The reference's heights every step, the first at firstHours from column 1's instant.
struct ReferenceSeries {
  double firstHours = 0.0;
  std::vector<float> heights;
};

// A turn: hours from column 1's instant, feet.
struct Turn {
  double hours;
  double height;
  bool high;
};

// The reference's heights from firstHours to lastHours (hours from column 1's instant),
// swept a chart's worth of steps at a time.
ReferenceSeries PredictReference(const core::Selection& reference, double firstHours,
                                 double lastHours) {
  ReferenceSeries series;
  series.firstHours = firstHours;
  const int steps = static_cast<int>(std::ceil((lastHours - firstHours) / kStepHours)) + 1;
  series.heights.reserve(static_cast<std::size_t>(steps));
  for (int first = 0; first < steps; first += kSweepSteps) {
    TideState state = StartTideAt(
        reference, TideStartInstant(reference) + static_cast<float>(firstHours + first * kStepHours));
    for (int k = first; k < std::min(steps, first + kSweepSteps); ++k)
      series.heights.push_back(NextTideHeight(state));
  }
  return series;
}

// The reference's height at an instant, linear between its steps and held at its ends.
double HeightAt(const ReferenceSeries& series, double hours) {
  const double at = std::clamp((hours - series.firstHours) / kStepHours, 0.0,
                               static_cast<double>(series.heights.size() - 1));
  const auto k = static_cast<std::size_t>(at);
  if (k + 1 >= series.heights.size()) return series.heights.back();
  const double fraction = at - static_cast<double>(k);
  return series.heights[k] + fraction * (series.heights[k + 1] - series.heights[k]);
}

// Where the heights turn from rising to falling or back (a run of equal heights counts
// with the slope before it), so highs and lows alternate; each refined by the parabola
// through the turn's height and its two neighbours.
std::vector<Turn> ReferenceTurns(const ReferenceSeries& series) {
  const std::vector<float>& h = series.heights;
  std::vector<Turn> turns;
  int slope = 0;
  for (std::size_t k = 1; k < h.size(); ++k) {
    const int next = h[k] > h[k - 1] ? 1 : h[k] < h[k - 1] ? -1 : 0;
    if (next == 0) continue;
    if (slope != 0 && next != slope && k >= 2) {
      const double a = h[k - 2], b = h[k - 1], c = h[k];
      const double curvature = a - 2.0 * b + c;
      const double shift = curvature == 0.0 ? 0.0 : std::clamp((a - c) / (2.0 * curvature), -1.0, 1.0);
      turns.push_back({series.firstHours + (static_cast<double>(k - 1) + shift) * kStepHours,
                       b - (a - c) * shift / 4.0, slope > 0});
    }
    slope = next;
  }
  return turns;
}

Turn Corrected(const Turn& turn, const TurnCorrections& c) {
  return {turn.hours + (turn.high ? c.highMinutes : c.lowMinutes) / 60.0,
          turn.height * (turn.high ? c.highFactor : c.lowFactor) +
              (turn.high ? c.highAdd : c.lowAdd),
          turn.high};
}

// Drops each high and low whose corrected times cross, from both lists alike.
void DropCrossings(std::vector<Turn>& reference, std::vector<Turn>& corrected) {
  for (std::size_t i = 0; i + 1 < corrected.size();) {
    if (corrected[i + 1].hours > corrected[i].hours) {
      ++i;
      continue;
    }
    const auto pair = [i](std::vector<Turn>& turns) {
      turns.erase(turns.begin() + static_cast<std::ptrdiff_t>(i),
                  turns.begin() + static_cast<std::ptrdiff_t>(i + 2));
    };
    pair(reference);
    pair(corrected);
    if (i > 0) --i;
  }
}

}  // namespace

ChartTide PredictSubordinateChartTide(const core::Selection& reference,
                                      const TurnCorrections& corrections) {
  // The reference time of a column is its own less a time correction, so the reference
  // is needed from the first column less the later correction to the last column less
  // the earlier one, and a margin beyond for the turns around them.
  const double later = std::max(corrections.highMinutes, corrections.lowMinutes) / 60.0;
  const double earlier = std::min(corrections.highMinutes, corrections.lowMinutes) / 60.0;
  const double lastColumnHours = (core::kLastSweptColumn - core::kFirstSweptColumn) * kStepHours;
  const ReferenceSeries series = PredictReference(reference, -later - kMarginHours,
                                                  lastColumnHours - earlier + kMarginHours);
  std::vector<Turn> turns = ReferenceTurns(series);
  std::vector<Turn> moved;
  moved.reserve(turns.size());
  for (const Turn& turn : turns) moved.push_back(Corrected(turn, corrections));
  DropCrossings(turns, moved);
  ChartTide tide;
  std::size_t i = 0;
  for (int k = core::kFirstSweptColumn; k <= core::kLastSweptColumn; ++k) {
    const double hours = (k - core::kFirstSweptColumn) * kStepHours;
    while (i + 1 < moved.size() && moved[i + 1].hours <= hours) ++i;
    double height = 0.0;
    if (i + 1 < moved.size() && moved[i].hours <= hours) {
      const double phase = (hours - moved[i].hours) / (moved[i + 1].hours - moved[i].hours);
      const double referenceHours = turns[i].hours + phase * (turns[i + 1].hours - turns[i].hours);
      const double covered = std::clamp((HeightAt(series, referenceHours) - turns[i].height) /
                                            (turns[i + 1].height - turns[i].height),
                                        0.0, 1.0);
      height = moved[i].height + covered * (moved[i + 1].height - moved[i].height);
    } else {
      height = HeightAt(series, hours) * (corrections.highFactor + corrections.lowFactor) / 2.0 +
               (corrections.highAdd + corrections.lowAdd) / 2.0;
    }
    tide.heights[static_cast<std::size_t>(k)] = static_cast<float>(height);
  }
  tide.turns = TurnsOfHeights(tide.heights, TurnRule::kSkipStandWobbles);
  return tide;
}

TideLevels CorrectedLevels(const core::HarmonicConstants& reference,
                           const TurnCorrections& corrections) {
  const float meanLevel = reference.meanSeaLevel / 10.0f;
  const float halfRange = reference.meanRange / 20.0f;
  const float high = (meanLevel + halfRange) * corrections.highFactor + corrections.highAdd;
  const float low = (meanLevel - halfRange) * corrections.lowFactor + corrections.lowAdd;
  return {(high + low) / 2.0f, high - low};
}

}  // namespace solunex::tides
