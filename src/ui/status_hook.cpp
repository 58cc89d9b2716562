/*
 * Stores one callback; setting another replaces it, and a redraw without one does nothing.
 */
#include "ui/status_hook.h"

namespace solunex::ui {
namespace {

StatusPainter statusPainter = nullptr;

}  // namespace

void SetStatusPainter(StatusPainter painter) {
  statusPainter = painter;
}

void RedrawStatus() {
  if (statusPainter != nullptr) statusPainter();
}

}  // namespace solunex::ui
