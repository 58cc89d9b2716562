// The headless frontend: input comes from a key script, one item at each point where
// the program looks for input; the screen is recorded at each such point; beeps and
// pauses are counted, not sounded or waited (a fixed clock moves on by the pause).
// In graphics mode the record of a wait is the graphics picture (the last one is kept,
// for writing as PNG at the end of a run); its text record holds video memory as it is.
// A look for input leaves alone a mouse event the program has not taken yet; every wait
// takes the next item, so a wait the script cannot satisfy (a key wait given mouse
// events, say) still comes to the script's end. When the script runs out it presses
// Esc, as a user leaving the program would; if the program still wants input after that
// many Escs, the run ends as Quit does. Records and pauses are kept only as many as
// asked (KeepLast): a long script costs no more memory than a short one.
#pragma once

#include <cstddef>
#include <deque>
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
  // Keeps the last count screen records and the last count pauses for Records() and
  // Pauses(), dropping older ones as new ones come; 0, the default, keeps none.
  void KeepLast(std::size_t count);

  void PollInput(bool wait) override;
  void Present() override {}
  bool EnterGraphics() override;
  void LeaveGraphics() override;
  void Beep() override { ++beeps_; }
  void Pause(int milliseconds) override;

  // The kept records and pauses, oldest first.
  const std::deque<ScreenRecord>& Records() const { return records_; }
  const std::deque<int>& Pauses() const { return pauses_; }
  // Records made so far, kept or not.
  std::size_t RecordCount() const { return recordCount_; }
  int Beeps() const { return beeps_; }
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
  std::size_t kept_ = 0;
  std::size_t recordCount_ = 0;
  std::deque<ScreenRecord> records_;
  std::deque<int> pauses_;
  int beeps_ = 0;
  std::string writeError_;
  bool inGraphics_ = false;
  std::optional<graphics::Framebuffer> lastPicture_;
};

}  // namespace solunex::platform
