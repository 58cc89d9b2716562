#include "cli/place_lookup.h"

#include <cctype>

#include "locations/database.h"
#include "locations/resolve.h"
#include "shell/selection.h"

namespace solunex::cli {
namespace {

void Select(int region, int area, int place) {
  shell::Selection& s = shell::TheSelection();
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
  for (int r = 0; r < RegionCount(); ++r)
    for (int a = 0; a < RegionAt(r).areaCount; ++a)
      for (int p = 0; p < AreaAt(r, a).placeCount; ++p)
        if (MatchesListText(text, PlaceAt(r, a, p).name, AreaAt(r, a).name)) {
          Select(r, a, p);
          return true;
        }
  for (int c = 0; c < CoastalAreaCount(); ++c)
    for (int s = 0; s < CoastalAreaAt(c).stationCount; ++s)
      if (MatchesListText(text, StationAt(c, s).name, CoastalAreaAt(c).name)) {
        Select(RegionCount(), c, s);
        return true;
      }
  return false;
}

// "A K O": region, area and place letters as the profile stores them.
bool SelectByLetters(std::string_view text, std::string& error) {
  if (text.size() != 5 || text[1] != ' ' || text[3] != ' ') return false;
  const int region = text[0] - 'A', area = text[2] - 'A', place = text[4] - 'A';
  using namespace locations;
  const bool coastal = region == RegionCount();
  if (region < 0 || region > RegionCount() || area < 0 ||
      area >= (coastal ? CoastalAreaCount() : RegionAt(region).areaCount) || place < 0 ||
      place >= (coastal ? CoastalAreaAt(area).stationCount : AreaAt(region, area).placeCount)) {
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
