/*
 * Runs the shared screen session on the window frontend; argv is ignored, its options being
 * already in force.
 */
#include "cli/window/window_run.h"

#include "cli/run.h"
#include "platform/window/window_frontend.h"

namespace solunex::cli {
namespace {

constexpr int kNoDisplay = 2;

}  // namespace

int RunInWindow(const char* const*) {
  return RunOnScreen<platform::window::WindowFrontend>(kNoDisplay);
}

}  // namespace solunex::cli
