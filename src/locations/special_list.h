// The "Locations" list of the special places editor: a menu of the special place
// names that stays on the screen while the editor runs and there are places.
#pragma once

namespace solunex::locations {

// Shows the list of the places now in the table (nothing when there are none, or
// when it is already open).
void OpenLocationsList();
void CloseLocationsList();
// Runs the list from its first item: the index chosen, or -1 for Esc (or no list).
int RunLocationsList();

}  // namespace solunex::locations
