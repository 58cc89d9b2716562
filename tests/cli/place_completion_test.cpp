// The hidden `solunex places --complete PREFIX` behind the shell completion of --place:
// the texts --place takes that begin with what was typed, in any case, the profile's
// special places among them; and --help's footer names what the manual page's EXIT
// STATUS, ENVIRONMENT and FILES do.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_main.h"
#include "support/scratch_directory.h"

namespace solunex::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class PlaceCompletion : public CommandLineTest {
 protected:
  ScratchDirectory scratch_;
};

TEST_F(PlaceCompletion, ThePlaceTextsThatBeginWithThePrefix) {
  std::ofstream("userpro.fil", std::ios::binary)
      << "A A A  46 LPT1        LAT    LON  TimeZone \r\n"
      << "........NAME........ ##,## ###,## ##\r\n"
      << "Old Mill Pond        41,23  72,05  5\r\n";
  struct Case {
    const char* prefix;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Old My", {"Old Mystic, New London O-S"}},
      {"old mYSTIC, new", {"Old Mystic, New London O-S"}},
      {"New London, ",
       {"New London, New London M-N", "New London, State Pier, Northern Shores"}},
      {"Old Mill", {"Old Mill Pond, 'Special' Places"}},
      {"noank", {"Noank, New London M-N", "Noank, Mystic River entry, Northern Shores"}},
      {"Mystic", {}},  // the texts begin with the place's name
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    const Outcome run = RunMain({"places", "--complete", c.prefix});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), c.expected);
  }
  // Every text once, and each one a place --place takes.
  const std::vector<std::string> all = Lines(RunMain({"places", "--complete", ""}).out);
  ASSERT_GT(all.size(), 100u);
  for (std::size_t i = 0; i < all.size(); i += 97) {
    SCOPED_TRACE(all[i]);
    const Outcome report =
        RunMain({"report", "--place", all[i], "--date", "06-20", "--year", "1994"});
    EXPECT_EQ(report.status, 0) << report.err;
  }
}

TEST_F(PlaceCompletion, IsNoPartOfTheHelpWhoseFooterTellsStatusesEnvironmentAndFiles) {
  const Outcome places = RunMain({"places", "--help"});
  EXPECT_EQ(places.out.find("--complete"), std::string::npos);
  const Outcome help = RunMain({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"Exit status:", "128+N", "TZ", "DISPLAY", "WAYLAND_DISPLAY",
                           "XDG_CONFIG_HOME", "userpro.fil", ".tcd", "XDG_CACHE_HOME",
                           "solunex(1)"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace solunex::testing
