// Asks the terminal what it can show, before curses takes it over: its device attributes
// (attribute 4 means sixel graphics), its cell size in pixels, whether sixel scrolling
// is off, and its cursor style. Every terminal answers the device attributes, and it
// answers in order, so that answer ends the wait; a terminal that says nothing within
// the timeout is taken to have none of these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/picture_geometry.h"

namespace solunex::platform::terminal {

struct TerminalAnswers {
  bool answered = false;  // the device attributes came
  bool sixel = false;     // and they include 4
  std::optional<CellSize> cell = std::nullopt;
  // Sixel display mode (private mode 80), when the terminal reported it: true when set.
  std::optional<bool> sixelDisplayMode = std::nullopt;
  // The cursor style in force (the DECSCUSR number, 0-6), when the terminal reported it.
  std::optional<int> cursorStyle = std::nullopt;
  bool operator==(const TerminalAnswers&) const = default;
};

// What the answers in the text say; other bytes (keys typed meanwhile) are skipped.
TerminalAnswers ParseTerminalAnswers(std::string_view replies);

enum class ProbeRoute {
  kDirect,       // the terminal itself: every question
  kThroughTmux,  // the terminal tmux runs in, through its passthrough; tmux keeps the
                 // cursor style of its own, so that is not asked
};

// The questions, the device attributes last.
std::string ProbeQuestions(ProbeRoute route);

// Asks the terminal on outputFd and reads its answers from inputFd, waiting at most
// timeoutMilliseconds for the device attributes. The terminal's modes are changed for
// the reading (no echo, no line editing) and put back as they were.
TerminalAnswers ProbeTerminal(int inputFd, int outputFd, ProbeRoute route, int timeoutMilliseconds);

}  // namespace solunex::platform::terminal
