// The day rating's thresholds: the scores of every day of a year at the rating's four
// reference places, their quartiles (what kFairFrom, kGoodFrom and kBestFrom are set
// to, from 2026) and how the ratings with the thresholds in force fall over that year.
// Usage: rating_thresholds [YEAR] (2026 when not given).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "predict/calendar.h"
#include "sample_places.h"

namespace {

using namespace solunex::predict;

int DaysOfYear(int year) {
  return solunex::core::DaysFromCivil(year + 1, 0, 1) - solunex::core::DaysFromCivil(year, 0, 1);
}

double Quantile(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  const int year = argc > 1 ? std::atoi(argv[1]) : 2026;
  std::vector<double> scores;
  std::array<int, 4> counts{};
  for (const Place& place : testing::RatingReferencePlaces()) {
    std::array<int, 4> placeCounts{};
    for (const CalendarDay& day : CalendarDays(place, {year, 0, 1}, DaysOfYear(year))) {
      scores.push_back(day.ratingScore);
      ++placeCounts[static_cast<std::size_t>(day.rating)];
      ++counts[static_cast<std::size_t>(day.rating)];
    }
    std::printf("%-26s Poor %3d  Fair %3d  Good %3d  Best %3d\n", place.name.c_str(),
                placeCounts[0], placeCounts[1], placeCounts[2], placeCounts[3]);
  }
  const double total = static_cast<double>(scores.size());
  std::printf("all %d days: Poor %.1f%%  Fair %.1f%%  Good %.1f%%  Best %.1f%%\n",
              static_cast<int>(scores.size()), 100.0 * counts[0] / total, 100.0 * counts[1] / total,
              100.0 * counts[2] / total, 100.0 * counts[3] / total);
  std::sort(scores.begin(), scores.end());
  std::printf("scores %.4f .. %.4f; quartiles %.4f %.4f %.4f\n", scores.front(), scores.back(),
              Quantile(scores, 0.25), Quantile(scores, 0.5), Quantile(scores, 0.75));
  return 0;
}
