/*
 * Feeds profile text to LoadProfileText and checks what it leaves in program-wide state: the
 * selection, the printer model and port, and the table of special places. Two helpers build the
 * settings line and the place lines. FormatProfile turns the same state back into text for the
 * round trip, and the file tests go through LoadProfile and SaveProfile in a scratch working
 * directory. Because the state outlives a load, the fixture resets it before each test, and some
 * loops reset parts of it between cases.
 */
#include "locations/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/selection.h"
#include "locations/special_places.h"
#include "printing/printer_choice.h"
#include "support/program_state.h"
#include "support/scratch_directory.h"

namespace solunex::locations {
namespace {

const std::string kHeader = "........NAME........ ##,## ###,## ##\r\n";

std::string Settings(const std::string& letters, const std::string& model,
                     const std::string& port) {
  char line[96];
  // The model is right-aligned in 3 columns and the port padded to 12, so "12" is written with one
  // blank before it. A longer model is not cut and pushes the port to the right.
  std::snprintf(line, sizeof line, "%s %3s %-12sLAT    LON  TimeZone \r\n", letters.c_str(),
                model.c_str(), port.c_str());
  return line;
}

// Latitude and longitude come packed as degrees times 100 plus minutes: 4123 is written 41,23 and
// 7205 is written 72,05, the minutes keeping their leading zero.
std::string PlaceLine(const std::string& name, int lat, int lon, int zone) {
  char line[96];
  std::snprintf(line, sizeof line, "%-20s %2d,%02d %3d,%02d %2d\r\n", name.c_str(), lat / 100,
                lat % 100, lon / 100, lon % 100, zone);
  return line;
}

class Profile : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetProgramState(); }
};

TEST_F(Profile, LettersSelectTheirPlace) {
  // Letters count from A as 0, so D A C means region 3, area 0, place 2.
  LoadProfileText(Settings("D A C", "46", "LPT1") + kHeader);
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.regionIndex, 3);
  EXPECT_EQ(s.areaIndex, 0);
  EXPECT_EQ(s.placeIndex, 2);
  EXPECT_STREQ(s.placeName, "Noank, Mystic River entry");
  EXPECT_STREQ(s.areaName, "Northern Shores");
  EXPECT_EQ(s.tideTimeOffset, -15);
  EXPECT_EQ(s.tideHeightPercent, 90);
  EXPECT_NE(s.tideConstants, nullptr);
}

TEST_F(Profile, SpecialPlacesAreaFallsBackWhenTheTableIsEmpty) {
  // Region 1 has 17 areas: area letter R (17) selects the special places.
  LoadProfileText(Settings("B R B", "46", "LPT1") + kHeader);
  EXPECT_EQ(core::TheSelection().areaIndex, 0);
  EXPECT_EQ(core::TheSelection().placeIndex, 0);
  EXPECT_STREQ(core::TheSelection().areaName, "Middlesex A-E");

  ResetSpecialPlaces();
  // The letters stand before the place lines they refer to, so they can be resolved only once
  // those lines are read; the last B is then index 1, Camp.
  LoadProfileText(Settings("B R B", "46", "LPT1") + kHeader + PlaceLine("Home", 4123, 7205, 5) +
                  PlaceLine("Camp", 4150, 7230, 5));
  EXPECT_EQ(core::TheSelection().areaIndex, 17);
  EXPECT_EQ(core::TheSelection().placeIndex, 1);
  EXPECT_STREQ(core::TheSelection().placeName, "Camp");
  EXPECT_STREQ(core::TheSelection().areaName, "'Special' Places");
}

TEST_F(Profile, IndicesOutOfRangeAreBroughtIntoRange) {
  struct Case {
    const char* letters;
    int region, area, place;
  };
  // The letter minus 'A' gives the index: @ is -1, ! is -32 and z is 57. A bad index becomes 0
  // without disturbing a good one before it, so D E A keeps region 3.
  const Case cases[] = {
      {"E A A", 0, 0, 0},  // region past the coastal region
      {"@ A A", 0, 0, 0},  // negative region
      {"D E A", 3, 0, 0},  // coastal area past the special places entry
      {"A A z", 0, 0, 0},  // place past the area's end
      {"A ! A", 0, 0, 0},  // negative area
      {"A V A", 0, 0, 0},  // region 0 has 21 areas; V = 21 selects specials, none exist
  };
  for (const Case& c : cases) {
    LoadProfileText(Settings(c.letters, "46", "LPT1") + kHeader);
    const core::Selection& s = core::TheSelection();
    EXPECT_EQ(s.regionIndex, c.region) << c.letters;
    EXPECT_EQ(s.areaIndex, c.area) << c.letters;
    EXPECT_EQ(s.placeIndex, c.place) << c.letters;
  }
}

TEST_F(Profile, PrinterRowsAndPortNames) {
  const struct {
    const char* model;
    int expected;
  } models[] = {{"123", 123}, {"124", 46}, {"-1", 46}, {"0", 0}, {"99999999999", 46}};
  for (const auto& m : models) {
    // Nothing is reset between rows: 124 follows 123 and must still give 46, so a refused model
    // has to bring back the default, not leave the last model standing.
    LoadProfileText(Settings("A A A", m.model, "LPT1") + kHeader);
    EXPECT_EQ(printing::PrinterModel(), m.expected) << m.model;
  }
  const struct {
    const char* port;
    const char* expected;
  } ports[] = {{"COM2", "COM2"},      {"LPT3", "LPT3"},      {"F0315.DAT", "F0315.DAT"},
               {"LPT4", "LPT1"},      {"COM5", "LPT1"},      {"Fetc/pass", "LPT1"},
               {"F1332.DAT", "LPT1"}, {"C:AUTOEXE", "LPT1"}, {"../../x", "LPT1"},
               {"F0315.BAT", "LPT1"}, {"lpt2", "LPT1"}};
  for (const auto& p : ports) {
    // Without this, the port stored by the row before could decide what a refused name leaves
    // behind.
    printing::ResetPrinterChoice();
    LoadProfileText(Settings("A A A", "46", p.port) + kHeader);
    EXPECT_EQ(printing::OutputPort(), p.expected) << p.port;
  }
}

TEST_F(Profile, PlaceLinesOutsideTheStateOrZoneAreDropped) {
  std::string text = Settings("A A A", "46", "LPT1") + kHeader;
  text += PlaceLine("North of bounds", 4310, 7205, 5);
  text += PlaceLine("Zone four", 4123, 7205, 4);
  text += PlaceLine("Zone eleven", 4123, 7205, 11);
  // Zone 10 is kept where 11 is dropped, which fixes the upper end of the zones. The lines refused
  // before this one take up no entry, so it lands at index 0.
  text += PlaceLine("Kept", 4123, 7205, 10);
  text += "Short line\r\n";
  text += "Missing numbers      41,23\r\n";
  LoadProfileText(text);
  ASSERT_EQ(SpecialPlaceCount(), 1);
  EXPECT_STREQ(SpecialPlaceAt(0).name, "Kept");
  EXPECT_EQ(SpecialPlaceAt(0).latitude, 4123);
  EXPECT_EQ(SpecialPlaceAt(0).longitude, 7205);
  EXPECT_EQ(SpecialPlaceAt(0).timeZone, 10);
}

TEST_F(Profile, HoldsAtMostTwentyOnePlacesAndWholeTwentyCharacterNames) {
  std::string text = Settings("A A A", "46", "LPT1") + kHeader;
  text += "Exactly twenty chars 41,23  72,05  5\r\n";
  text += "A name much longer than twenty 41,23  72,05  5\r\n";
  // With the two lines above this makes 23 places for 21 entries: Place 18 lands at index 2 + 18 =
  // 20, and Place 19 and Place 20 are dropped.
  for (int i = 0; i < 21; ++i) text += PlaceLine("Place " + std::to_string(i), 4123, 7205, 5);
  LoadProfileText(text);
  ASSERT_EQ(SpecialPlaceCount(), 21);
  EXPECT_STREQ(SpecialPlaceAt(0).name, "Exactly twenty chars");
  EXPECT_STREQ(SpecialPlaceAt(1).name, "A name much longer t");  // cut to 20
  EXPECT_EQ(SpecialPlaceAt(1).longitude, 7205);
  EXPECT_STREQ(SpecialPlaceAt(20).name, "Place 18");
}

TEST_F(Profile, AHandEditedNameOfAnyLengthIsCutAndItsPlaceKept) {
  // The numbers stand at the end of the line, past the bytes kept of a long one.
  for (const std::size_t length : {21u, 235u, 240u, 241u, 250u, 300u, 5000u}) {
    ResetSpecialPlaces();
    // The length counts the whole name, "Lake" included. The numbers add 16 characters, so 240
    // makes a line of 256 before its line end and 241 one of 257.
    const std::string name = "Lake" + std::string(length - 4, 'e');
    LoadProfileText(Settings("A A A", "46", "LPT1") + kHeader + name + " 41,23  72,05  5\r\n" +
                    PlaceLine("Next", 4150, 7230, 6));
    ASSERT_EQ(SpecialPlaceCount(), 2) << length;
    EXPECT_STREQ(SpecialPlaceAt(0).name, "Lakeeeeeeeeeeeeeeeee") << length;
    EXPECT_EQ(SpecialPlaceAt(0).latitude, 4123) << length;
    EXPECT_EQ(SpecialPlaceAt(0).longitude, 7205) << length;
    EXPECT_EQ(SpecialPlaceAt(0).timeZone, 5) << length;
    // The line after the long one must come next in the table; the tail of a long line may not be
    // read as a line of its own.
    EXPECT_STREQ(SpecialPlaceAt(1).name, "Next") << length;
  }
  // Blanks after the numbers of a short name, however many, cost nothing either.
  ResetSpecialPlaces();
  LoadProfileText(Settings("A A A", "46", "LPT1") + kHeader + "Pond                 41,40  72,10  6" +
                  std::string(1000, ' ') + "\r\n");
  ASSERT_EQ(SpecialPlaceCount(), 1);
  EXPECT_EQ(SpecialPlaceAt(0).longitude, 7210);
}

TEST_F(Profile, WritesTheExactLayoutAndReadsItBack) {
  LoadProfileText(Settings("D B M", "12", "COM2") + kHeader + PlaceLine("Home", 4123, 7205, 5));
  const std::string text = FormatProfile();
  EXPECT_EQ(text,
            "D B M  12 COM2        LAT    LON  TimeZone \r\n"
            "........NAME........ ##,## ###,## ##\r\n"
            "Home                 41,23  72,05  5\r\n");
  ResetSpecialPlaces();
  // The selection is cleared along with the special places, so the letters and place lines of the
  // second text can come only from reading the first one back.
  core::TheSelection() = core::Selection{};
  LoadProfileText(text);
  EXPECT_EQ(FormatProfile(), text);
}

TEST_F(Profile, WithoutSpecialPlacesTheFileHasTwoLines) {
  LoadProfileText("");
  const std::string text = FormatProfile();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_EQ(text.substr(0, 43), "A A A  46 LPT1        LAT    LON  TimeZone ");
}

TEST_F(Profile, DamagedTextReadsAsDefaultsWithoutHarm) {
  // The strings with zero bytes are built with an explicit length or count, since a plain literal
  // would end at its first zero.
  const std::string damaged[] = {
      std::string("\0\0\0\xff\xfe", 5),
      std::string(100000, 'Z'),
      "D",
      "D A",
      "D A C",
      "D A C 1",
      std::string("A A A  46 LPT1") + std::string(70000, ' ') + "\n\n" + std::string(5000, '#'),
      "\n\n" + std::string(20, '\0') + " 41,23  72,05  5\n",
      Settings("A A A", "46", "LPT1") + kHeader +
          "Name                 -2147483648,-1 -9999999999,99 5\n",
  };
  for (const std::string& text : damaged) {
    ResetSpecialPlaces();
    printing::ResetPrinterChoice();
    LoadProfileText(text);
    const core::Selection& s = core::TheSelection();
    // Rules that hold for whatever was read are checked here, not exact values: a region that is
    // not negative, a resolved place name and a port on offer. No text holds more than one place
    // line, so the count stays at 1 or below.
    EXPECT_GE(s.regionIndex, 0);
    EXPECT_NE(s.placeName, nullptr);
    EXPECT_TRUE(printing::IsOfferedPortName(printing::OutputPort()));
    EXPECT_LE(SpecialPlaceCount(), 1);
  }
}

class ProfileFile : public Profile {
 protected:
  static std::string Contents() {
    std::ifstream in(kProfileFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testing::ScratchDirectory scratch_;
};

TEST_F(ProfileFile, SaveReplacesTheFileWholeAndLeavesNothingBehind) {
  { std::ofstream(kProfileFileName) << "old contents that are longer than the new profile\n"; }
  LoadProfile();
  EXPECT_TRUE(SaveProfile());
  EXPECT_EQ(Contents(), FormatProfile());
  // Exactly one entry may remain, so a helper file left beside the profile would fail the test.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(ProfileFile, ReportsAWriteThatCannotHappen) {
  // A working directory that is gone takes neither a new file nor the old one, and a
  // configuration folder under a plain file cannot be made.
  std::ofstream(scratch_.Root() / "plain") << "x";
  ::setenv("XDG_CONFIG_HOME", (scratch_.Root() / "plain" / "config").c_str(), 1);
  // The process stays in the removed directory, where a relative name can no longer be created.
  std::filesystem::remove(scratch_.Path());
  EXPECT_FALSE(SaveProfile());
  // The fixture's scratch_ still holds this path and outlives the test body, so the directory is
  // put back.
  std::filesystem::create_directory(scratch_.Path());
}

TEST_F(ProfileFile, AVeryLongLineCostsNoLaterLine) {
  // The selection names the second special place of the first region, which follows a
  // hand-edited line of 100 000 characters.
  const char areaLetter = static_cast<char>('A' + core::RegionAt(0).areaCount);
  {
    // The inner scope closes the stream, so the whole text is written out before LoadProfile opens
    // the file.
    std::ofstream out(kProfileFileName, std::ios::binary);
    out << Settings(std::string("A ") + areaLetter + " B", "46", "LPT1") << kHeader
        << PlaceLine("Camp Pond", 4156, 7235, 5) << std::string(100000, 'x') << "\r\n"
        << PlaceLine("Upper Lake", 4150, 7230, 5);
  }
  LoadProfile();
  // The run of x holds no numbers and makes no place, so the count is 2 and the letter B, index 1,
  // means Upper Lake.
  ASSERT_EQ(SpecialPlaceCount(), 2);
  EXPECT_STREQ(core::TheSelection().placeName, "Upper Lake");
  EXPECT_EQ(core::TheSelection().areaIndex, areaLetter - 'A');
  EXPECT_EQ(core::TheSelection().placeIndex, 1);
}

TEST_F(ProfileFile, MissingFileMeansDefaults) {
  LoadProfile();
  EXPECT_EQ(core::TheSelection().regionIndex, 0);
  EXPECT_STREQ(core::TheSelection().placeName, "Aqua Vista");
  EXPECT_EQ(printing::PrinterModel(), 46);
  EXPECT_EQ(printing::OutputPort(), "LPT1");
  EXPECT_EQ(SpecialPlaceCount(), 0);
}

}  // namespace
}  // namespace solunex::locations
