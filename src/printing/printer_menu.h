// The printer selection: the model menus, six pages of 22 models (the last of 14) walked
// with the Left and Right arrows, and the port menu that a chosen model opens. Choosing
// a port stores the model row and the port name (printing/printer_choice.h); Esc
// anywhere leaves both unchanged.
#pragma once

namespace solunex::printing {

// Runs the selection from the first model page. The port menu offers LPT1-LPT3,
// COM1-COM4 and the print file of the selection's date ("F0315.DAT" for 15 March).
void ChoosePrinter();

}  // namespace solunex::printing
