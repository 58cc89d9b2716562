// Key scripts for headless runs: a text of whitespace-separated items, each one user
// action. Key names (Up Down Left Right Home End PgUp PgDn Ins Del Enter Esc Tab
// Backspace Space F1..F10 Ctrl+Left Ctrl+Right Ctrl+<letter> Alt+<letter> Shift+Tab),
// a single character typed as itself, "quoted text" typed character by character,
// mouse actions (MouseMove dx dy in text cells, LeftUp, RightUp, MiddleUp) and Break
// for Ctrl+Break. A # begins a comment that runs to the end of the line. MouseMove
// takes whole numbers; beyond ±1000 cells they count as ±1000. A script is at most
// 16 MiB, holds no NUL byte, and comes from a regular file or a pipe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solunex::platform {

// The largest motion one MouseMove gives on each axis, in text cells.
constexpr int kMouseMoveLimitCells = 1000;
// The largest key script, in bytes.
constexpr std::size_t kKeyScriptLimitBytes = std::size_t{16} << 20;

struct ScriptEvent {
  enum class Kind { kKey, kExtendedKey, kMouseMove, kMouseRelease, kBreak };
  Kind kind = Kind::kKey;
  int code = 0;  // character, scan code, or button condition mask
  int dx = 0;    // mouse motion in text cells, within ±kMouseMoveLimitCells
  int dy = 0;
  bool operator==(const ScriptEvent&) const = default;
};

struct KeyScript {
  std::vector<ScriptEvent> events;
  // Empty when the script was read and parsed, else one line saying what is wrong and
  // where ("key script line 3: a NUL byte"), the user's text in it quoted, with control
  // characters, invalid UTF-8 and backslashes as \x1b-style escapes and anything past
  // 80 characters left out for "…".
  std::string error;
};

// The events of a script text; on an error, the error and no events.
KeyScript ParseKeyScript(std::string_view text);

// Reads and parses the key script file at path. A path that is not a regular file or a
// pipe (a directory, a device) is refused unread, and so is a script of more than
// kKeyScriptLimitBytes; both, and a file that cannot be read, give an error naming the
// path and no events.
KeyScript ReadKeyScriptFile(const std::string& path);

}  // namespace solunex::platform
