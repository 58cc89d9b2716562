// Removing a special place without parting the selection from the place it names.
#pragma once

namespace solunex::locations {

// Removes special place index (the later ones move up). When the selected place is a
// special place further down the table, the selection follows it to its new index;
// when it is the removed place itself, the selection falls back to the first usable
// special place, or to the first place of area 0 when there is none, and true is
// returned: the status lines then name another place and want redrawing.
bool RemoveSpecialPlaceKeepingSelection(int index);

}  // namespace solunex::locations
