// What the tmux server this program runs under says about its pane and the terminal it
// runs in: whether it lets passthrough sequences through to that terminal, where the
// pane sits on it, its cell size in pixels and its terminal type. tmux is asked through
// its own command (`tmux display-message`), with a fixed argument list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

struct TmuxFacts {
  bool passthrough = false;  // allow-passthrough is on
  int paneTop = 0;           // the pane's top-left cell on tmux's terminal, 0-based
  int paneLeft = 0;
  std::optional<CellSize> cell = std::nullopt;  // when tmux knows it
  std::string terminalType;                     // tmux's terminal's TERM; empty when no client
  bool operator==(const TmuxFacts&) const = default;
};

// The format tmux is asked to expand, and what its answer means; nullopt when the answer
// is not of that form.
extern const char* const kTmuxFactsFormat;
std::optional<TmuxFacts> ParseTmuxFacts(std::string_view answer);

// Whether this program runs inside tmux (TMUX is set).
bool InsideTmux();
// Asks tmux about this pane (TMUX_PANE); nullopt when tmux cannot be run or does not
// answer within the timeout.
std::optional<TmuxFacts> AskTmux(int timeoutMilliseconds);

}  // namespace solunex::platform::terminal
