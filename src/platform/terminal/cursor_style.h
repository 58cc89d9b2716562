// The text cursor's shape on the terminal, through its cursor-style control (DECSCUSR;
// terminfo's "Ss") where it has one: the PC's cursor, given as the scan lines it covers
// in a character cell, becomes a blinking underline or a blinking block. The terminal's
// own style is put back at the end: the one it reported, else its default (style 0).
#pragma once

#include <optional>
#include <string>

namespace solunex::platform::terminal {

enum class CursorShape {
  kUnderline,  // the normal cursor: the cell's bottom lines
  kBlock,      // the taller cursor of insert mode
};

// The shape of a cursor on scan lines start .. end (0 the top line) of a cell of
// cellLines lines (>= 1): a block when it covers more than a quarter of the cell or wraps
// round (start after end), else an underline.
CursorShape ShapeOfCursorLines(int start, int end, int cellLines);

// The cursor's style on the current curses terminal, from construction (styleFound is
// the style the terminal reported) until destruction, which puts the terminal's own style
// back when a shape was sent.
class CursorStyle {
 public:
  explicit CursorStyle(std::optional<int> styleFound);
  CursorStyle(const CursorStyle&) = delete;
  CursorStyle& operator=(const CursorStyle&) = delete;
  ~CursorStyle();

  // Sends the shape when it is not the one the terminal shows now.
  void ShowShape(CursorShape shape);
  // The terminal may have changed its cursor style (the cursor was hidden): the next
  // ShowShape sends its shape again.
  void ForgetShape();
  // What puts the terminal's own style back; empty when it has no cursor-style control.
  std::string ResetText() const;

 private:
  std::string StyleText(int style) const;

  // The terminal's "set cursor style" capability; null when it has none.
  const char* setStyle_ = nullptr;
  std::optional<int> ownStyle_;
  std::optional<CursorShape> shown_;
  bool styleChanged_ = false;
};

}  // namespace solunex::platform::terminal
