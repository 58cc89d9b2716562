#include "platform/clock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/year_tables.h"
#include "output/message_text.h"

namespace solunex::platform {
namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute) {
  return core::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

// The zone of each changeover case from the system's zdump, a different reader of the
// same database (tools/zones/zone_changes.sh made the file): the offset and the daylight
// flag exact to the second, the second before and the second of each change, and midway
// between two lines of a block that agree (the whole of war time included).
TEST(TimeZone, OffsetsAtEachChangeAgreeWithTheSystemsZdump) {
  std::ifstream in("platform/zone_changes.txt");
  ASSERT_TRUE(in) << "platform/zone_changes.txt";
  struct Line {
    std::int64_t instant;
    std::int32_t offset;
    bool daylight;
  };
  std::map<std::string, std::vector<std::vector<Line>>> blocks;  // by zone
  std::string text;
  std::string blockZone;
  int lines = 0;
  while (std::getline(in, text)) {
    std::istringstream fields(text);
    std::string first;
    fields >> first;
    if (first.empty() || first[0] == '#') continue;
    if (first == "block") {
      fields >> blockZone;
      blocks[blockZone].emplace_back();
      continue;
    }
    Line line{};
    int daylight = 0;
    fields >> line.instant >> line.offset >> daylight;
    ASSERT_TRUE(fields && first == blockZone) << text;
    line.daylight = daylight != 0;
    blocks[blockZone].back().push_back(line);
    ++lines;
  }
  EXPECT_EQ(lines, 78);  // the file's 17 blocks of changes
  for (const auto& [name, zoneBlocks] : blocks) {
    const TimeZone zone = ParseTimeZone(name.c_str());
    EXPECT_TRUE(zone.Warning().empty()) << name;
    for (const std::vector<Line>& block : zoneBlocks) {
      ASSERT_FALSE(block.empty()) << name;
      for (std::size_t i = 0; i < block.size(); ++i) {
        const Line& line = block[i];
        const ZoneOffset offset = zone.OffsetAt(line.instant);
        EXPECT_EQ(offset.utcOffsetSeconds, line.offset) << name << " " << line.instant;
        EXPECT_EQ(offset.daylight, line.daylight) << name << " " << line.instant;
        if (i == 0) continue;
        const Line& before = block[i - 1];
        if (before.offset != line.offset || before.daylight != line.daylight) continue;
        const ZoneOffset midway = zone.OffsetAt((before.instant + line.instant) / 2);
        EXPECT_EQ(midway.utcOffsetSeconds, line.offset) << name << " " << line.instant;
        EXPECT_EQ(midway.daylight, line.daylight) << name << " " << line.instant;
      }
    }
  }
}

// The clock readings on both sides of the changes: daylight time starts at 2:00
// standard time and ends at 2:00 daylight time, so the hour from 1:00 is shown twice.
TEST(LocalTime, ChangesTheClockAtTwoOClockLocalTime) {
  struct Case {
    const char* zone;
    std::int64_t utc;
    int hour;
    int minute;
    bool daylight;
  };
  const Case cases[] = {
      {"EST5EDT", Utc(1994, 3, 3, 6, 59), 1, 59, false},   // 01:59 EST
      {"EST5EDT", Utc(1994, 3, 3, 7, 0), 3, 0, true},      // 02:00 EST is 03:00 EDT
      {"EST5EDT", Utc(1994, 9, 30, 5, 30), 1, 30, true},   // 01:30 EDT
      {"EST5EDT", Utc(1994, 9, 30, 5, 59), 1, 59, true},   // 01:59 EDT
      {"EST5EDT", Utc(1994, 9, 30, 6, 0), 1, 0, false},    // 02:00 EDT is 01:00 EST
      {"EST5EDT", Utc(1994, 9, 30, 6, 30), 1, 30, false},  // 01:30 EST, the second time
      {"EST5EDT", Utc(1943, 0, 15, 12, 0), 8, 0, true},    // war time all year
      {"EST5EDT", Utc(1950, 6, 1, 12, 0), 7, 0, false},    // no federal daylight time
      {"America/New_York", Utc(1950, 6, 1, 12, 0), 8, 0, true},  // New York's own
      {"EST5EDT", Utc(2060, 10, 7, 5, 59), 1, 59, true},   // past the listed changes
      {"EST5EDT", Utc(2060, 10, 7, 6, 0), 1, 0, false},
      {"EST5EDT", Utc(2250, 6, 1, 12, 0), 8, 0, true},  // past the table, by the rule
      {"Australia/Sydney", Utc(2026, 3, 4, 15, 59), 2, 59, true},  // 5 April, AEDT
      {"Australia/Sydney", Utc(2026, 3, 4, 16, 0), 2, 0, false},   // AEST
  };
  for (const Case& c : cases) {
    const LocalTime local = ToLocalTime(c.utc, ParseTimeZone(c.zone));
    EXPECT_EQ(local.hour, c.hour) << c.zone << " " << c.utc;
    EXPECT_EQ(local.minute, c.minute) << c.zone << " " << c.utc;
    EXPECT_EQ(local.daylight, c.daylight) << c.zone << " " << c.utc;
  }
}

// What TZ may say. Each case gives the offsets (hours east) it must have at probe
// instants that tell the zones apart: war time's winter, New York's own daylight time of 1950,
// winter and summer of 2026, summer past the database's listed changes.
TEST(TimeZone, ParsesZoneNamesRulesAndFallsBackToEasternWithAWarning) {
  const std::int64_t probes[] = {Utc(1943, 0, 15, 12, 0), Utc(1950, 6, 1, 12, 0),
                                 Utc(2026, 0, 15, 12, 0), Utc(2026, 6, 1, 12, 0),
                                 Utc(2060, 6, 1, 12, 0)};
  struct Case {
    const char* text;
    double hours[5];
    bool warned;
  };
  const Case cases[] = {
      {nullptr, {-4, -5, -5, -4, -4}, false},  // unset: EST5EDT of the database
      {"", {-4, -5, -5, -4, -4}, false},
      {":", {-4, -5, -5, -4, -4}, false},
      {"EST5EDT", {-4, -5, -5, -4, -4}, false},
      {"America/New_York", {-4, -4, -5, -4, -4}, false},
      {":America/New_York", {-4, -4, -5, -4, -4}, false},
      {"Europe/Dublin", {1, 1, 0, 1, 1}, false},
      {"Australia/Sydney", {11, 10, 11, 10, 10}, false},
      {"UTC", {0, 0, 0, 0, 0}, false},
      {"UTC0", {0, 0, 0, 0, 0}, false},  // POSIX rules from here on
      {"EST5", {-5, -5, -5, -5, -5}, false},
      {"<+04>-4", {4, 4, 4, 4, 4}, false},
      {"EST5EDT,M3.2.0,M11.1.0", {-5, -4, -5, -4, -4}, false},  // the rule in every year
      {":EST5EDT,M3.2.0,M11.1.0", {-5, -4, -5, -4, -4}, false},
      {"garbage", {-4, -5, -5, -4, -4}, true},
      {"America/Nowhere", {-4, -5, -5, -4, -4}, true},
      {"EST5EDT,M3.2.0", {-4, -5, -5, -4, -4}, true},  // a rule without its end
      {"E5", {-4, -5, -5, -4, -4}, true},              // a name under three letters
      {"../../etc/passwd", {-4, -5, -5, -4, -4}, true},
  };
  for (const Case& c : cases) {
    const char* shown = c.text != nullptr ? c.text : "(unset)";
    const TimeZone zone = ParseTimeZone(c.text);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(zone.OffsetAt(probes[i]).utcOffsetSeconds, c.hours[i] * 3600) << shown << " " << i;
    if (c.warned) {
      EXPECT_EQ(zone.Warning(),
                "TZ " + output::QuotedForMessage(c.text) + " names no time zone: using EST5EDT");
    } else {
      EXPECT_EQ(zone.Warning(), "") << shown;
    }
  }
  // The program's warning is the current zone's.
  const TimeZone saved = CurrentTimeZone();
  SetTimeZone(ParseTimeZone("garbage"));
  EXPECT_EQ(ZoneWarning(), "TZ 'garbage' names no time zone: using EST5EDT");
  SetTimeZone(ParseTimeZone("UTC"));
  EXPECT_EQ(ZoneWarning(), "");
  SetTimeZone(saved);
}

// The zone's database name, as an iCalendar file names it: as TZ gave it (a link's too),
// the default zone's for a text that names none, nothing for a POSIX rule.
TEST(TimeZoneName, IsTheDatabasesNameOrNothingForARule) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"America/New_York", "America/New_York"}, {":Europe/Dublin", "Europe/Dublin"},
      {"US/Eastern", "US/Eastern"},             {"EST5EDT", "EST5EDT"},
      {nullptr, "EST5EDT"},                     {"garbage", "EST5EDT"},
      {"UTC0", ""},                             {"EST5EDT,M3.2.0,M11.1.0", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseTimeZone(c.text).Name(), c.name) << (c.text != nullptr ? c.text : "(unset)");
}

// A zone without daylight time has one offset over all the years the program takes and
// beyond, and never a daylight flag.
TEST(TimeZone, UtcNeverChanges) {
  const TimeZone utc = ParseTimeZone("UTC");
  for (std::int64_t instant = Utc(1800, 0, 1, 0, 0); instant < Utc(2300, 0, 1, 0, 0);
       instant += 86400 * 7 + 3607) {
    const ZoneOffset offset = utc.OffsetAt(instant);
    ASSERT_EQ(offset.utcOffsetSeconds, 0) << instant;
    ASSERT_EQ(offset.standardOffsetSeconds, 0) << instant;
    ASSERT_FALSE(offset.daylight) << instant;
  }
}

TEST(LocalTime, BrokenDownFieldsAndDateText) {
  const LocalTime local = ToLocalTime(Utc(1994, 5, 20, 13, 5) + 7, ParseTimeZone("EST5EDT"));
  EXPECT_EQ(local.year, 1994);
  EXPECT_EQ(local.month, 5);
  EXPECT_EQ(local.day, 20);
  EXPECT_EQ(local.weekday, 1);  // Monday
  EXPECT_EQ(local.yearDay, 170);
  EXPECT_EQ(DateText(local), "Mon Jun 20 09:05:07 1994\n");
  EXPECT_EQ(DateText(local).size(), 25u);
  // A one-digit day of the month keeps its leading zero.
  EXPECT_EQ(DateText(ToLocalTime(Utc(1994, 6, 4, 5, 0), ParseTimeZone("EST5"))),
            "Mon Jul 04 00:00:00 1994\n");
  // Before 1970 and across the year end.
  const LocalTime newYear = ToLocalTime(Utc(1900, 0, 1, 4, 0), ParseTimeZone("EST5EDT"));
  EXPECT_EQ(newYear.year, 1899);
  EXPECT_EQ(newYear.month, 11);
  EXPECT_EQ(newYear.day, 31);
  EXPECT_EQ(newYear.hour, 23);
}

TEST(Civil, DaysRoundTrip) {
  for (std::int64_t days = -800000; days < 800000; days += 997) {
    int y, m, d;
    core::CivilFromDays(days, y, m, d);
    EXPECT_EQ(core::DaysFromCivil(y, m, d), days);
  }
  EXPECT_EQ(core::DaysFromCivil(1970, 0, 1), 0);
  EXPECT_EQ(core::DaysFromCivil(2000, 2, 1) - core::DaysFromCivil(2000, 1, 1), 29);
  EXPECT_EQ(core::DaysFromCivil(1900, 2, 1) - core::DaysFromCivil(1900, 1, 1), 28);
}

TEST(Clock, ParsesLocalDateTimesAndFixesNow) {
  SetTimeZone(ParseTimeZone("EST5EDT"));
  EXPECT_EQ(ParseLocalDateTime("1994-06-20T09:00"), Utc(1994, 5, 20, 13, 0));
  EXPECT_EQ(ParseLocalDateTime("1994-01-05T09:00:30"), Utc(1994, 0, 5, 14, 0) + 30);
  // The hour shown twice gives its first, daylight, instant; the hour skipped reads as
  // standard time, an hour later on the daylight clock.
  EXPECT_EQ(ParseLocalDateTime("1994-10-30T01:30"), Utc(1994, 9, 30, 5, 30));
  EXPECT_EQ(ParseLocalDateTime("1994-10-30T02:00"), Utc(1994, 9, 30, 7, 0));
  EXPECT_EQ(ParseLocalDateTime("1994-04-03T02:30"), Utc(1994, 3, 3, 7, 30));
  EXPECT_EQ(ParseLocalDateTime("1994-04-03T03:30"), Utc(1994, 3, 3, 7, 30));
  EXPECT_EQ(ParseLocalDateTime("1943-06-15T12:00"), Utc(1943, 5, 15, 16, 0));  // war time
  SetTimeZone(ParseTimeZone("Australia/Sydney"));
  EXPECT_EQ(ParseLocalDateTime("2026-04-05T02:30"), Utc(2026, 3, 4, 15, 30));  // AEDT first
  EXPECT_EQ(ParseLocalDateTime("2026-10-04T02:30"), Utc(2026, 9, 3, 16, 30));  // skipped
  SetTimeZone(ParseTimeZone("EST5EDT"));
  for (const char* bad : {"", "1994-13-01T00:00", "1994-02-29T00:00", "1994-06-20", "junk",
                          "1994-06-20T09:00Z", "1994-06-20T24:00"})
    EXPECT_FALSE(ParseLocalDateTime(bad).has_value()) << bad;
  SetFixedNow(Utc(1994, 5, 20, 13, 0));
  EXPECT_EQ(NowSeconds(), Utc(1994, 5, 20, 13, 0));
  AdvanceFixedNow(30);
  EXPECT_EQ(NowSeconds(), Utc(1994, 5, 20, 13, 0) + 30);
  SetFixedNow(std::nullopt);
  EXPECT_GT(NowSeconds(), Utc(2020, 0, 1, 0, 0));
}

}  // namespace
}  // namespace solunex::platform
