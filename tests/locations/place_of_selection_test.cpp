#include "locations/place_of_selection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/clock.h"

namespace solunex::locations {
namespace {

// The zone a place carries against python's zoneinfo over the same tzdata, a reader of
// its own (tools/zones/zone_offsets.py made the file): the full offset and the standard
// offset (utcoffset() - dst()) exact to the second at about 560 instants of 1900-2100
// per zone, years past the database's listed changes included.
TEST(ZoneOf, OffsetsAgreeWithPythonsZoneinfo) {
  std::ifstream in("locations/zone_offsets.txt");
  ASSERT_TRUE(in) << "locations/zone_offsets.txt";
  std::map<std::string, std::shared_ptr<const predict::ZoneRule>> zones;
  std::map<std::string, int> samples;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string name;
    std::int64_t instant = 0;
    std::int32_t offset = 0, standard = 0;
    fields >> name >> instant >> offset >> standard;
    ASSERT_TRUE(fields) << text;
    auto& zone = zones[name];
    if (!zone) zone = ZoneOf(platform::ParseTimeZone(name.c_str()));
    EXPECT_EQ(zone->UtcOffsetSeconds(instant), offset) << text;
    EXPECT_EQ(zone->StandardOffsetSeconds(instant), standard) << text;
    ++samples[name];
  }
  for (const char* name :
       {"EST5EDT", "America/New_York", "Europe/Dublin", "Australia/Sydney", "UTC"})
    EXPECT_GT(samples[name], 500) << name;
}

}  // namespace
}  // namespace solunex::locations
