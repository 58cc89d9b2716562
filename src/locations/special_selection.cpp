/*
 * Removes a special place and then repairs the selection, which refers to places by index, so that
 * it does not slip to a neighbour.
 */
#include "locations/special_selection.h"

#include "core/selection.h"
#include "locations/resolve.h"
#include "locations/special_places.h"

namespace solunex::locations {
namespace {

// The profile loader's rule for a special place index that no longer exists.
void FallBack(core::Selection& s) {
  const int usable = FirstUsableItem(s.regionIndex, s.areaIndex, 0);
  s.placeIndex = static_cast<std::int16_t>(usable < 0 ? 0 : usable);
  if (usable < 0) s.areaIndex = 0;
}

}  // namespace

bool RemoveSpecialPlaceKeepingSelection(int index) {
  if (index < 0 || index >= SpecialPlaceCount()) return false;
  core::Selection& s = core::TheSelection();
  // Asked before the removal, while the selection's indices still match the table.
  const bool specialSelected = KindOf(s.regionIndex, s.areaIndex) == PlaceKind::kSpecialPlace;
  RemoveSpecialPlace(index);
  if (!specialSelected || s.placeIndex < index) return false;
  const bool removed = s.placeIndex == index;
  if (removed) {
    FallBack(s);
  } else {
    // Removing index 2 turns a selected 5 into 4.
    --s.placeIndex;
  }
  ResolveSelection();
  return removed;
}

}  // namespace solunex::locations
