// One key in a menu through to the terminal bytes of the updated frame: the menu moves
// its highlight in video memory, the painter sends the changed cells to a curses screen
// whose output goes to /dev/null (so the terminal's own drawing is not measured).
#include <benchmark/benchmark.h>
#include <ncursesw/curses.h>

#include <clocale>
#include <cstdio>
#include <optional>

#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/key_script.h"
#include "platform/terminal/cursor_style.h"
#include "platform/terminal/screen_painter.h"
#include "platform/video.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {

using namespace solunex;

void MenuKeyToTerminalFrame(benchmark::State& state) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::FILE* output = std::fopen("/dev/null", "w");
  std::FILE* input = std::fopen("/dev/null", "r");
  SCREEN* screen = newterm("xterm-256color", output, input);
  if (screen == nullptr) {
    state.SkipWithError("no curses screen for xterm-256color");
    return;
  }
  resizeterm(25, 80);
  {
    platform::terminal::CursorStyle cursor(std::nullopt);
    platform::terminal::ScreenPainter painter(true, cursor);

    platform::ResetVideo();
    ui::ResetWindows();
    ui::ResetMenus();
    ui::MenuColours(0x70, 0x6E, 0x4E);
    const char* items[] = {"Pick a location for predictions", "Set the date for the predictions",
                           "Graphically display the predictions", "Read information"};
    const int menu = ui::MenuCreate(7, 18, "Menu", 4, items, 3);
    painter.Paint();
    const auto down = platform::ParseKeyScript("Down").events;
    for (auto _ : state) {
      platform::ResetInput();
      platform::HeadlessFrontend frontend(down);
      platform::SetFrontend(&frontend);
      // Down moves the highlight; the Esc that ends every headless script leaves the run,
      // so each pass is two keys and one frame.
      benchmark::DoNotOptimize(ui::MenuRun(menu, 0));
      painter.Paint();
    }
    platform::SetFrontend(nullptr);
  }  // the painter and the cursor's style end before curses does
  endwin();
  delscreen(screen);
  std::fclose(output);
  std::fclose(input);
}
BENCHMARK(MenuKeyToTerminalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
