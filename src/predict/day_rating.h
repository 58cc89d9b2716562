// The day rating: how good a local day is, on one scale for every place and date, from
// the activity curve without the chart's scale. The rating curve is the prediction's raw
// sweep sums smoothed as the chart smooths them but neither scaled to pixels nor given
// the 1.5 factor of the non-tide displays (SmoothedSums); the day's score is the mean of
// its highest value and its average value over the local day's columns.
#pragma once

#include <string_view>

#include "predict/activity_curve.h"

namespace solunex::predict {

// How good a day is, on one scale for every place and date (see DayRatingOf).
enum class DayRating { kPoor, kFair, kGood, kBest };

// "Poor", "Fair", "Good", "Best".
std::string_view DayRatingName(DayRating rating);

// The lowest scores of Fair, Good and Best: the quartiles of the scores of every day of
// 2026 at Hartford and Norfolk (inland) and at Bridgeport and New London, State Pier
// (tide stations), as tools/predict/rating_thresholds
// prints them (rounded to three decimals), so that each rating holds a quarter of those
// days.
constexpr double kFairFrom = 0.223;
constexpr double kGoodFrom = 0.277;
constexpr double kBestFrom = 0.324;

// The score of the local day whose columns are firstColumn..lastColumn (2 <= first <=
// last <= 637) of a rating curve: (highest value + mean value) / 2, 0 or more, in the
// units of the raw sums / 20.
double DayRatingScore(const Curve& ratingCurve, int firstColumn, int lastColumn);

// Poor below kFairFrom, Fair below kGoodFrom, Good below kBestFrom, else Best.
DayRating DayRatingOf(double score);

}  // namespace solunex::predict
