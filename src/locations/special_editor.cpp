/*
 * Runs the dialogue that adds and deletes special places while the locations list stays on screen.
 * The list is a snapshot of the table, so each change has to close it and open it again to show
 * the new rows.
 */
#include "locations/special_editor.h"

#include "locations/dialogue.h"
#include "locations/message.h"
#include "locations/special_list.h"
#include "locations/special_places.h"
#include "locations/special_selection.h"
#include "platform/keys.h"
#include "ui/status_hook.h"

namespace solunex::locations {
namespace {

// Takes the list off the screen however the editor ends.
struct ListOnScreen {
  ListOnScreen() { OpenLocationsList(); }
  ~ListOnScreen() { CloseLocationsList(); }
  ListOnScreen(const ListOnScreen&) = delete;
  ListOnScreen& operator=(const ListOnScreen&) = delete;
};

}  // namespace

void DeleteSpecialPlaces() {
  for (;;) {
    const int chosen = RunLocationsList();
    // Leaves the list open on cancel; the guard in EditSpecialPlaces closes it.
    if (chosen < 0) return;
    const bool selectionMoved = RemoveSpecialPlaceKeepingSelection(chosen);
    // Opening does nothing while a list is already up, so the outdated one must be closed before
    // the reopening below.
    CloseLocationsList();
    if (selectionMoved) {
      ui::RedrawStatus();
      UseDialogueColours();
    }
    if (SpecialPlaceCount() == 0) return;
    OpenLocationsList();
    if (UpperCaseKey(ShowMessage("Care to DELETE another? y/N:")) != 'Y') return;
  }
}

void EditSpecialPlaces() {
  UseDialogueColours();
  // Shows nothing while the table is empty; AddSpecialPlaces then opens the list after storing the
  // first place.
  const ListOnScreen list;
  if (SpecialPlaceCount() == 0) {
    if (UpperCaseKey(ShowMessage("Type 'A' to add a fishin hole. Anything else leaves.")) != 'A')
      return;
    AddSpecialPlaces();
  }
  // Also reached when that first addition was cancelled, so the table can still be empty here.
  // Keys other than the ones tested repeat the question.
  for (;;) {
    const int key = UpperCaseKey(ShowMessage("Do you wish to 'A'dd, 'D'elete or 'Q'uit?"));
    if (key == platform::key::kEnter || key == platform::key::kEscape || key == 'Q') return;
    if (key == 'A') {
      if (SpecialPlaceCount() >= kSpecialPlaceCapacity) {
        ShowMessage("Sorry, selections are limited to 21 maximum.");
      } else {
        AddSpecialPlaces();
      }
    } else if (key == 'D') {
      if (SpecialPlaceCount() > 0) {
        DeleteSpecialPlaces();
      } else {
        ShowMessage("Sorry, there are no places to be removed!");
      }
    }
  }
}

}  // namespace solunex::locations
