// How the terminal will show the graphics picture: the best protocol it offers (kitty
// graphics, then sixel, then iTerm2 inline images, else symbols), whether the images go
// through tmux's passthrough, and the cell size that places them. Chosen once, when the
// frontend starts, from chafa's terminal database (by the environment), the terminal's
// own answers (sixel is asked for, since the database does not know it of xterm) and,
// inside tmux, what tmux says; inside tmux the terminal asked is the one tmux runs in.
#pragma once

#include <optional>

#include "platform/terminal/picture_geometry.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/tmux_query.h"

namespace solunex::platform::terminal {

enum class PictureProtocol { kSymbols, kSixel, kKitty, kIterm2 };

struct PictureOutput {
  PictureProtocol protocol = PictureProtocol::kSymbols;
  bool throughTmux = false;  // each sequence wrapped in tmux's passthrough
  int paneTop = 0;           // with throughTmux: the pane's top-left cell on the terminal
  int paneLeft = 0;
  CellSize cell{};                      // of the terminal that shows the pixels
  bool sixelDisplayModeWasSet = false;  // set it again when graphics end
  bool tmuxBlocksPassthrough = false;   // inside tmux, with allow-passthrough off
  bool operator==(const PictureOutput&) const = default;
};

// What chafa's database knows a terminal to show, from an environment (NAME=value
// strings, null-terminated list).
struct KnownAbilities {
  bool kitty = false;
  bool sixel = false;
  bool iterm2 = false;
};
KnownAbilities AbilitiesFromEnvironment(char** environment);

struct OutputClues {
  KnownAbilities known{};                        // of the terminal that would show the pixels
  TerminalAnswers answers{};                     // of that terminal, when it was asked
  std::optional<TmuxFacts> tmux = std::nullopt;  // inside tmux: what it said (nullopt: nothing)
  bool insideTmux = false;
  std::optional<CellSize> windowCell =
      std::nullopt;  // from the window size in pixels, when reported
};

// The cell size when nothing reports one: the PC's 8 x 16 text cell.
constexpr CellSize kFallbackCell{8, 16};

PictureOutput ChooseOutput(const OutputClues& clues);

struct DetectedTerminal {
  PictureOutput picture;
  std::optional<int> cursorStyle;  // the terminal's own cursor style, when it said
};
// Gathers the clues for the terminal of inputFd and outputFd (not yet in curses) and
// chooses; asks the terminal or tmux with short timeouts, so that it never hangs.
DetectedTerminal DetectTerminal(int inputFd, int outputFd);

}  // namespace solunex::platform::terminal
