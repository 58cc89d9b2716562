/*
 * Turns the scan lines of the PC's cursor into one of two shapes and sends the matching style to
 * the terminal, remembering the last shape sent so that repeats send nothing.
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

}  // namespace

CursorShape ShapeOfCursorLines(int start, int end, int cellLines) {
  assert(cellLines >= 1);
  if (start > end) return CursorShape::kBlock;
  return (end - start + 1) * 4 > cellLines ? CursorShape::kBlock : CursorShape::kUnderline;
}

CursorStyle::CursorStyle(std::optional<int> styleFound) : ownStyle_(styleFound) {
  const char* capability = tigetstr("Ss");
  // tigetstr returns -1 as a pointer for a name that is not a string capability; that too leaves
  // setStyle_ null, which turns ShowShape off.
  if (capability != nullptr && capability != reinterpret_cast<const char*>(-1)) {
    setStyle_ = capability;
  }
}

CursorStyle::~CursorStyle() {
  if (styleChanged_) SendToTerminal(ResetText());
}

void CursorStyle::ShowShape(CursorShape shape) {
  if (setStyle_ == nullptr || shown_ == shape) return;
  SendToTerminal(StyleText(shape == CursorShape::kBlock ? kBlinkingBlock : kBlinkingUnderline));
  shown_ = shape;
  styleChanged_ = true;
}

void CursorStyle::ForgetShape() {
  shown_.reset();
}

std::string CursorStyle::ResetText() const {
  if (setStyle_ == nullptr) return "";
  return StyleText(ownStyle_.value_or(kDefaultStyle));
}

std::string CursorStyle::StyleText(int style) const {
  assert(setStyle_ != nullptr);
  const char* text = tiparm(setStyle_, style);
  return text != nullptr ? text : "";
}

}  // namespace solunex::platform::terminal
