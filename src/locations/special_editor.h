// The special places editor: the user adds places of their own (at most 21), by name
// and either typed coordinates or miles from the selected place, and removes them.
// The table is saved with the profile at exit.
#pragma once

namespace solunex::locations {

// The editor's dialogue, run from the main menu.
void EditSpecialPlaces();
// Adds places until the user stops, a step is cancelled or the table is full.
void AddSpecialPlaces();
// Removes places picked from the locations list until the user stops.
void DeleteSpecialPlaces();

}  // namespace solunex::locations
