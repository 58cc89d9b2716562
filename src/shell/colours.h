// Attribute bytes of the desktop and the main menu.
#pragma once

namespace solunex::shell {

constexpr int kDesktopAttribute = 0x1E;        // yellow on blue
constexpr int kDesktopBrightAttribute = 0x1F;  // bright white on blue
constexpr int kMenuItemAttribute = 0x70;       // black on light grey
constexpr int kMenuFrameAttribute = 0x6E;      // yellow on brown
constexpr int kMenuHighlightAttribute = 0x4E;  // yellow on red

// Puts the main menu's colours back in force (after dialogs that use their own).
void MainMenuColours();

}  // namespace solunex::shell
