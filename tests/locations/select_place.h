// Makes a place the selected one, as the picker does: the three indices, then the
// resolve step.
#pragma once

#include <cstdint>

#include "core/selection.h"
#include "locations/resolve.h"

namespace solunex::locations {

inline void SelectPlace(int region, int area, int place) {
  core::Selection& s = core::TheSelection();
  s.regionIndex = static_cast<std::int16_t>(region);
  s.areaIndex = static_cast<std::int16_t>(area);
  s.placeIndex = static_cast<std::int16_t>(place);
  ResolveSelection();
}

}  // namespace solunex::locations
