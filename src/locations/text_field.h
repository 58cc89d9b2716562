// The one-line text entry field used for names: it opens showing a template, the first
// typed character replaces the template, and the arrows, Ins, Del and Backspace edit the
// text in place. All field text is yellow on red; an empty position shows a full stop.
#pragma once

#include <string>
#include <string_view>

namespace solunex::locations {

// What ended the entry besides the extended keys that end it like Enter.
constexpr int kTextEntered = 0;
constexpr int kTextEscaped = 27;

// Edits a text of at most width characters at (row, column) of an open window,
// starting from the template (cut to width). Ends with kTextEntered for Enter,
// kTextEscaped for Esc, or the scan code of Home, Up, PgUp, End, Down, PgDn, Alt-Q,
// Alt-E or Alt-H. The result receives the text as it stands in every case.
int EditText(int window, int row, int column, int width, std::string& result,
             std::string_view templateText);

}  // namespace solunex::locations
