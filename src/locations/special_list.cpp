/*
 * Keeps at most one menu of the special places' names, its handle shared by the three functions
 * through listMenu. Rows follow table order, so a chosen row serves as the table index to delete.
 */
#include "locations/special_list.h"

#include <string>
#include <vector>

#include "locations/special_places.h"
#include "ui/menu.h"

namespace solunex::locations {
namespace {

constexpr int kTop = 1;
constexpr int kLeft = 20;
constexpr int kDoubleHorizontals = 2;

// Negative while no list is open, which makes closing twice harmless.
int listMenu = -1;

}  // namespace

void OpenLocationsList() {
  if (listMenu >= 0 || SpecialPlaceCount() == 0) return;
  std::vector<const char*> names;
  for (int i = 0; i < SpecialPlaceCount(); ++i) names.push_back(SpecialPlaceAt(i).name);
  listMenu = ui::MenuCreate(kTop, kLeft, "Locations", static_cast<int>(names.size()), names.data(),
                            kDoubleHorizontals);
}

void CloseLocationsList() {
  if (listMenu < 0) return;
  ui::MenuClose(listMenu);
  listMenu = -1;
}

int RunLocationsList() {
  return listMenu < 0 ? ui::kMenuEscape : ui::MenuRun(listMenu, 0);
}

}  // namespace solunex::locations
