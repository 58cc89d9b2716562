/*
 * Condenses a day's columns of the rating curve into one score and maps that score to a named
 * rating through ascending thresholds.
 */
#include "predict/day_rating.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solunex::predict {

std::string_view DayRatingName(DayRating rating) {
  switch (rating) {
    case DayRating::kPoor: return "Poor";
    case DayRating::kFair: return "Fair";
    case DayRating::kGood: return "Good";
    case DayRating::kBest: return "Best";
  }
  return "";
}

double DayRatingScore(const Curve& ratingCurve, int firstColumn, int lastColumn) {
  assert(firstColumn >= 2 && firstColumn <= lastColumn && lastColumn <= core::kChartColumns - 3);
  double highest = 0.0;
  double sum = 0.0;
  for (int c = firstColumn; c <= lastColumn; ++c) {
    const double value = ratingCurve[static_cast<std::size_t>(c)];
    highest = std::max(highest, value);
    sum += value;
  }
  // Both end columns count, so the divisor is at least 1 when first <= last. Values 0.2, 0.4 and
  // 0.6 give (0.6 + 0.4) / 2 = 0.5.
  return (highest + sum / (lastColumn - firstColumn + 1)) / 2.0;
}

DayRating DayRatingOf(double score) {
  // Each test relies on the lower ones having failed, so their order matters; a score equal to a
  // threshold takes the higher rating.
  if (score < kFairFrom) return DayRating::kPoor;
  if (score < kGoodFrom) return DayRating::kFair;
  if (score < kBestFrom) return DayRating::kGood;
  return DayRating::kBest;
}

}  // namespace solunex::predict
