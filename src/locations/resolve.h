// What the three location indices name, and the step that copies the named row's
// fields into the selection.
#pragma once

#include <string>
#include <vector>

namespace solunex::locations {

enum class PlaceKind { kCoastalStation, kSpecialPlace, kInlandPlace };

// By region index R and area index A: the coastal region is R = region count, and an
// area index equal to the open region's area count selects the special places.
PlaceKind KindOf(int region, int area);

// The item names of an area, in order: its stations, the special places, or its places.
std::vector<std::string> AreaItemNames(int region, int area);

// The first item of an area, from start on and wrapping to the beginning, that a menu
// can offer (not empty, not marked "#" disabled or "-" separator); -1 when none is.
int FirstUsableItem(int region, int area, int start);

// Fills the selection's name, coordinates, time zone and (for coastal stations) tide
// fields from its indices, which the caller has validated.
void ResolveSelection();

// The area name shown for the special places.
extern const char* const kSpecialAreaName;

}  // namespace solunex::locations
