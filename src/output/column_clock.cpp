/*
 * Reads the local clock a prediction stores for a chart column and gives it as text or as decimal
 * hours, with one shared lookup for both.
 */
#include "output/column_clock.h"

#include <cassert>
#include <cstddef>
#include <cstdio>

namespace solunex::output {
namespace {

const predict::ColumnClock& ClockOf(const predict::Prediction& prediction, int column) {
  // Builds with NDEBUG drop this check, so callers must keep the column in range themselves.
  assert(column >= 0 && column < core::kChartColumns);
  return prediction.clocks[static_cast<std::size_t>(column)];
}

}  // namespace

std::string ColumnClock(const predict::Prediction& prediction, int column) {
  const predict::ColumnClock& local = ClockOf(prediction, column);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.year, local.month + 1,
                local.day, local.hour, local.minute);
  return text;
}

double ColumnHours(const predict::Prediction& prediction, int column) {
  const predict::ColumnClock& local = ClockOf(prediction, column);
  // Dividing by 60.0 keeps the fraction: 5:21 gives 5.35.
  return local.hour + local.minute / 60.0;
}

}  // namespace solunex::output
