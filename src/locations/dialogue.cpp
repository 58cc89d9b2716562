/*
 * Sets the same text and frame colours for menus and for the screen, opens the dialogue window,
 * whose handle the caller must close, and folds letter keys to upper case.
 */
#include "locations/dialogue.h"

#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::locations {

const char* const kNameTemplate = "....................";

void UseDialogueColours() {
  constexpr int kText = 0x70;
  constexpr int kFrame = 0x3F;
  constexpr int kHighlight = 0x4E;
  ui::MenuColours(kText, kFrame, kHighlight);
  ui::SetAttributes(kText, kFrame);
}

int OpenDialogueWindow() {
  constexpr int kSingleLine = 1;
  return ui::WindowOpen(11, 10, 13, 70, kSingleLine);
}

int UpperCaseKey(int key) {
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

}  // namespace solunex::locations
