#include "output/day_summary.h"

#include <gtest/gtest.h>

#include "output/calendar_fixture.h"

namespace solunex::output {
namespace {

// The day told in words, line by line: rating, Sun, Moon, periods with their spans, best
// times and tides; the changeover day's missing moonrise and its two 01:30s, each read in
// its own offset, and no tide line where the day has no turns.
TEST(DaySummary, TellsTheDayInSentences) {
  EXPECT_EQ(DaySummaryText(fixture::SummerDay(1, 0, predict::DayRating::kGood, 0.61)),
            "Wednesday, July 1, 2026: a Good day.\n"
            "Sun up 05:21 to 20:27; civil dawn 04:48, dusk 21:00.\n"
            "Moon up 19:02, down 04:12; waxing gibbous, 91% lit.\n"
            "Major periods: 11:40 Moon overhead (10:40 to 12:40), 23:10 Moon underfoot "
            "(22:10 to 00:10).\n"
            "Minor periods: 04:12 moonset (03:42 to 04:42), 19:02 moonrise (18:32 to 19:32).\n"
            "Best times: 11:30, 19:05, 04:20.\n"
            "Tides: high 03:10 (3.1 ft), low 09:25 (0.2 ft), high 15:40 (3.0 ft), low 21:50 "
            "(0.3 ft).\n");
  EXPECT_EQ(DaySummaryText(fixture::ChangeoverDay()),
            "Sunday, November 1, 2026: a Fair day.\n"
            "Sun up 06:23 to 16:39; civil dawn 05:54, dusk 17:08.\n"
            "Moon up no moonrise, down 14:02; last quarter, 50% lit.\n"
            "Major periods: 01:30 Moon overhead (00:30 to 02:30), 13:58 Moon underfoot "
            "(12:58 to 14:58).\n"
            "Minor periods: 01:30 moonset (01:00 to 02:00).\n"
            "Best times: 06:40.\n");
}

TEST(DaySummary, JsonIsTheCalendarsDayWithTheLines) {
  const predict::CalendarDay day = fixture::ChangeoverDay();
  const nlohmann::ordered_json summary = DaySummaryJson(day);
  EXPECT_EQ(summary["date"], "2026-11-01");
  EXPECT_EQ(summary["rating"], "Fair");
  ASSERT_EQ(summary["text"].size(), 6u);
  EXPECT_EQ(summary["text"][0], "Sunday, November 1, 2026: a Fair day.");
  EXPECT_TRUE(summary["moonrise"].is_null());
}

}  // namespace
}  // namespace solunex::output
