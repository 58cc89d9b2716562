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
#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ui/input.h"

namespace solunex::chart {
namespace {

namespace gfx = platform::graphics;
namespace scan = platform::scan;

constexpr int kCtrlStep = 10;
constexpr int kBlinks = 5;
// The mouse may take the cursor off the chart, but no further than a 16-bit column.
constexpr int kFarthestLeftColumn = std::numeric_limits<std::int16_t>::min();
constexpr int kFarthestRightColumn = std::numeric_limits<std::int16_t>::max();

void DrawCursorLine(ChartContext& chart) {
  const int column = chart.cursorColumn;
  chart.canvas.SetColour(colour::kWhite);
  chart.canvas.SetWriteMode(gfx::WriteMode::kExclusiveOr);
  chart.canvas.DrawLine(column, chart.layout.curveBaseline, column, chart.layout.plotTop);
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
bool Print(ChartContext& chart, const ChartPrinting& printing) {
  if (printing.statusMessage == nullptr || printing.printChart == nullptr) return true;
  while (true) {
    const std::string problem = printing.statusMessage();
    if (problem.empty()) {
      std::string failure;
      if (!printing.printChart(chart.canvas.Picture(), failure))
        ChartMessage(chart, "Printing failed: " + failure);
      return true;
    }
    for (int blink = 0; blink < kBlinks; ++blink) {
      ChartMessage(chart, " ");
      chart.pacer.Pause(200);
      ChartMessage(chart, problem);
      chart.pacer.Pause(500);
    }
    ChartMessage(chart, "Please correct and try again.");
    chart.pacer.Pause(2000);
    ChartMessage(chart, "");
    if (std::toupper(ReadOneKey()) != 'P') return false;
  }
}

// The answer of an extended key, or none when it moved the cursor (or could not).
std::optional<ChartAnswer> ExtendedKey(ChartContext& chart, int scanCode) {
  const int cursorColumn = chart.cursorColumn;
  switch (scanCode) {
    case scan::kLeft:
      if (cursorColumn > core::kFirstSweptColumn) MoveCursor(chart, -1);
      return std::nullopt;
    case scan::kRight:
      if (cursorColumn < core::kLastSweptColumn) MoveCursor(chart, +1);
      return std::nullopt;
    case scan::kCtrlLeft:
      if (cursorColumn > core::kFirstSweptColumn + kCtrlStep) MoveCursor(chart, -kCtrlStep);
      return std::nullopt;
    case scan::kCtrlRight:
      if (cursorColumn < core::kLastSweptColumn - kCtrlStep) MoveCursor(chart, +kCtrlStep);
      return std::nullopt;
    default:
      return ChartAnswer::kLeave;
  }
}

std::optional<ChartAnswer> PlainKey(ChartContext& chart, const ChartPrinting& printing, int code) {
  switch (std::toupper(code)) {
    case 'P':
      if (Print(chart, printing)) return std::nullopt;
      return ChartAnswer::kLeave;
    case 'T':
      return ChartAnswer::kToggle;
    default:
      return ChartAnswer::kLeave;
  }
}

}  // namespace

void MoveCursor(ChartContext& chart, int n) {
  DrawCursorLine(chart);
  const int column = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{chart.cursorColumn} + n, kFarthestLeftColumn, kFarthestRightColumn));
  chart.cursorColumn = column;
  DrawCursorLine(chart);
  const Readout area = ReadoutArea(chart);
  chart.canvas.ClearRectangle(area.left, area.top, area.right, area.bottom);
  if (column > 0 && column < core::kLastSweptColumn)
    chart.canvas.WriteText(area.centreX, area.top,
                           chart.clockTexts[static_cast<std::size_t>(column)].data());
}

ChartAnswer ChartKeyLoop(ChartContext& chart, const ChartPrinting& printing) {
  chart.cursorColumn = core::kLastSweptColumn;
  DrawCursorLine(chart);
  int horizontal = 0;
  int vertical = 0;
  ui::MouseMotion(horizontal, vertical);
  while (true) {
    const bool keyWaiting = platform::KeyWaiting();
    if (platform::TakeUserBreak()) throw ChartBreak{};
    std::optional<ChartAnswer> answer;
    if (ui::MouseEventMask() == platform::mouse_event::kMoved) {
      ui::MouseMotion(horizontal, vertical);
      MoveCursor(chart, horizontal);
      ui::ClearMouseEvent();
    } else if (ui::MouseEventMask() > platform::mouse_event::kMoved) {
      // Taken here, so that the click does not choose in the menu the chart returns to.
      ui::ClearMouseEvent();
      answer = ChartAnswer::kLeave;
    } else if (keyWaiting) {
      const int code = platform::ReadKeyByte();
      answer =
          code == 0 ? ExtendedKey(chart, platform::ReadKeyByte()) : PlainKey(chart, printing, code);
    } else {
      platform::WaitForInput();
    }
    if (answer) return *answer;
  }
}

}  // namespace solunex::chart
