// What the name search and the special places editor share: their colours, the
// one-row dialogue window across the middle of the screen, the name field's template,
// and keys compared with letters.
#pragma once

namespace solunex::locations {

// The name field's width and its template, 20 full stops.
constexpr int kNameFieldWidth = 20;
extern const char* const kNameTemplate;

// Black on grey text, bright white on cyan frames, yellow on red highlights, for the
// dialogue's windows and menus.
void UseDialogueColours();

// A framed window on rows 11 to 13, columns 10 to 70: one text row of 59 columns.
int OpenDialogueWindow();

// A key as compared with letters: a to z upper-cased, anything else as it is.
int UpperCaseKey(int key);

}  // namespace solunex::locations
