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

// A temporary working directory that is removed again; the program runs inside it.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Runs with the clock fixed at the given local time ("1994-06-20T09:00").
HeadlessRun RunHeadless(const std::string& keys, const std::string& now = "1994-06-20T09:00");

}  // namespace solunex::testing
