// The headless frontend: input comes from a key script, one item at each point where
// the program looks for input; the screen is recorded at each such point; beeps and
// pauses are counted, not sounded or waited (a fixed clock moves on by the pause).
// In graphics mode the record of a wait is the graphics picture (the last one is kept,
// for writing as PNG at the end of a run); its text record holds video memory as it is.
// When the script runs out it presses Esc, as a user leaving the program would; if the
// program still wants input after that many Escs, the run ends as Quit does.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/frontend.h"
#include "platform/graphics/framebuffer.h"
#include "platform/key_script.h"
#include "platform/screen_record.h"

namespace solunex::platform {

class HeadlessFrontend final : public Frontend {
 public:
  static constexpr int kEscapesAfterScript = 64;

  explicit HeadlessFrontend(std::vector<ScriptEvent> script, bool withMouse = true);

  // Also write each record to DIR/screen-NNNN.txt (numbered from 1), or in graphics
  // mode the picture to DIR/screen-NNNN.png.
  void WriteRecordsTo(std::filesystem::path directory);

  void PollInput(bool wait) override;
  void Present() override {}
  bool EnterGraphics() override;
  void LeaveGraphics() override;
  void Beep() override { ++beeps_; }
  void Pause(int milliseconds) override;

  const std::vector<ScreenRecord>& Records() const { return records_; }
  int Beeps() const { return beeps_; }
  const std::vector<int>& Pauses() const { return pauses_; }
  // Whether every scripted event has been delivered.
  bool ScriptFinished() const { return next_ >= script_.size(); }
  // Error of the last record write, empty when all went well.
  const std::string& WriteError() const { return writeError_; }
  // The graphics picture as it was at the last wait in graphics mode or when graphics
  // mode ended, whichever came later; none before graphics mode was first entered.
  const std::optional<graphics::Framebuffer>& LastPicture() const { return lastPicture_; }

 private:
  void Record();
  void Deliver(const ScriptEvent& event);

  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  int escapesSent_ = 0;
  std::optional<std::filesystem::path> directory_;
  std::vector<ScreenRecord> records_;
  std::vector<int> pauses_;
  int beeps_ = 0;
  std::string writeError_;
  bool inGraphics_ = false;
  std::optional<graphics::Framebuffer> lastPicture_;
};

}  // namespace solunex::platform
