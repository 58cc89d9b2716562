#include "cli/places_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/standard_output.h"
#include "locations/place_search.h"
#include "locations/profile.h"
#include "output/message_text.h"
#include "predict/place.h"

namespace solunex::cli {
namespace {

constexpr int kNoMatch = 1;
constexpr int kUsageError = 2;

using locations::MatchRule;
using locations::PlaceEntry;
using locations::PlaceMatch;

struct Position {
  double latitude;
  double longitude;
};

// One decimal number in the whole text, finite.
std::optional<double> DecimalOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "LAT,LON": latitude -90 to 90, longitude -180 to 180, in decimal degrees.
std::optional<Position> PositionOf(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = DecimalOf(text.substr(0, comma));
  const std::optional<double> longitude = DecimalOf(text.substr(comma + 1));
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
    return std::nullopt;
  return Position{*latitude, *longitude};
}

const char* SourceName(locations::PlaceSource source) {
  switch (source) {
    case locations::PlaceSource::kInlandPlace: return "inland place";
    case locations::PlaceSource::kTideStation: return "tide station";
    case locations::PlaceSource::kSpecialPlace: return "special place";
  }
  return "";
}

const char* RuleName(MatchRule rule) {
  switch (rule) {
    case MatchRule::kWholeName: return "whole name";
    case MatchRule::kWordStarts: return "word starts";
    case MatchRule::kInsideWords: return "inside words";
    case MatchRule::kSoundsLike: return "sounds like";
    case MatchRule::kWordSoundsLike: return "word sounds like";
    case MatchRule::kAll: return "all";
  }
  return "";
}

// "41°23' N" or "71°58' W": whole degrees and minutes, the hemisphere by the sign.
std::string Coordinate(double degrees, char positive, char negative, int width) {
  const int packed = std::abs(predict::PackedOfDegrees(degrees));
  char text[32];
  std::snprintf(text, sizeof text, "%*d\u00B0%02d' %c", width, packed / 100, packed % 100,
                degrees < 0 ? negative : positive);
  return text;
}

// The places searched: the built-in ones and the profile's special places.
std::vector<PlaceEntry> SearchedPlaces() {
  locations::LoadSpecialPlaces();
  return locations::ChoosablePlaces();
}

std::string TextListing(const std::vector<PlaceMatch>& matches,
                        const std::vector<double>& distances) {
  std::string text;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PlaceEntry& place = *matches[i].entry;
    if (!distances.empty()) {
      char distance[32];
      std::snprintf(distance, sizeof distance, "%8.1f km  ", distances[i]);
      text += distance;
    }
    text += Coordinate(place.latitude, 'N', 'S', 2) + "  " +
            Coordinate(place.longitude, 'E', 'W', 3) + "  " +
            output::EscapedForMessage(place.name) + ", " + place.areaName + "\n";
  }
  return text;
}

std::string JsonListing(const PlacesOptions& options, const std::optional<Position>& near,
                        const std::vector<PlaceMatch>& matches,
                        const std::vector<double>& distances) {
  nlohmann::json document;
  document["text"] = options.text;
  document["near"] = near ? nlohmann::json{{"latitude", near->latitude},
                                           {"longitude", near->longitude}}
                          : nlohmann::json(nullptr);
  document["places"] = nlohmann::json::array();
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PlaceEntry& place = *matches[i].entry;
    nlohmann::json entry = {{"name", place.name},
                            {"area", place.areaName},
                            {"place", place.name + ", " + place.areaName},
                            {"source", SourceName(place.source)},
                            {"match", RuleName(matches[i].rule)},
                            {"latitude", place.latitude},
                            {"longitude", place.longitude}};
    if (!distances.empty()) entry["distanceKm"] = distances[i];
    document["places"].push_back(entry);
  }
  // A name from the profile that is no valid UTF-8 keeps its place, its bad bytes replaced.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

PlacesListing ListPlaces(const PlacesOptions& options) {
  PlacesListing listing;
  if (options.stations) {
    listing.error = "--stations: the published tide stations are not available yet";
    return listing;
  }
  std::optional<Position> near;
  if (options.near) {
    near = PositionOf(*options.near);
    if (!near) {
      listing.error = "--near: expected LAT,LON in decimal degrees (north and east positive, "
                      "latitude -90 to 90, longitude -180 to 180), got " +
                      output::QuotedForMessage(*options.near);
      return listing;
    }
  }
  const std::vector<PlaceEntry> places = SearchedPlaces();
  std::vector<PlaceMatch> matches = locations::MatchPlaces(options.text, places);
  std::vector<double> distances;
  if (near) {
    const auto distance = [&](const PlaceMatch& m) {
      return locations::GreatCircleKilometres(near->latitude, near->longitude,
                                              m.entry->latitude, m.entry->longitude);
    };
    std::stable_sort(matches.begin(), matches.end(), [&](const PlaceMatch& a, const PlaceMatch& b) {
      return distance(a) < distance(b);
    });
    for (const PlaceMatch& m : matches) distances.push_back(distance(m));
  }
  listing.ok = true;
  listing.matched = !matches.empty();
  if (listing.matched && (matches.front().rule == MatchRule::kSoundsLike ||
                          matches.front().rule == MatchRule::kWordSoundsLike))
    listing.note = "no name holds " + output::QuotedForMessage(options.text) +
                   "; these sound like it";
  listing.document = options.json ? JsonListing(options, near, matches, distances)
                                  : TextListing(matches, distances);
  return listing;
}

int RunPlacesCommand(const PlacesOptions& options) {
  const PlacesListing listing = ListPlaces(options);
  if (!listing.ok) {
    std::fprintf(stderr, "solunex places: %s\n", listing.error.c_str());
    return kUsageError;
  }
  if (!listing.note.empty()) std::fprintf(stderr, "solunex places: %s\n", listing.note.c_str());
  const int written = WriteOutput(listing.document);
  if (!listing.matched) {
    std::fprintf(stderr, "solunex places: no place matches %s\n",
                 output::QuotedForMessage(options.text).c_str());
    return kNoMatch;
  }
  return written;
}

}  // namespace solunex::cli
