// The location picker: three cascaded menus (region, area, place), opened already
// walked down to the current selection.
#pragma once

namespace solunex::locations {

// Runs the picker; a confirmed place is stored in the selection and resolved. The
// status lines are redrawn on return either way.
void PickLocation();

}  // namespace solunex::locations
