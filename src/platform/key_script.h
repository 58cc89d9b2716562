// Key scripts for headless runs: a text of whitespace-separated items, each one user
// action. Key names (Up Down Left Right Home End PgUp PgDn Ins Del Enter Esc Tab
// Backspace Space F1..F10 Ctrl+Left Ctrl+Right Ctrl+<letter> Alt+<letter> Shift+Tab),
// a single character typed as itself, "quoted text" typed character by character,
// mouse actions (MouseMove dx dy in text cells, LeftUp, RightUp, MiddleUp) and Break
// for Ctrl+Break. A # begins a comment that runs to the end of the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solunex::platform {

struct ScriptEvent {
  enum class Kind { kKey, kExtendedKey, kMouseMove, kMouseRelease, kBreak };
  Kind kind = Kind::kKey;
  int code = 0;  // character, scan code, or button condition mask
  int dx = 0;    // mouse motion in text cells
  int dy = 0;
  bool operator==(const ScriptEvent&) const = default;
};

struct KeyScript {
  std::vector<ScriptEvent> events;
  std::string error;  // empty when the text parsed
};

KeyScript ParseKeyScript(std::string_view text);

}  // namespace solunex::platform
