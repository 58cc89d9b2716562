#include "cli/place_lookup.h"

#include <cctype>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/resolve.h"

namespace solunex::cli {
namespace {

void Select(int region, int area, int place) {
  core::Selection& s = core::TheSelection();
  s.regionIndex = static_cast<std::int16_t>(region);
  s.areaIndex = static_cast<std::int16_t>(area);
  s.placeIndex = static_cast<std::int16_t>(place);
  locations::ResolveSelection();
}

bool MatchesListText(std::string_view text, const char* place, const char* area) {
  const std::string listed = std::string(place) + ", " + area;
  return text == listed;
}

bool SelectByListText(std::string_view text) {
  using namespace locations;
  for (int r = 0; r < core::RegionCount(); ++r)
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a)
      for (int p = 0; p < core::AreaAt(r, a).placeCount; ++p)
        if (MatchesListText(text, core::PlaceAt(r, a, p).name, core::AreaAt(r, a).name)) {
          Select(r, a, p);
          return true;
        }
  for (int c = 0; c < core::CoastalAreaCount(); ++c)
    for (int s = 0; s < core::CoastalAreaAt(c).stationCount; ++s)
      if (MatchesListText(text, core::StationAt(c, s).name, core::CoastalAreaAt(c).name)) {
        Select(core::RegionCount(), c, s);
        return true;
      }
  return false;
}

// "A K O": region, area and place letters as the profile stores them.
bool SelectByLetters(std::string_view text, std::string& error) {
  if (text.size() != 5 || text[1] != ' ' || text[3] != ' ') return false;
  const int region = text[0] - 'A', area = text[2] - 'A', place = text[4] - 'A';
  using namespace locations;
  const bool coastal = region == core::RegionCount();
  if (region < 0 || region > core::RegionCount() || area < 0 ||
      area >= (coastal ? core::CoastalAreaCount() : core::RegionAt(region).areaCount) ||
      place < 0 ||
      place >= (coastal ? core::CoastalAreaAt(area).stationCount
                        : core::AreaAt(region, area).placeCount)) {
    error = "no built-in place has the letters '" + std::string(text) + "'";
    return true;
  }
  Select(region, area, place);
  return true;
}

}  // namespace

bool SelectPlace(std::string_view text, std::string& error) {
  error.clear();
  if (SelectByLetters(text, error)) return error.empty();
  if (SelectByListText(text)) return true;
  error = "unknown place '" + std::string(text) +
          "' (name it as the name search lists it, e.g. \"Hartford, Hartford F-H\")";
  return false;
}

}  // namespace solunex::cli
