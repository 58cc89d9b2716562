#include "e2e/headless_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/video.h"

namespace solunex::testing {

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "solunex-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

HeadlessRun RunHeadless(const std::string& keys, const std::string& now) {
  platform::SetTimeZone(platform::ParseTimeZone("EST5EDT"));
  const auto fixed = platform::ParseLocalDateTime(now);
  EXPECT_TRUE(fixed.has_value()) << now;
  platform::SetFixedNow(fixed);
  platform::ResetVideo();
  platform::ResetInput();

  const platform::KeyScript script = platform::ParseKeyScript(keys);
  EXPECT_EQ(script.error, "");
  platform::HeadlessFrontend frontend(script.events);
  platform::SetFrontend(&frontend);
  HeadlessRun run;
  run.outcome = shell::RunShell();
  platform::SetFrontend(nullptr);
  platform::SetFixedNow(std::nullopt);
  run.screens = frontend.Records();
  run.pauses = frontend.Pauses();
  run.beeps = frontend.Beeps();
  run.finalScreen = platform::CaptureScreen();
  run.lastPicture = frontend.LastPicture();
  return run;
}

}  // namespace solunex::testing
