#include "printing/printer_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/selection.h"
#include "printing/model_names.h"
#include "printing/printer_choice.h"
#include "ui/level_arrows.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace solunex::printing {
namespace {

constexpr int kModelsPerPage = 22;
constexpr int kLastPage = (kPrinterModelCount - 1) / kModelsPerPage;  // 5
constexpr int kPageStep = 9;  // columns between the left edges of two pages
constexpr int kLeftArrowOffset = 11;  // the left level arrow's column from the page's left edge
constexpr int kMenuStyle = 1;
// Titles and footers framed by the tees B4h and C3h (octal 264 and 303).
constexpr char kModelTitle[] = "\264 'Enter' Keeps 'ESC' Exits \303";
constexpr char kPortTitle[] = "\264Connect to\303";
constexpr char kPortFooter[] = "\264ESC Aborts\303";
constexpr int kPortTop = 4;
constexpr int kPortLeft = 23;
constexpr int kPortItemCount = 10;
constexpr int kPrintFileItem = 9;

// Runs the port menu for a model row; true when a port was chosen and stored.
bool ChoosePort(int modelRow) {
  const core::Selection& selection = core::TheSelection();
  const std::string printFile = PrintFileName(selection.month, selection.day);
  const std::array<const char*, kPortItemCount> items = {
      "LPT1", "LPT2", "LPT3", "-", "COM1", "COM2", "COM3", "COM4", "-", printFile.c_str()};
  const int menu =
      ui::MenuCreate(kPortTop, kPortLeft, kPortTitle, kPortItemCount, items.data(), kMenuStyle);
  if (menu < 0) return false;
  ui::WindowFooter(ui::MenuWindow(menu), kPortFooter);
  const int chosen = ui::MenuRun(menu, 0);
  if (chosen >= 0) {
    SetPrinterModel(modelRow);
    SetOutputPort(items[static_cast<std::size_t>(chosen)]);
  }
  ui::MenuClose(menu);
  return chosen >= 0;
}

// Runs model page p and the pages to its right; true when the whole choice has ended
// (Esc, or a port chosen), false when Left asks for the page before.
bool ModelPage(int page) {
  const int first = page * kModelsPerPage;
  const int count = std::min(kModelsPerPage, kPrinterModelCount - first);
  std::array<const char*, kModelsPerPage> names{};
  for (int k = 0; k < count; ++k)
    names[static_cast<std::size_t>(k)] = GetPrinterModelName(first + k);
  const int menu =
      ui::MenuCreate(0, page * kPageStep, kModelTitle, count, names.data(), kMenuStyle);
  if (menu < 0) return true;
  ui::DrawLevelArrowsAt(menu, page * kPageStep + kLeftArrowOffset, page > 0, page < kLastPage);

  int highlighted = 0;
  bool ended = false;
  for (;;) {
    const int result = ui::MenuRun(menu, -(highlighted + 1));
    highlighted = std::max(0, ui::MenuCurrent(menu));
    if (result == ui::kMenuEscape) {
      ended = true;
      break;
    }
    if (result == ui::kMenuRight) {
      if (page == kLastPage) continue;
      ui::MenuUnhighlight(menu);
      if (ModelPage(page + 1)) {
        ended = true;
        break;
      }
      continue;
    }
    if (result == ui::kMenuLeft) {
      if (page == 0) continue;
      break;
    }
    if (ChoosePort(first + result)) {
      ended = true;
      break;
    }
  }
  ui::MenuClose(menu);
  return ended;
}

}  // namespace

void ChoosePrinter() {
  ModelPage(0);
}

}  // namespace solunex::printing
