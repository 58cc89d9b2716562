/*
 * Lets the user choose a place through three nested menus: region, area, place. Each level keeps
 * its menu open while it calls the next, and the returned exit tells it whether to run again or to
 * close. Only the place level stores the choice in the shared selection and resolves it. The
 * highlighted rows live in one shared record, filled from the selection at the start, so going
 * back and forth finds the rows where they were left.
 */
#include "locations/picker.h"

#include <string>
#include <vector>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/resolve.h"
#include "locations/special_places.h"
#include "ui/level_arrows.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

constexpr int kPickerStyle = 2;

// kLeft returns to the menu one level up; kEscape and kConfirmed close all the levels.
enum class LevelExit { kEscape, kLeft, kConfirmed };

// The automatic flags pick the start code for the first run of the region and area menus. Each is
// cleared before that run, so a return from a deeper level starts from the plain row.
struct Cursors {
  int region = 0;
  int area = 0;
  int place = 0;
  bool regionAutomatic = true;
  bool areaAutomatic = true;
};

Cursors cursors;

int RegionItemCount() {
  return core::RegionCount() + (core::CoastalAreaCount() > 0 ? 1 : 0);
}

// A picker level's menu with its footer and arrows; -1 when it cannot be shown.
int OpenLevel(int left, const char* title, const std::vector<std::string>& items, bool leftLit,
              bool rightLit) {
  // The menu is given pointers into the caller's strings; each caller keeps its items until the
  // menu is closed.
  std::vector<const char*> texts;
  for (const std::string& item : items) texts.push_back(item.c_str());
  const int menu =
      ui::MenuCreate(0, left, title, static_cast<int>(texts.size()), texts.data(), kPickerStyle);
  if (menu >= 0) ui::DrawLevelArrows(menu, leftLit, rightLit);
  return menu;
}

// Where a menu was left highlighted after a run.
int Highlighted(int menu, int result) {
  // A result of 0 or more is an item's row; the negative ones are exit codes, so the row has to be
  // asked of the menu.
  return result >= 0 ? result : ui::MenuCurrent(menu);
}

std::vector<std::string> AreaItems(int region) {
  std::vector<std::string> items;
  if (region == core::RegionCount()) {
    for (int c = 0; c < core::CoastalAreaCount(); ++c)
      items.emplace_back(core::CoastalAreaAt(c).name);
  } else {
    for (int a = 0; a < core::RegionAt(region).areaCount; ++a)
      items.emplace_back(core::AreaAt(region, a).name);
  }
  // Added last, so its row equals the area count, the index that stands for the special places:
  // after 5 areas it is row 5. The leading blank is the character that # replaces.
  std::string special = std::string(" ") + kSpecialAreaName;
  if (SpecialPlaceCount() == 0) special[0] = '#';
  items.push_back(special);
  return items;
}

LevelExit PlaceLevel(int region, int area) {
  const std::vector<std::string> items = AreaItemNames(region, area);
  // With nothing to list, the user goes back to the area menu instead of out of the picker.
  if (items.empty()) return LevelExit::kLeft;
  const int menu = OpenLevel(20, "ENT keeps ESC exits", items, true, false);
  if (menu < 0) return LevelExit::kEscape;
  // The row may come from another area with more places.
  if (cursors.place < 0 || cursors.place >= static_cast<int>(items.size())) cursors.place = 0;
  LevelExit exit = LevelExit::kEscape;
  for (;;) {
    // Rows are passed as -(row + 1), so row 0 becomes -1 and stays distinct from a start of 0.
    const int result = ui::MenuRun(menu, -(cursors.place + 1));
    cursors.place = Highlighted(menu, result);
    // There is no level further right, so the menu runs again on the same row.
    if (result == ui::kMenuRight) continue;
    if (result == ui::kMenuLeft) exit = LevelExit::kLeft;
    if (result >= 0) {
      core::Selection& s = core::TheSelection();
      s.regionIndex = static_cast<std::int16_t>(region);
      s.areaIndex = static_cast<std::int16_t>(area);
      s.placeIndex = static_cast<std::int16_t>(result);
      ResolveSelection();
      exit = LevelExit::kConfirmed;
    }
    break;
  }
  ui::MenuClose(menu);
  return exit;
}

LevelExit AreaLevel(int region) {
  const std::vector<std::string> items = AreaItems(region);
  const int menu = OpenLevel(12, " Select an Area ", items, true, true);
  if (menu < 0) return LevelExit::kEscape;
  // A row kept from another region may not exist here: 6 areas make rows 0 to 6, so row 7 falls
  // back to 0.
  if (!cursors.areaAutomatic && cursors.area >= static_cast<int>(items.size())) cursors.area = 0;
  LevelExit exit;
  for (;;) {
    const int start =
        cursors.areaAutomatic ? ui::kMenuAutomatic + cursors.area : -(cursors.area + 1);
    cursors.areaAutomatic = false;
    const int result = ui::MenuRun(menu, start);
    cursors.area = Highlighted(menu, result);
    if (result == ui::kMenuLeft || result == ui::kMenuEscape) {
      exit = result == ui::kMenuLeft ? LevelExit::kLeft : LevelExit::kEscape;
      break;
    }
    // Reached by a chosen item and by the right arrow alike, so the row comes from the cursor, not
    // from the result, which may be a code.
    exit = PlaceLevel(region, cursors.area);
    if (exit != LevelExit::kLeft) break;
  }
  ui::MenuClose(menu);
  return exit;
}

void RegionLevel() {
  std::vector<std::string> items;
  for (int r = 0; r < core::RegionCount(); ++r) items.emplace_back(core::RegionAt(r).name);
  // Its row equals the region count, the index that marks the coastal region.
  if (core::CoastalAreaCount() > 0) items.emplace_back("Coastal Area");
  const int menu = OpenLevel(4, " Select a Region ", items, false, true);
  if (menu < 0) return;
  for (;;) {
    const int start =
        cursors.regionAutomatic ? ui::kMenuAutomatic + cursors.region : -(cursors.region + 1);
    cursors.regionAutomatic = false;
    const int result = ui::MenuRun(menu, start);
    cursors.region = Highlighted(menu, result);
    if (result == ui::kMenuEscape) break;
    if (result == ui::kMenuLeft) continue;
    if (AreaLevel(cursors.region) != LevelExit::kLeft) break;
  }
  ui::MenuClose(menu);
}

}  // namespace

void PickLocation() {
  core::Selection& s = core::TheSelection();
  // A coastal index without coastal areas has no row in the region menu, so it falls back to 0.
  if (s.regionIndex < 0 || s.regionIndex >= RegionItemCount()) s.regionIndex = 0;
  cursors = Cursors{s.regionIndex, s.areaIndex, s.placeIndex, true, true};
  RegionLevel();
  ui::RedrawStatus();
}

}  // namespace solunex::locations
