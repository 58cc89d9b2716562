/*
 * Clears state shared across tests by calling each module's own reset or setter in turn, from the
 * frontend through platform input and video to the ui layer.
 */
#include "support/program_state.h"

#include "core/selection.h"
#include "locations/special_places.h"
#include "platform/frontend.h"
#include "platform/input.h"
#include "platform/video.h"
#include "printing/printer_choice.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::testing {

void ResetProgramState() {
  // Comes first, so the resets below run with no test's own frontend installed.
  platform::SetFrontend(nullptr);
  // Assigns a default-built value over the shared selection in place.
  core::TheSelection() = core::Selection{};
  locations::ResetSpecialPlaces();
  printing::ResetPrinterChoice();
  platform::ResetInput();
  platform::SetMousePresent(false);
  platform::SetVideoMode(platform::kColourTextMode);
  platform::ResetVideo();
  ui::ResetScreenState();
  ui::ResetWindows();
  ui::ResetMenus();
  ui::ResetInputLayer();
  ui::SetStatusPainter(nullptr);
}

}  // namespace solunex::testing
