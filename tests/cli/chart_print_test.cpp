// `solunex chart --print`: the printer output of a chart written to a file the user names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "cli/run_main.h"
#include "core/selection.h"
#include "locations/place_of_selection.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/framebuffer.h"
#include "printing/print_chart.h"
#include "support/file_size_limit.h"
#include "support/program_state.h"
#include "support/scratch_directory.h"

namespace solunex::cli {
namespace {

using testing::RunMain;

// Reads through stream buffer iterators, which skip no whitespace, so the bytes arrive exactly as
// stored. A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the printing module makes of the chart of the selection the last command chose,
// in its place's own plot mode on the VGA screen, drawn here on a canvas of the test's.
std::vector<std::uint8_t> PrintoutOfChart(int modelRow) {
  // The selection is shared program state that RunMain leaves behind. Call this after the command
  // under test and before another one runs, or the expected chart will be of a different place or
  // date.
  const core::Selection& s = core::TheSelection();
  const predict::Place place = locations::PlaceOfSelection(s);
  const predict::Prediction prediction =
      predict::Predict(place, locations::DateOfSelection(s), predict::DefaultPlotMode(place),
                       predict::ScreenClass::kVga);
  const auto picture = std::make_unique<platform::graphics::Framebuffer>();
  platform::graphics::Canvas canvas(*picture, platform::graphics::ScreenMode::kVga);
  // The drawing does not depend on the model row, which enters only at the printing step below.
  chart::RenderChart(canvas, prediction);
  std::vector<std::uint8_t> bytes;
  std::string failure;
  EXPECT_TRUE(printing::PrintChartInMemory(*picture, modelRow, bytes, failure)) << failure;
  return bytes;
}

// Commands run inside the test process and leave their selection behind, so the state is reset on
// both sides of each test. The tests use relative names such as out.dat, and one counts the
// entries of ".", so they rely on starting in an empty working directory.
class ChartPrint : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetProgramState(); }
  void TearDown() override { testing::ResetProgramState(); }
  // Built before SetUp and destroyed after TearDown, so the directory still exists while the state
  // is reset.
  testing::ScratchDirectory scratch_;
};

TEST_F(ChartPrint, WritesTheChartsPrinterOutputForTheModelRow) {
  // With two rows, a --model option that was ignored could not pass by happening to agree with the
  // default.
  for (const int row : {46, 56}) {
    const auto outcome = RunMain({"chart", "--place", "Hartford, Hartford F-H", "--date", "06-20",
                                  "--print", "out.dat", "--model", std::to_string(row)});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(FileBytes("out.dat"), PrintoutOfChart(row)) << row;
  }
}

TEST_F(ChartPrint, TheProfilesModelIsTheDefault) {
  // The stream is a temporary, closed at the end of this statement, so the profile is fully on
  // disk before the command reads it. Its first line carries the 56 expected below, and no --model
  // is given that could override it.
  std::ofstream("userpro.fil", std::ios::binary)
      << "A A A  56 LPT1        LAT    LON  TimeZone \r\n........NAME........ ##,## ###,## ##\r\n";
  const auto outcome =
      RunMain({"chart", "--place", "A A A", "--date", "01-01", "--print", "out.dat"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(FileBytes("out.dat"), PrintoutOfChart(56));
}

// Bad arguments end with status 2, while a file that cannot be written ends with status 1.
TEST_F(ChartPrint, RefusalsAndFailures) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    // The whole of standard error, or empty where the wording is left open; such a row must still
    // print something.
    std::string error;
  } cases[] = {
      {{"chart", "--place", "A A A", "--date", "01-01"}, 2,
       "solunex: chart: give --png FILE, --print FILE or both\n"},
      {{"chart", "--place", "A A A", "--date", "01-01", "--png", "x.png", "--model", "46"}, 2,
       "solunex: --model requires --print\n"},
      {{"chart", "--place", "A A A", "--date", "01-01", "--print", "x", "--model", "124"}, 2, ""},
      {{"chart", "--place", "A A A", "--date", "01-01", "--print", "missing/out.dat"}, 1,
       "solunex chart: cannot write missing/out.dat: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const auto outcome = RunMain(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.arguments.back();
    if (!c.error.empty()) {
      EXPECT_EQ(outcome.err, c.error);
    }
    EXPECT_NE(outcome.err, "") << c.arguments.back();
  }
}

namespace fs = std::filesystem;

// Names the model outright, so the expected bytes are PrintoutOfChart(46) whatever the profile
// says.
std::vector<std::string> PrintTo(const std::string& path) {
  return {"chart", "--place", "A A A", "--date", "01-01", "--print", path, "--model", "46"};
}

TEST_F(ChartPrint, AFullDiskLeavesTheOldFileWholeAndNothingBehind) {
  std::ofstream("out.dat", std::ios::binary) << "the last printout";
  // Declared outside the block so that it outlives the limit, which must be lifted before the
  // checks below run.
  testing::Outcome outcome;
  {
    // A limit on file size stands in for the full disk: the write fails partway, after 4096 bytes,
    // with the system's "File too large".
    testing::FileSizeLimit full(4096);
    outcome = RunMain(PrintTo("out.dat"));
  }
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "solunex chart: cannot write out.dat: File too large\n");
  const std::vector<std::uint8_t> old = FileBytes("out.dat");
  EXPECT_EQ(std::string(old.begin(), old.end()), "the last printout");
  // Only out.dat may remain; a leftover temporary file would make the count 2.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(ChartPrint, ALinkedFileIsReplacedWhereItLivesWithItsMode) {
  fs::create_directory("elsewhere");
  std::ofstream("elsewhere/out.dat") << "old";
  // A mode that newly created files do not usually get, so a replacement that failed to copy it
  // would show.
  fs::permissions("elsewhere/out.dat", fs::perms(0640));
  fs::create_symlink("elsewhere/out.dat", "out.dat");
  const auto outcome = RunMain(PrintTo("out.dat"));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // Looks at the link itself, whereas the status call below follows a link to its target. Writing
  // over the link would leave a plain file here and the old text in elsewhere.
  EXPECT_TRUE(fs::is_symlink("out.dat"));
  EXPECT_EQ(FileBytes("elsewhere/out.dat"), PrintoutOfChart(46));
  EXPECT_EQ(fs::status("elsewhere/out.dat").permissions(), fs::perms(0640));
  EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 1);
}

TEST_F(ChartPrint, StandardOutputIsWrittenDirectly) {
  // The test's captured standard output is a regular file that /dev/stdout leads to; it
  // must take the bytes, not be replaced.
  const auto outcome = RunMain(PrintTo("/dev/stdout"));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::uint8_t> expected = PrintoutOfChart(46);
  // Built from iterators, so zero bytes among the printer codes do not cut the string short. Any
  // message mixed into standard output would break the match.
  EXPECT_EQ(outcome.out, std::string(expected.begin(), expected.end()));
}

TEST_F(ChartPrint, ALinkThatLeadsNowhereIsRefused) {
  // The directory elsewhere is never created, so the link dangles. The command must neither
  // replace the link nor create what it points to.
  fs::create_symlink("elsewhere/out.dat", "out.dat");
  const auto outcome = RunMain(PrintTo("out.dat"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "solunex chart: cannot write out.dat: a link that leads nowhere\n");
  EXPECT_FALSE(fs::exists("elsewhere"));
}

}  // namespace
}  // namespace solunex::cli
