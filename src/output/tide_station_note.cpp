#include "output/tide_station_note.h"

#include <cstdio>

namespace solunex::output {

std::string TideStationLine(const TideStationNote& note) {
  std::string line = "Tide of " + note.name;
  std::string source = note.id.empty() ? "" : "NOAA " + note.id;
  if (!note.reference.empty()) source += (source.empty() ? "" : "; ") + ("subordinate to " + note.reference);
  if (!source.empty()) line += " (" + source + ")";
  if (note.distanceKm) {
    char distance[32];
    std::snprintf(distance, sizeof distance, ", %.1f km away", *note.distanceKm);
    line += distance;
  }
  return line + ": feet above " + (note.datum.empty() ? "the station's datum" : note.datum);
}

}  // namespace solunex::output
