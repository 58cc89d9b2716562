/*
 * Checks how the command line picks the screen mode and the PNG file, first from the parsed
 * options alone and then through a whole headless run of Main. The parsing tests look at the
 * returned options or at the exit status. The last test also changes the process's working
 * directory, because chart.png is a relative name, and puts the old one back before it deletes the
 * scratch directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/run.h"

namespace solunex::cli {
namespace {

using platform::graphics::ScreenMode;

// Takes the vector by value so that the program name can go in front as argv[0]; callers list just
// what follows it.
ParseResult Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "solunex");
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(GraphicsOptions, ScreenChoosesTheDetectedMode) {
  EXPECT_EQ(Parse({}).options.screen, ScreenMode::kVga);
  EXPECT_EQ(Parse({"--screen", "vga"}).options.screen, ScreenMode::kVga);
  EXPECT_EQ(Parse({"--screen", "ega"}).options.screen, ScreenMode::kEga);
  EXPECT_EQ(Parse({"--screen", "CGA"}).options.screen, ScreenMode::kCga);
  const ParseResult bad = Parse({"--screen", "hercules"});
  EXPECT_TRUE(bad.exit);
  EXPECT_EQ(bad.exitStatus, 2);
}

TEST(GraphicsOptions, PngNeedsAHeadlessRun) {
  const ParseResult alone = Parse({"--png", "chart.png"});
  EXPECT_TRUE(alone.exit);
  EXPECT_EQ(alone.exitStatus, 2);
  const ParseResult headless = Parse({"--headless", "--png", "chart.png"});
  EXPECT_FALSE(headless.exit);
  EXPECT_EQ(headless.options.pngFile, "chart.png");
}

TEST(GraphicsOptions, PngWithoutAGraphicsScreenFails) {
  const std::filesystem::path previous = std::filesystem::current_path();
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "solunex-XXXXXX").string();
  const std::filesystem::path scratch = ::mkdtemp(pattern.data());
  std::filesystem::current_path(scratch);
  // Esc is the sole key, so the run ends with no chart opened and nothing for --png to save.
  const char* arguments[] = {"solunex", "--headless", "--keys-text", "Esc", "--png", "chart.png"};
  testing::internal::CaptureStderr();
  const int status = Main(6, arguments);
  const std::string error = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(previous);
  EXPECT_EQ(status, 1);
  EXPECT_NE(error.find("--png chart.png: no graphics screen was shown"), std::string::npos)
      << error;
  EXPECT_FALSE(std::filesystem::exists(scratch / "chart.png"));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace solunex::cli
