/*
 * Words a tide station's note for the text and JSON outputs, and the name or refusal used when the
 * nearest station is considered. The JSON embeds the text line, so the two cannot differ in
 * wording. Distances in text pass through Kilometres, which fixes them at one decimal.
 */
#include "output/tide_station_note.h"

#include <cmath>
#include <cstdio>

#include "output/message_text.h"

namespace solunex::output {
namespace {

std::string Kilometres(double kilometres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f km", kilometres);
  return text;
}

}  // namespace

std::string NameWithNearestTide(std::string_view name, std::string_view station,
                                double kilometres) {
  // Without a comma find gives npos, and substr then keeps the whole station name.
  return std::string(name) + " (tide of " + std::string(station.substr(0, station.find(','))) +
         ", " + Kilometres(kilometres) + ")";
}

std::string NoStationNearMessage(std::string_view station, double kilometres) {
  return "no height station within " + std::to_string(static_cast<int>(kNearestTideKilometres)) +
         " km; the nearest is " + QuotedForMessage(station) + ", " + Kilometres(kilometres) +
         " away";
}

std::string TideStationLine(const TideStationNote& note) {
  std::string line = "Tide of " + note.name;
  std::string source = note.id.empty() ? "" : "NOAA " + note.id;
  // The separator appears only after an id; a reference alone gives "(subordinate to REF)".
  if (!note.reference.empty())
    source += (source.empty() ? "" : "; ") + ("subordinate to " + note.reference);
  if (!source.empty()) line += " (" + source + ")";
  if (note.distanceKm) line += ", " + Kilometres(*note.distanceKm) + " away";
  return line + ": feet above " + (note.datum.empty() ? "the station's datum" : note.datum);
}

nlohmann::ordered_json TideStationJson(const TideStationNote& note) {
  nlohmann::ordered_json station;
  station["name"] = note.name;
  if (!note.id.empty()) station["id"] = note.id;
  // Written even when empty, whereas the line then says "the station's datum".
  station["datum"] = note.datum;
  if (!note.reference.empty()) station["reference"] = note.reference;
  // Rounds as a number, not text: 4.26 becomes 42.6, then 43, then 4.3.
  if (note.distanceKm) station["distanceKm"] = std::round(*note.distanceKm * 10.0) / 10.0;
  station["line"] = TideStationLine(note);
  return station;
}

}  // namespace solunex::output
