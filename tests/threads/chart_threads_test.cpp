// Predictions and their charts drawn off the screen on eight threads at once, each on a
// canvas of its own, against the same cases run on one thread first: every Prediction,
// every picture and the date's planning calendar row must come out the same. Random
// places of the built-in tables, dates of 1901..2099, plot modes the place allows and all
// three screen classes; the count of cases comes from SOLUNEX_THREAD_CASES (default 25),
// the seed is fixed and printed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chart/chart.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "locations/place_of_selection.h"
#include "locations/resolve.h"
#include "platform/clock.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "predict/calendar.h"
#include "predict/prediction.h"

namespace solunex {
namespace {

namespace gfx = platform::graphics;

constexpr std::uint32_t kSeed = 19940620;
constexpr int kDefaultCases = 25;
constexpr int kThreads = 8;

struct ChartCase {
  predict::Place place;
  predict::CivilDate date;
  predict::PlotMode mode;
  predict::ScreenClass screen;
};

struct ChartOutcome {
  predict::Prediction prediction;
  std::unique_ptr<gfx::Framebuffer> picture;
  std::vector<predict::CalendarDay> calendar;  // the date's row of the planning calendar
};

int CaseCount() {
  const char* text = std::getenv("SOLUNEX_THREAD_CASES");
  return text == nullptr ? kDefaultCases : std::atoi(text);
}

bool Usable(const char* name) {
  return name[0] != '\0' && name[0] != '#' && name[0] != '-';
}

int Below(std::mt19937& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A usable row of the tables, inland or a tide station, made the selection (the one
// way the program resolves a row).
const core::Selection& RandomRow(std::mt19937& random) {
  core::Selection& s = core::TheSelection();
  do {
    const int region = Below(random, core::RegionCount() + 1);
    s.regionIndex = static_cast<std::int16_t>(region);
    if (region == core::RegionCount()) {
      s.areaIndex = static_cast<std::int16_t>(Below(random, core::CoastalAreaCount()));
      s.placeIndex =
          static_cast<std::int16_t>(Below(random, core::CoastalAreaAt(s.areaIndex).stationCount));
    } else {
      s.areaIndex = static_cast<std::int16_t>(Below(random, core::RegionAt(region).areaCount));
      s.placeIndex =
          static_cast<std::int16_t>(Below(random, core::AreaAt(region, s.areaIndex).placeCount));
    }
    locations::ResolveSelection();
  } while (!Usable(s.placeName));
  return s;
}

// Every place shares one zone rule, as the text program's places share the platform's.
std::vector<ChartCase> RandomCases(int count) {
  const std::shared_ptr<const predict::ZoneRule> zone =
      locations::ZoneOf(platform::ParseTimeZone("EST5EDT"));
  std::mt19937 random(kSeed);
  std::vector<ChartCase> cases;
  for (int i = 0; i < count; ++i) {
    ChartCase c;
    c.place = locations::PlaceOfSelection(RandomRow(random), zone);
    const int year = core::kFirstPredictionYear +
                     Below(random, core::kLastPredictionYear - core::kFirstPredictionYear + 1);
    const int month = Below(random, 12);
    c.date = {year, month, 1 + Below(random, core::MonthLength(year, month))};
    c.mode = static_cast<predict::PlotMode>(Below(random, c.place.tide ? 4 : 2));
    c.screen = static_cast<predict::ScreenClass>(Below(random, 3));
    cases.push_back(std::move(c));
  }
  return cases;
}

ChartOutcome Draw(const ChartCase& c) {
  ChartOutcome outcome{predict::Predict(c.place, c.date, c.mode, c.screen),
                       std::make_unique<gfx::Framebuffer>(),
                       predict::CalendarDays(c.place, c.date, 1)};
  gfx::Canvas canvas(*outcome.picture, chart::ScreenModeOf(c.screen));
  chart::RenderChart(canvas, outcome.prediction);
  return outcome;
}

bool SamePicture(const gfx::Framebuffer& a, const gfx::Framebuffer& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

std::string Describe(const ChartCase& c) {
  char text[160];
  std::snprintf(text, sizeof text, "%s (%s) %d-%02d-%02d mode %d class %d", c.place.name.c_str(),
                c.place.area.c_str(), c.date.year, c.date.month + 1, c.date.day,
                static_cast<int>(c.mode), static_cast<int>(c.screen));
  return text;
}

TEST(ChartThreads, EightThreadsDrawWhatOneThreadDraws) {
  const int count = CaseCount();
  ASSERT_GT(count, 0);
  std::printf("%d cases, seed %u, %d threads\n", count, kSeed, kThreads);
  const std::vector<ChartCase> cases = RandomCases(count);

  std::vector<ChartOutcome> reference;
  for (const ChartCase& c : cases) {
    reference.push_back(Draw(c));
    const gfx::Framebuffer& picture = *reference.back().picture;
    ASSERT_EQ(picture.height - 1, predict::MaxYOf(c.screen)) << Describe(c);
    std::size_t drawn = 0;
    for (const std::uint8_t pixel : picture.pixels) drawn += pixel != 0;
    ASSERT_GT(drawn, 0u) << "nothing drawn for " << Describe(c);
  }

  // Each thread draws every case, starting at its own eighth, and keeps what differed.
  std::vector<std::vector<std::string>> differing(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int step = 0; step < count; ++step) {
        const int i = (step + t * count / kThreads) % count;
        const ChartOutcome outcome = Draw(cases[static_cast<std::size_t>(i)]);
        const ChartOutcome& expected = reference[static_cast<std::size_t>(i)];
        const ChartCase& c = cases[static_cast<std::size_t>(i)];
        std::vector<std::string>& found = differing[static_cast<std::size_t>(t)];
        if (!(outcome.prediction == expected.prediction))
          found.push_back("the prediction of case " + std::to_string(i) + ", " + Describe(c));
        if (!SamePicture(*outcome.picture, *expected.picture))
          found.push_back("the picture of case " + std::to_string(i) + ", " + Describe(c));
        if (outcome.calendar != expected.calendar)
          found.push_back("the calendar row of case " + std::to_string(i) + ", " + Describe(c));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t)
    for (const std::string& what : differing[static_cast<std::size_t>(t)])
      ADD_FAILURE() << "thread " << t << " differs from one thread in " << what;
}

}  // namespace
}  // namespace solunex
