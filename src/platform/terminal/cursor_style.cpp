/*
 * Tracks which cursor shape the terminal was last sent, so that a shape goes out just when it
 * differs. StartCursorStyle must come first, with curses already set up, since it looks up the
 * control that the other functions depend on. Without that control nothing is sent.
 */
#include "platform/terminal/cursor_style.h"

#include <curses.h>
#include <term.h>

#include <cassert>

#include "platform/terminal/terminal_output.h"
#include "platform/video.h"

namespace solunex::platform::terminal {
namespace {

constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;
constexpr int kDefaultStyle = 0;

// The terminal's "set cursor style" capability; null when it has none.
const char* setStyle = nullptr;
std::optional<int> ownStyle;
// Empty when the terminal's shape is unknown; an empty value equals no shape, so the next
// ShowCursorShape sends.
std::optional<CursorShape> shown;
// Kept apart from shown, because ForgetCursorShape clears that one while the terminal's own style
// still has to be put back.
bool styleChanged = false;

std::string StyleText(int style) {
  assert(setStyle != nullptr);
  const char* text = tiparm(setStyle, style);
  return text != nullptr ? text : "";
}

}  // namespace

CursorShape ShapeOfCursorLines(int start, int end, int cellLines) {
  assert(cellLines >= 1);
  if (start > end) return CursorShape::kBlock;
  // In a cell of 16 lines, 4 lines give 16 > 16, false, an underline; 5 lines give 20, a block.
  return (end - start + 1) * 4 > cellLines ? CursorShape::kBlock : CursorShape::kUnderline;
}

void StartCursorStyle(std::optional<int> styleFound) {
  const char* capability = tigetstr("Ss");
  // tigetstr gives null for a capability that is absent and -1 for a name that is not a string
  // capability; both become null here.
  setStyle = capability != nullptr && capability != reinterpret_cast<const char*>(-1) ? capability
                                                                                      : nullptr;
  ownStyle = styleFound;
  shown.reset();
  styleChanged = false;
}

void ShowCursorShape(CursorShape shape) {
  if (setStyle == nullptr || shown == shape) return;
  SendToTerminal(StyleText(shape == CursorShape::kBlock ? kBlinkingBlock : kBlinkingUnderline));
  shown = shape;
  styleChanged = true;
}

void ForgetCursorShape() {
  shown.reset();
}

std::string CursorStyleResetText() {
  if (setStyle == nullptr) return "";
  return StyleText(ownStyle.value_or(kDefaultStyle));
}

void StopCursorStyle() {
  // Must run before setStyle is cleared, as the reset text is built from it.
  if (styleChanged) SendToTerminal(CursorStyleResetText());
  shown.reset();
  styleChanged = false;
  setStyle = nullptr;
}

}  // namespace solunex::platform::terminal
