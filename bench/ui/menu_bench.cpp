// One key in a menu until video memory shows its effect, and the window copies under it.
#include <benchmark/benchmark.h>

#include "platform/input.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace solunex::ui {
namespace {

const char* const kItems[] = {"Select Location", "Set Date",      "Display Chart", "Search by Name",
                              "Special Places",  "Printer Setup", "Information",   "Quit"};

int CreateMainMenu() {
  ResetWindows();
  ResetMenus();
  platform::ResetInput();
  platform::ResetVideo();
  MenuColours(0x70, 0x6E, 0x4E);
  return MenuCreate(6, 26, "\xB9 Menu \xCC", 8, kItems, 3);
}

// A letter key: the highlight moves from the start item to the chosen one.
void BM_MenuLetterKey(benchmark::State& state) {
  const int menu = CreateMainMenu();
  int start = 0;
  for (auto _ : state) {
    platform::PostKey('F');
    benchmark::DoNotOptimize(MenuRun(menu, start));
    start = 2;
  }
}
BENCHMARK(BM_MenuLetterKey);

// An arrow key in left/right mode, ended by Right: the highlight moves one item.
void BM_MenuArrowKey(benchmark::State& state) {
  const int menu = CreateMainMenu();
  for (auto _ : state) {
    platform::PostExtendedKey(platform::scan::kDown);
    platform::PostExtendedKey(platform::scan::kRight);
    benchmark::DoNotOptimize(MenuRun(menu, -3));
  }
}
BENCHMARK(BM_MenuArrowKey);

// Bringing the bottom window of a stack of overlapping windows to the front.
void BM_BringToFront(benchmark::State& state) {
  ResetWindows();
  platform::ResetVideo();
  const int windows = static_cast<int>(state.range(0));
  for (int i = 0; i < windows; ++i) WindowOpen(i, i * 2, i + 12, i * 2 + 40, 1);
  int bottom = 0;
  for (auto _ : state) {
    BringToFront(bottom);
    bottom = (bottom + 1) % windows;
  }
}
BENCHMARK(BM_BringToFront)->Arg(2)->Arg(8);

void BM_ShadowedWindowOpenClose(benchmark::State& state) {
  ResetWindows();
  platform::ResetVideo();
  for (auto _ : state) WindowCloseShadowed(WindowOpenShadowed(5, 10, 20, 70, 3));
}
BENCHMARK(BM_ShadowedWindowOpenClose);

}  // namespace
}  // namespace solunex::ui
