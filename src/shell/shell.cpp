/*
 * Runs the program from taking over the text screen to giving it back. RunShell calls StartUp,
 * MainLoop and Exit in that order, and the three share one file-level state. Whatever should end
 * the run is recorded in its exitCode, which stops the menu loop. Exit then restores the screen,
 * saves the profile where that is allowed and turns the recorded state into the outcome for the
 * caller.
 */
#include "shell/shell.h"

#include <cstdio>

#include "calendar/date_dialog.h"
#include "calendar/today.h"
#include "chart/chart.h"
#include "core/selection.h"
#include "locations/name_search.h"
#include "locations/picker.h"
#include "locations/place_of_selection.h"
#include "locations/profile.h"
#include "locations/special_editor.h"
#include "platform/frontend.h"
#include "printing/print_chart.h"
#include "printing/printer_menu.h"
#include "printing/printer_status.h"
#include "shell/colours.h"
#include "shell/main_menu.h"
#include "shell/status.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::shell {
namespace {

constexpr int kMouseConditionMask = 0x55;
constexpr int kMenuTop = 7;
constexpr int kMenuLeft = 18;
constexpr int kDoubleLineStyle = 3;
const char* const kProfileFailure = "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n";
const char* const kProfileWriteFailure = "Sorry, couldn't write the file named \"USERPRO.FIL\"!\n";

// The chart's pause before the text screen comes back.
constexpr int kAfterChartPause = 500;

// Reasons for leaving the loop, not process statuses: Exit gives status 1 for both
// kProfileUnwritable and kGraphicsFailed, while kQuitChosen by itself leaves it 0.
enum ExitCode { kRunning = 0, kQuitChosen = 1, kProfileUnwritable = 2, kGraphicsFailed = 3 };

struct ShellState {
  ui::CellBuffer savedScreen;
  ui::CursorPosition savedCursor{};
  int mainMenu = -1;
  locations::ProfileAccess profileAccess = locations::ProfileAccess::kWritable;
  int lastChosen = kStartUpLastChosen;
  int exitCode = kRunning;
  std::string printerLine;
  std::string graphicsFailure;  // the chart's message when graphics could not be used
};

ShellState state;

void StartUp() {
  // A fresh state clears the exit code and messages of an earlier run in the same process.
  state = ShellState{};
  ui::ResetWindows();
  ui::ResetMenus();
  ui::ResetScreenState();

  // Cursor and screen are read before anything is drawn, because Exit puts back exactly these
  // copies.
  state.savedCursor = ui::ReadCursor();
  ui::HideCursor();
  state.savedScreen = ui::SaveScreen();

  ui::MouseInit(kMouseConditionMask);

  ui::SetTextAttribute(kDesktopAttribute);
  ui::ClearScreen(kDesktopAttribute);
  ui::DrawBox(0, 0, 24, 79, kDoubleLineStyle);

  state.profileAccess = locations::LoadProfile();
  ShowPrinterLine(state.printerLine);

  MainMenuColours();
  state.mainMenu = ui::MenuCreate(kMenuTop, kMenuLeft, MainMenuTitle, kMainMenuItemCount,
                                  MainMenuItems.data(), kDoubleLineStyle);

  // The profile is written whole at exit; a run that could not write it does not start.
  if (state.profileAccess == locations::ProfileAccess::kNotWritable)
    state.exitCode = kProfileUnwritable;

  calendar::SetToday();
  ui::SetStatusPainter(&ShowStatus);
  ShowStatus();
}

// The chart, with the text screen saved around it. A user break in the chart resumes
// here (ChartRecoveryPoint) and ends the same way as leaving it.
void ShowChartItem() {
  const ui::CellBuffer textScreen = ui::SaveScreen();
  try {
    const core::Selection& selection = core::TheSelection();
    chart::ShowChart(locations::PlaceOfSelection(selection), locations::DateOfSelection(selection),
                     {&printing::PrinterStatusMessage, &printing::PrintChart});
  } catch (const chart::ChartBreak&) {
    // The chart has closed graphics; the main menu comes back as after leaving it.
  } catch (const chart::GraphicsFailure& failure) {
    // The message is kept for Exit to hand over; the exit code stops MainLoop once this choice
    // returns.
    state.graphicsFailure = failure.message;
    state.exitCode = kGraphicsFailed;
  }
  // Both handlers above fall through to here, so the text screen also comes back after a break or
  // a graphics failure. An exception of another type skips these lines and leaves the restoring to
  // Exit.
  platform::PauseMilliseconds(kAfterChartPause);
  ui::RestoreScreen(textScreen);
}

void RunChoice(int choice) {
  switch (choice) {
    case kPickLocation:
      locations::PickLocation();
      break;
    case kShowChart:
      ShowChartItem();
      break;
    case kSetDate:
      calendar::SetDate();
      // The printer banner is painted again after the dialog, and state.printerLine takes the text
      // shown.
      ShowPrinterLine(state.printerLine);
      break;
    case kChoosePrinter:
      printing::ChoosePrinter();
      ShowPrinterLine(state.printerLine);
      break;
    case kSearchByName:
      locations::SearchByName();
      MainMenuColours();
      break;
    case kEditSpecialPlaces:
      locations::EditSpecialPlaces();
      MainMenuColours();
      break;
    case kReadInformation:
      ShowInformation();
      break;
    case kQuit:
      state.exitCode = kQuitChosen;
      break;
    default:
      break;
  }
}

// Each pass picks the highlight from the item chosen before. The start-up value 3 highlights item
// 2, the chart; after the chart the highlight moves to item 0, then to 1, then back to 2.
void MainLoop() {
  while (state.exitCode == kRunning) {
    const int highlight = NextHighlight(state.lastChosen);
    const int choice = ui::MenuRun(state.mainMenu, highlight);
    // A negative choice leaves exitCode at kRunning, which Exit handles just as it does
    // kQuitChosen.
    if (choice < 0) break;
    RunChoice(choice);
    state.lastChosen = choice;
  }
}

ShellOutcome Exit() {
  ui::MouseInit(0);
  ui::MouseSetRatio(8, 16);
  // mainMenu stays -1 until StartUp has created the menu.
  if (state.mainMenu >= 0) ui::MenuClose(state.mainMenu);
  ui::RestoreScreen(state.savedScreen);
  ui::RestoreCursor(state.savedCursor);
  ui::ShowCursor();
  ui::ResetWindows();
  ui::ResetMenus();
  ui::SetStatusPainter(nullptr);

  ShellOutcome outcome;
  if (state.exitCode == kGraphicsFailed) {
    outcome.exitStatus = 1;
    outcome.message = state.graphicsFailure;
  }
  // Returns before SaveProfile, so a profile found unwritable at start-up is not written here.
  if (state.exitCode == kProfileUnwritable) {
    outcome.exitStatus = 1;
    outcome.message = kProfileFailure;
    return outcome;
  }
  // The notice is appended, so it follows a graphics failure's message instead of replacing it.
  if (state.profileAccess != locations::ProfileAccess::kWritable) {
    outcome.message += locations::ProfileNotice(state.profileAccess);
  } else if (!locations::SaveProfile()) {
    outcome.exitStatus = 1;
    outcome.message = kProfileWriteFailure;
  }
  return outcome;
}

}  // namespace

void MainMenuColours() {
  ui::MenuColours(kMenuItemAttribute, kMenuFrameAttribute, kMenuHighlightAttribute);
}

ShellOutcome RunShell() {
  StartUp();
  platform::QuitRequest ending;
  try {
    MainLoop();
  } catch (const platform::QuitRequest& request) {
    // Ends as Quit does: the exit below restores the screen and writes the profile.
    ending = request;
  }
  // Reached after a normal end of the loop and after a QuitRequest alike, so both restore the
  // screen and go through the profile handling.
  ShellOutcome outcome = Exit();
  if (!ending.screenLost.empty()) {
    outcome.exitStatus = 1;
    outcome.error = ending.screenLost;
  }
  // Comes last so that a signal's status replaces any earlier one: signal 2 gives 130.
  if (ending.signal != 0) outcome.exitStatus = 128 + ending.signal;
  return outcome;
}

}  // namespace solunex::shell
