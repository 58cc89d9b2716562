/*
 * Draws a menu's footer and two arrows straight onto its window's bottom row; the centring version
 * only works out a column and hands over to the other.
 */
#include "ui/level_arrows.h"

#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"
#include "ui/window_stack.h"

namespace solunex::ui {
namespace {

constexpr int kLitArrow = 0xEE;  // blinking yellow on brown
constexpr int kDimArrow = 0x6F;  // white on brown
constexpr int kLeftArrow = 27;
constexpr int kRightArrow = 26;
// The right arrow stands this far right of the left one.
constexpr int kArrowGap = 7;

}  // namespace

void DrawLevelArrowsAt(int menu, int leftArrowColumn, bool leftLit, bool rightLit) {
  const int window = MenuWindow(menu);
  const WindowRecord* record = OpenRecord(window);
  // A handle without a menu gives window -1, which ends here with nothing drawn.
  if (record == nullptr) return;
  const int row = record->bottom;
  // The footer goes first, since the arrows share its row and it could overwrite them.
  WindowFooter(window, "   More   ");
  SetCursor(row, leftArrowColumn);
  WriteCell(kLeftArrow, leftLit ? kLitArrow : kDimArrow);
  SetCursor(row, leftArrowColumn + kArrowGap);
  WriteCell(kRightArrow, rightLit ? kLitArrow : kDimArrow);
}

void DrawLevelArrows(int menu, bool leftLit, bool rightLit) {
  const int window = MenuWindow(menu);
  const WindowRecord* record = OpenRecord(window);
  if (record == nullptr) return;
  // Inner width 20 gives (20 - 5) / 2 = 7, so the arrows stand at left + 7 and left + 14.
  DrawLevelArrowsAt(menu, record->left + (WindowColumns(window) - (kArrowGap - 2)) / 2, leftLit,
                    rightLit);
}

}  // namespace solunex::ui
