#include "chart/chart_keys.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "chart/chart.h"
#include "chart/chart_colours.h"
#include "chart/chart_messages.h"
#include "chart/chart_visit.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ui/input.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;
namespace scan = platform::scan;

constexpr int kStartColumn = core::kLastSweptColumn;
constexpr int kCtrlStep = 10;
constexpr int kBlinks = 5;
// The mouse may take the cursor off the chart, but no further than a 16-bit column.
constexpr int kFarthestLeftColumn = std::numeric_limits<std::int16_t>::min();
constexpr int kFarthestRightColumn = std::numeric_limits<std::int16_t>::max();

int cursorColumn = kStartColumn;
ChartPrinting printing;

void DrawCursorLine() {
  gfx::SetColour(colour::kWhite);
  gfx::SetWriteMode(gfx::WriteMode::kExclusiveOr);
  gfx::DrawLine(cursorColumn, Layout().curveBaseline, cursorColumn, Layout().plotTop);
}

// Reads one key, and for an extended key its scan code.
int ReadOneKey() {
  const int code = platform::ReadKeyByte();
  return code == 0 ? platform::ReadKeyByte() : code;
}

// The printer status check and the print; after a printer error 'P' (or Down, the same
// code) tries again and any other key leaves the chart. A print that fails says so and
// why in the message band, where it stays, and the keys go on. False when the chart is
// left.
bool Print() {
  if (printing.statusMessage == nullptr || printing.printChart == nullptr) return true;
  while (true) {
    const std::string problem = printing.statusMessage();
    if (problem.empty()) {
      std::string failure;
      if (!printing.printChart(gfx::TheFramebuffer(), failure))
        ChartMessage("Printing failed: " + failure);
      return true;
    }
    for (int blink = 0; blink < kBlinks; ++blink) {
      ChartMessage(" ");
      platform::PauseMilliseconds(200);
      ChartMessage(problem);
      platform::PauseMilliseconds(500);
    }
    ChartMessage("Please correct and try again.");
    platform::PauseMilliseconds(2000);
    ChartMessage("");
    if (std::toupper(ReadOneKey()) != 'P') return false;
  }
}

// The answer of an extended key, or none when it moved the cursor (or could not).
std::optional<ChartAnswer> ExtendedKey(int scanCode) {
  switch (scanCode) {
    case scan::kLeft:
      if (cursorColumn > core::kFirstSweptColumn) MoveCursor(-1);
      return std::nullopt;
    case scan::kRight:
      if (cursorColumn < core::kLastSweptColumn) MoveCursor(+1);
      return std::nullopt;
    case scan::kCtrlLeft:
      if (cursorColumn > core::kFirstSweptColumn + kCtrlStep) MoveCursor(-kCtrlStep);
      return std::nullopt;
    case scan::kCtrlRight:
      if (cursorColumn < core::kLastSweptColumn - kCtrlStep) MoveCursor(+kCtrlStep);
      return std::nullopt;
    default:
      return ChartAnswer::kLeave;
  }
}

std::optional<ChartAnswer> PlainKey(int code) {
  switch (std::toupper(code)) {
    case 'P':
      if (Print()) return std::nullopt;
      return ChartAnswer::kLeave;
    case 'T':
      return ChartAnswer::kToggle;
    default:
      return ChartAnswer::kLeave;
  }
}

}  // namespace

void MoveCursor(int n) {
  DrawCursorLine();
  cursorColumn = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{cursorColumn} + n, kFarthestLeftColumn, kFarthestRightColumn));
  DrawCursorLine();
  const Readout area = ReadoutArea();
  gfx::ClearRectangle(area.left, area.top, area.right, area.bottom);
  if (cursorColumn > 0 && cursorColumn < core::kLastSweptColumn)
    gfx::WriteText(area.centreX, area.top,
                   TheChartVisit().clockTexts[static_cast<std::size_t>(cursorColumn)].data());
}

int CursorColumn() {
  return cursorColumn;
}

ChartAnswer ChartKeyLoop() {
  cursorColumn = kStartColumn;
  DrawCursorLine();
  int horizontal = 0;
  int vertical = 0;
  ui::MouseMotion(horizontal, vertical);
  while (true) {
    const bool keyWaiting = platform::KeyWaiting();
    if (platform::TakeUserBreak()) throw ChartBreak{};
    std::optional<ChartAnswer> answer;
    if (ui::MouseEventMask() == platform::mouse_event::kMoved) {
      ui::MouseMotion(horizontal, vertical);
      MoveCursor(horizontal);
      ui::ClearMouseEvent();
    } else if (ui::MouseEventMask() > platform::mouse_event::kMoved) {
      // Taken here, so that the click does not choose in the menu the chart returns to.
      ui::ClearMouseEvent();
      answer = ChartAnswer::kLeave;
    } else if (keyWaiting) {
      const int code = platform::ReadKeyByte();
      answer = code == 0 ? ExtendedKey(platform::ReadKeyByte()) : PlainKey(code);
    } else {
      platform::WaitForInput();
    }
    if (answer) return *answer;
  }
}

void SetChartPrinting(const ChartPrinting& chartPrinting) {
  printing = chartPrinting;
}

}  // namespace solunex::chart
