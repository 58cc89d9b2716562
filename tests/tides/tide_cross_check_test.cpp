// The model against reference heights from a plain double-precision harmonic sum
// (tide_reference.txt, made by tools/tides/tide_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/location_database.h"
#include "tide_charts.h"

namespace solunex::tides {
namespace {

using core::HarmonicConstants;
using testing::ChartSelection;
using testing::SweepChart;

struct ReferenceChart {
  std::string label;
  int month = 0;
  int day = 0;
  int timeDifference = 0;
  int stride = 1;
  core::HarmonicConstants constants{};
  bool singleConstituent = false;
  std::vector<double> heights;  // chart columns 1, 1 + stride, ...
};

bool ReadTable(std::istringstream& header, ReferenceChart& chart) {
  std::string table;
  header >> table;
  if (table == "northern")
    chart.constants = core::kNorthernHarmonics;
  else if (table == "southern")
    chart.constants = core::kSouthernHarmonics;
  else if (table == "single") {
    int index = 0;
    header >> index >> chart.constants.amplitudes.at(index) >> chart.constants.epochs.at(index);
    chart.singleConstituent = true;
  } else {
    return false;
  }
  return static_cast<bool>(header);
}

std::vector<ReferenceChart> ReadReferenceCharts() {
  const std::vector<std::string> lines = testing::DataLines("tides/tide_reference.txt");
  std::vector<ReferenceChart> charts;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    std::istringstream header(lines[i]);
    std::string keyword;
    ReferenceChart chart;
    int count = 0;
    header >> keyword >> chart.label >> chart.month >> chart.day >> chart.timeDifference >>
        chart.stride >> count;
    if (keyword != "chart" || !ReadTable(header, chart)) break;
    std::istringstream values(lines[i + 1]);
    double height = 0.0;
    while (values >> height) chart.heights.push_back(height);
    if (static_cast<int>(chart.heights.size()) != count) break;
    charts.push_back(chart);
  }
  return charts;
}

// Largest difference between the model's sweep and the reference, and where.
struct Agreement {
  double worst = 0.0;
  int column = 0;
};

Agreement Compare(const ReferenceChart& chart) {
  const std::vector<float> model =
      SweepChart(ChartSelection(chart.constants, chart.month, chart.day, chart.timeDifference));
  Agreement agreement;
  for (std::size_t i = 0; i < chart.heights.size(); ++i) {
    const int k = static_cast<int>(i) * chart.stride;
    const double difference = std::fabs(model.at(k) - chart.heights[i]);
    if (difference > agreement.worst) agreement = {difference, k + 1};
  }
  return agreement;
}

// The table method's own error: each cosine index lies up to 1.5 units (0.066 degrees)
// from the phase, and single-precision phases and speeds late in the year add up to
// two units more. Over the shipped tables (about 6 ft of amplitudes) that stays well
// under 0.02 ft; for one constituent of about 10 ft, under 0.04 ft. A node factor off
// by 4, an argument off by 0.25 degrees or a speed off by 0.001 units per hour is more.
constexpr double kShippedTolerance = 0.02;
constexpr double kSingleTolerance = 0.04;

std::vector<ReferenceChart> ChartsOfKind(bool singleConstituent) {
  std::vector<ReferenceChart> charts = ReadReferenceCharts();
  std::erase_if(charts,
                [&](const ReferenceChart& c) { return c.singleConstituent != singleConstituent; });
  return charts;
}

TEST(TideCrossCheck, ShippedTablesAgreeWithTheHarmonicSum) {
  const std::vector<ReferenceChart> charts = ChartsOfKind(false);
  ASSERT_FALSE(charts.empty()) << "tides/tide_reference.txt not read";
  for (const ReferenceChart& chart : charts) {
    ASSERT_EQ(chart.heights.size(), 640u) << chart.label;
    const Agreement agreement = Compare(chart);
    EXPECT_LE(agreement.worst, kShippedTolerance) << chart.label << ", column " << agreement.column;
  }
}

TEST(TideCrossCheck, EveryConstituentAloneAgreesWithTheHarmonicSum) {
  const std::vector<ReferenceChart> charts = ChartsOfKind(true);
  ASSERT_EQ(charts.size(), static_cast<std::size_t>(core::kConstituentCount));
  for (const ReferenceChart& chart : charts) {
    const Agreement agreement = Compare(chart);
    EXPECT_LE(agreement.worst, kSingleTolerance) << chart.label << ", column " << agreement.column;
  }
}

}  // namespace
}  // namespace solunex::tides
