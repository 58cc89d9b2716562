/*
 * Paints the text around the main menu from the current selection, state and printer choice.
 * ShowStatus and ShowPrinterLine format strings and pass them to ShowBanner, which blanks three
 * rows before drawing, so a shorter text leaves nothing of a longer one. ShowInformation instead
 * opens a window over the desktop and holds it until a key is read.
 */
#include "shell/status.h"

#include <cstdio>

#include "core/location_database.h"
#include "core/selection.h"
#include "core/year_tables.h"
#include "printing/model_names.h"
#include "printing/printer_choice.h"
#include "shell/colours.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::shell {
namespace {

constexpr int kPlaceRow = 2;
constexpr int kAreaRow = 5;
constexpr int kPrinterRow = 19;
constexpr int kLocationRow = 22;
// Keeps the top banner inside the border: 31 characters with a nine-letter month, two-digit day
// and four-digit year make 75, and ShowBanner has room for 76.
constexpr std::size_t kLongestPlaceName = 31;

const char* const kInformationLines[] = {
    "                   Welcome to Solunex Prediction\n",
    " program finds and graphically displays astronomic data needed to predict\n",
    " optimum wildlife activity times. Location, month and day can be changed.\n",
    "       See the accompanying READ.ME file for more operating details.\n",
    " Areas under the lower curve indicate predicted game activity. Higher is\n",
    " better. The predictions account for MOONRISE, SUNRISE, TIDEFLOW, MOONSET,\n",
    " MOONPHASE, MOON_TRANSIT, EARTH-MOON_DISTANCE, SEASON, SUNSET and TIDE_EBB.\n",
    " The prediction curve is then mathematically smoothed. ESC, Enter, Arrows,\n",
    " Keys, and SpaceBar perform as expected. Typing a 'P', while viewing the\n",
    " graphics display, will format the display for the printer and send it to\n",
    " the selected output. A 'T' toggles the display. Each state has a version.\n",
};

void WriteWithAttribute(int row, int column, std::string_view text, int attribute) {
  ui::SetCursor(row, column);
  ui::WriteString(text, attribute);
}

}  // namespace

void ShowBanner(std::string_view text, int row) {
  for (int r = row - 1; r <= row + 1; ++r) {
    // Starting at column 1 and writing 78 cells spares the desktop's border in columns 0 and 79.
    ui::SetCursor(r, 1);
    ui::WriteCells(' ', kDesktopAttribute, 78);
  }
  ui::SetTextAttribute(kDesktopAttribute);
  const int n = static_cast<int>(text.size());
  // The box hugs the text for odd and even lengths: 21 characters start at column 29 and end at
  // 49, with the sides at 28 and 50.
  ui::DrawBox(row - 1, (80 - n) / 2 - 1, row + 1, (n + 80) / 2, 2);
  WriteWithAttribute(row, (80 - n) / 2, text, ui::kAccentAttribute);
}

void ShowStatus() {
  const core::Selection& selection = core::TheSelection();
  std::string place = ui::PlaceDisplayName(selection.placeName);
  if (place.size() > kLongestPlaceName) place.resize(kLongestPlaceName);

  char text[160];
  std::snprintf(text, sizeof text, " \x10 Predictions for %s on %s %d, %d \x11 ", place.c_str(),
                core::MonthNames[selection.month], selection.day, selection.year);
  ShowBanner(text, kPlaceRow);
  std::snprintf(text, sizeof text, " %s, %s ", selection.areaName, core::StateName());
  ShowBanner(text, kAreaRow);
  // Latitude and longitude are packed as degrees x 100 + minutes, so 4130 shows as 41 degrees 30'.
  std::snprintf(text, sizeof text, " Located %d\xF8%02d' N, %d\xF8%02d' W; Time Zone %d ",
                selection.latitude / 100, selection.latitude % 100, selection.longitude / 100,
                selection.longitude % 100, selection.timeZone);
  ShowBanner(text, kLocationRow);

  // These marks must follow the location banner, whose clearing of rows 21 to 23 would wipe them.
  WriteWithAttribute(22, 2, "Version:", kDesktopAttribute);
  WriteWithAttribute(22, 70, "Release:", kDesktopAttribute);
  WriteWithAttribute(23, 2, core::StateName(), kDesktopBrightAttribute);
  WriteWithAttribute(23, 72, "'H'", kDesktopBrightAttribute);
}

void ShowPrinterLine(std::string& buffer) {
  // Padding left around the model name would widen the box and push the text off centre.
  const std::string model = ui::TrimText(printing::GetPrinterModelName(printing::PrinterModel()));
  buffer =
      " \x10 Printer output styled for " + model + " \xAF " + printing::OutputPort() + " \x11 ";
  ShowBanner(buffer, kPrinterRow);
}

void ShowInformation() {
  ui::SetTextAttribute(kDesktopBrightAttribute);
  const int window = ui::WindowOpen(1, 1, 23, 78, 1);
  // Without a window there is nothing to dismiss, so no key is waited for.
  if (window < 0) return;
  for (const char* line : kInformationLines) ui::WindowWrite(window, line);
  ui::WindowFooter(window, "<<< Strike a key when ready to proceed >>>");
  ui::ReadKey(false);
  ui::WindowClose(window);
}

}  // namespace solunex::shell
