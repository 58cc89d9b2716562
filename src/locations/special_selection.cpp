#include "locations/special_selection.h"

#include <string>
#include <vector>

#include "locations/resolve.h"
#include "locations/special_places.h"
#include "shell/selection.h"

namespace solunex::locations {
namespace {

// An entry a menu could not offer: empty, or marked disabled or as a separator.
bool Usable(const std::string& name) {
  return !name.empty() && name[0] != '#' && name[0] != '-';
}

// The profile loader's rule for a special place index that no longer exists.
void FallBack(shell::Selection& s) {
  const std::vector<std::string> names = AreaItemNames(s.regionIndex, s.areaIndex);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (Usable(names[i])) {
      s.placeIndex = static_cast<std::int16_t>(i);
      return;
    }
  }
  s.areaIndex = 0;
  s.placeIndex = 0;
}

}  // namespace

bool RemoveSpecialPlaceKeepingSelection(int index) {
  if (index < 0 || index >= SpecialPlaceCount()) return false;
  shell::Selection& s = shell::TheSelection();
  const bool specialSelected = KindOf(s.regionIndex, s.areaIndex) == PlaceKind::kSpecialPlace;
  RemoveSpecialPlace(index);
  if (!specialSelected || s.placeIndex < index) return false;
  const bool removed = s.placeIndex == index;
  if (removed) {
    FallBack(s);
  } else {
    --s.placeIndex;
  }
  ResolveSelection();
  return removed;
}

}  // namespace solunex::locations
