// Runs the whole program in-process on the headless frontend, in a fresh working
// directory of its own, and keeps what it showed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/screen_record.h"
#include "shell/shell.h"
#include "support/scratch_directory.h"

namespace solunex::testing {

struct HeadlessRun {
  shell::ShellOutcome outcome;
  std::vector<platform::ScreenRecord> screens;
  std::vector<int> pauses;
  int beeps = 0;
  // The screen as it was when the program ended.
  platform::ScreenRecord finalScreen;
  // The graphics screen at the last wait for a key in graphics mode, if there was one.
  std::optional<platform::graphics::Framebuffer> lastPicture;
};

// The first line of the profile where the program finds it (the working directory's, else
// the configuration folder's); empty when there is none.
std::string ProfileFirstLine();

// Runs with the clock fixed at the given local time ("1994-06-20T09:00"), predicting for
// its year as the program does without --year. A run that polls for input far more often
// than a story does is ended, and the test fails.
HeadlessRun RunHeadless(const std::string& keys, const std::string& now = "1994-06-20T09:00");

}  // namespace solunex::testing
