// The zone database read one file at a time, checked against Howard Hinnant's date/tz
// (which reads the whole database folder): the same zones, and for each of them the same
// offset and daylight flag in every span it lists from 1800 to its last change, within
// no error (both give whole seconds). Names that are no zone, and files that are no zone
// file, are refused as date/tz refuses them.
#include "platform/zone_file.h"

#include <date/tz.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/clock_zone.h"

namespace solunex::platform {
namespace {

constexpr std::int64_t k1800 = -5364662400;
constexpr std::int64_t k2200 = 7258118400;

TEST(ZoneFile, EveryZoneOfTheDatabaseAgreesWithDateTz) {
  const date::tzdb& database = date::get_tzdb();
  ASSERT_GT(database.zones.size(), 300u);
  int spansCompared = 0;
  for (const date::time_zone& reference : database.zones) {
    const std::string name = reference.name();
    SCOPED_TRACE(name);
    const TimeZone zone = ParseTimeZone(name.c_str());
    ASSERT_EQ(zone.Warning(), "");
    EXPECT_EQ(zone.Name(), name);
    using std::chrono::seconds;
    for (date::sys_info info = reference.get_info(date::sys_seconds{seconds{k1800}});;) {
      const std::int64_t begin = std::max(info.begin.time_since_epoch().count(), k1800);
      const std::int64_t end = info.end.time_since_epoch().count();
      // The last listed span runs on for ever in date/tz; here the file's rule follows it.
      if (end >= k2200) break;
      for (const std::int64_t at : {begin, end - 1}) {
        const ZoneOffset offset = zone.OffsetAt(at);
        EXPECT_EQ(offset.utcOffsetSeconds, info.offset.count()) << "at " << at;
        EXPECT_EQ(offset.daylight, info.save.count() != 0) << "at " << at;
      }
      ++spansCompared;
      info = reference.get_info(date::sys_seconds{seconds{end}});
    }
  }
  EXPECT_GT(spansCompared, 30000);
}

TEST(ZoneFile, NamesThatAreNoZoneAreRefusedAsDateTzRefusesThem) {
  for (const char* name : {"posixrules", "right/UTC", "posix/America/New_York", "Factory",
                           "zone.tab", "tzdata.zi", "leapseconds", "../zoneinfo/UTC",
                           "America//New_York", "/usr/share/zoneinfo/UTC", ".hidden", "America",
                           "No/Such_Zone"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(date::locate_zone(name), std::runtime_error);
    EXPECT_NE(ParseTimeZone(name).Warning().find("names no time zone"), std::string::npos)
        << ParseTimeZone(name).Warning();
  }
  EXPECT_TRUE(IsZoneName("America/Argentina/Buenos_Aires"));
}

TEST(ZoneFile, TextThatIsNoZoneFileIsRefused) {
  std::string version1(44, '\0');
  version1.replace(0, 4, "TZif");
  version1[20 + 4 * 4 + 3] = 1;  // one type
  version1 += std::string("\xff\xff\xb9\xb0\x00\x00", 6);  // -18000, standard
  ASSERT_TRUE(ParseZoneFile(version1));
  EXPECT_EQ(ParseZoneFile(version1)->initial.utcOffsetSeconds, -18000);
  EXPECT_FALSE(ParseZoneFile(version1)->hasFooter);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no mark", "TZiF" + version1.substr(4)},
      {"cut short", version1.substr(0, version1.size() - 1)},
      {"no type", std::string(version1).replace(20 + 4 * 4 + 3, 1, 1, '\0')},
      {"a second header missing", std::string(version1).replace(4, 1, 1, '2')},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseZoneFile(c.text)) << c.what;
}

}  // namespace
}  // namespace solunex::platform
