#include "locations/picker.h"

#include <string>
#include <vector>

#include "locations/database.h"
#include "locations/resolve.h"
#include "locations/special_places.h"
#include "shell/selection.h"
#include "shell/status.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

constexpr int kPickerStyle = 2;
constexpr int kLitArrow = 0xEE;   // blinking yellow on brown
constexpr int kDimArrow = 0x6F;   // white on brown
constexpr int kLeftArrow = 27;
constexpr int kRightArrow = 26;
constexpr int kAutomatic = 25;
constexpr int kEscape = -1;
constexpr int kRight = -2;
constexpr int kLeft = -3;

enum class LevelExit { kEscape, kLeft, kConfirmed };

struct Cursors {
  int region = 0;
  int area = 0;
  int place = 0;
  bool regionAutomatic = true;
  bool areaAutomatic = true;
};

Cursors cursors;

int RegionItemCount() { return RegionCount() + (CoastalAreaCount() > 0 ? 1 : 0); }

int MenuWidth(const std::vector<std::string>& items) {
  std::size_t longest = 0;
  for (const std::string& item : items) longest = std::max(longest, item.size());
  return std::max(20, static_cast<int>(longest) + 5);
}

// A picker level's menu with its footer and arrows; -1 when it cannot be shown.
int OpenLevel(int left, const char* title, const std::vector<std::string>& items, bool leftLit,
              bool rightLit) {
  std::vector<const char*> texts;
  for (const std::string& item : items) texts.push_back(item.c_str());
  const int menu = ui::MenuCreate(0, left, title, static_cast<int>(texts.size()), texts.data(),
                                  kPickerStyle);
  if (menu >= 0)
    DrawLevelArrows(menu, left, MenuWidth(items), static_cast<int>(items.size()), leftLit,
                    rightLit);
  return menu;
}

// Where a menu was left highlighted after a run.
int Highlighted(int menu, int result) { return result >= 0 ? result : ui::MenuCurrent(menu); }

std::vector<std::string> AreaItems(int region) {
  std::vector<std::string> items;
  if (region == RegionCount()) {
    for (int c = 0; c < CoastalAreaCount(); ++c) items.emplace_back(CoastalAreaAt(c).name);
  } else {
    for (int a = 0; a < RegionAt(region).areaCount; ++a) items.emplace_back(AreaAt(region, a).name);
  }
  std::string special = std::string(" ") + kSpecialAreaName;
  if (SpecialPlaceCount() == 0) special[0] = '#';
  items.push_back(special);
  return items;
}

LevelExit PlaceLevel(int region, int area) {
  const std::vector<std::string> items = AreaItemNames(region, area);
  if (items.empty()) return LevelExit::kLeft;
  const int menu = OpenLevel(20, "ENT keeps ESC exits", items, true, false);
  if (menu < 0) return LevelExit::kEscape;
  if (cursors.place < 0 || cursors.place >= static_cast<int>(items.size())) cursors.place = 0;
  LevelExit exit = LevelExit::kEscape;
  for (;;) {
    const int result = ui::MenuRun(menu, -(cursors.place + 1));
    cursors.place = Highlighted(menu, result);
    if (result == kRight) continue;
    if (result == kLeft) exit = LevelExit::kLeft;
    if (result >= 0) {
      shell::Selection& s = shell::TheSelection();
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
  if (!cursors.areaAutomatic && cursors.area >= static_cast<int>(items.size())) cursors.area = 0;
  LevelExit exit;
  for (;;) {
    const int start = cursors.areaAutomatic ? kAutomatic + cursors.area : -(cursors.area + 1);
    cursors.areaAutomatic = false;
    const int result = ui::MenuRun(menu, start);
    cursors.area = Highlighted(menu, result);
    if (result == kLeft || result == kEscape) {
      exit = result == kLeft ? LevelExit::kLeft : LevelExit::kEscape;
      break;
    }
    exit = PlaceLevel(region, cursors.area);
    if (exit != LevelExit::kLeft) break;
  }
  ui::MenuClose(menu);
  return exit;
}

void RegionLevel() {
  std::vector<std::string> items;
  for (int r = 0; r < RegionCount(); ++r) items.emplace_back(RegionAt(r).name);
  if (CoastalAreaCount() > 0) items.emplace_back("Coastal Area");
  const int menu = OpenLevel(4, " Select a Region ", items, false, true);
  if (menu < 0) return;
  for (;;) {
    const int start =
        cursors.regionAutomatic ? kAutomatic + cursors.region : -(cursors.region + 1);
    cursors.regionAutomatic = false;
    const int result = ui::MenuRun(menu, start);
    cursors.region = Highlighted(menu, result);
    if (result == kEscape) break;
    if (result == kLeft) continue;
    if (AreaLevel(cursors.region) != LevelExit::kLeft) break;
  }
  ui::MenuClose(menu);
}

}  // namespace

void DrawLevelArrows(int menu, int left, int innerWidth, int itemCount, bool leftLit,
                     bool rightLit) {
  ui::WindowFooter(ui::MenuWindow(menu), "   More   ", 0);
  const int column = left + (innerWidth - 5) / 2;
  ui::SetCursor(itemCount + 1, column);
  ui::WriteCell(kLeftArrow, leftLit ? kLitArrow : kDimArrow);
  ui::SetCursor(itemCount + 1, column + 7);
  ui::WriteCell(kRightArrow, rightLit ? kLitArrow : kDimArrow);
}

void PickLocation() {
  shell::Selection& s = shell::TheSelection();
  if (s.regionIndex < 0 || s.regionIndex >= RegionItemCount()) s.regionIndex = 0;
  cursors = Cursors{s.regionIndex, s.areaIndex, s.placeIndex, true, true};
  RegionLevel();
  shell::ShowStatus();
}

}  // namespace solunex::locations
