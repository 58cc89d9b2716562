// The status screen around the main menu belongs to the shell; the dialogs below it
// (picker, date, name search, special places) redraw it through this hook when the
// place or date it shows has changed.
#pragma once

namespace solunex::ui {

using StatusPainter = void (*)();

// The function RedrawStatus calls; nullptr (the start) draws nothing.
void SetStatusPainter(StatusPainter painter);
void RedrawStatus();

}  // namespace solunex::ui
