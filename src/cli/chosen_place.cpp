/*
 * Fills a ChosenPlace from one of three sources, tried in a fixed order by ChoosePlace: a station,
 * coordinates, then a built-in place. The built-in route passes through shared state: SelectPlace
 * sets the global selection and ChosenPlaceOfSelection reads it back. Failures come back as false
 * with a one-line reason.
 */
#include "cli/chosen_place.h"

#include "cli/place_lookup.h"
#include "cli/station_place.h"
#include "core/location_database.h"
#include "core/selection.h"
#include "locations/packed_offset.h"
#include "locations/place_of_selection.h"
#include "output/coordinate_argument.h"
#include "output/message_text.h"
#include "output/place_resolver.h"
#include "platform/clock.h"

namespace solunex::cli {

bool ZoneOfName(const std::string& name, platform::TimeZone& zone, std::string& error) {
  // The caller's zone is overwritten even when the name is then refused.
  zone = platform::ParseTimeZone(name.c_str());
  if (!zone.Name().empty() && zone.Warning().empty()) return true;
  error = "--zone: no time zone " + output::QuotedForMessage(name) +
          " in the time zone database (a name such as America/New_York)";
  return false;
}

std::string OutsideStateNotice(double latitude, double longitude) {
  // The bounds take longitude west positive while a place holds it east positive, hence the sign:
  // 71.9659 W is held as -71.9659 and tested as 71.9659.
  if (locations::InsideStateBounds(predict::PackedOfDegrees(latitude),
                                   predict::PackedOfDegrees(-longitude)))
    return "";
  return output::CoordinateName(latitude, longitude) + " lies outside " + core::StateName() +
         ": the season and species tables are " + core::StateName() + "'s";
}

ChosenPlace ChosenPlaceOfSelection() {
  const core::Selection& s = core::TheSelection();
  ChosenPlace chosen;
  chosen.place = locations::PlaceOfSelection(s);
  chosen.state = core::StateName();
  chosen.tableZoneHours = s.timeZone;
  chosen.zoneName = platform::CurrentTimeZone().Name();
  return chosen;
}

bool ChooseFreePlace(const FreePlaceOptions& options, ChosenPlace& chosen, std::string& error) {
  const std::optional<double> latitude = output::CoordinateOfArgument(
      options.latitude.value_or(""), output::CoordinateAxis::kLatitude, error);
  if (!latitude) {
    error = "--lat: " + error;
    return false;
  }
  const std::optional<double> longitude = output::CoordinateOfArgument(
      options.longitude.value_or(""), output::CoordinateAxis::kLongitude, error);
  if (!longitude) {
    error = "--lon: " + error;
    return false;
  }
  platform::TimeZone zone = platform::CurrentTimeZone();
  if (options.zone && !ZoneOfName(*options.zone, zone, error)) return false;
  // Reset after the last check, so a refusal leaves the caller's place as it was, and a success
  // keeps no state, table zone or tide station from an earlier one.
  chosen = ChosenPlace{};
  const std::string coordinates = output::CoordinateName(*latitude, *longitude);
  chosen.place.name = options.name && !options.name->empty() ? *options.name : coordinates;
  chosen.place.latitude = *latitude;
  chosen.place.longitude = *longitude;
  chosen.place.zone = locations::ZoneOf(zone);
  chosen.zoneName = zone.Name();
  chosen.notice = OutsideStateNotice(*latitude, *longitude);
  return true;
}

bool ChoosePlace(std::string_view place, const FreePlaceOptions& freePlace, ChosenPlace& chosen,
                 std::string& error) {
  if (freePlace.station) return ChooseStation(*freePlace.station, freePlace.harmonics, freePlace.zone, chosen, error);
  // The order matters: AddNearestTide gets the position through chosen, which ChooseFreePlace must
  // have filled. If the tide then fails, chosen already holds the free place.
  if (freePlace.Given())
    return ChooseFreePlace(freePlace, chosen, error) &&
           (!freePlace.tide || AddNearestTide(freePlace.harmonics, chosen, error));
  if (!SelectPlace(place, error)) return false;
  chosen = ChosenPlaceOfSelection();
  return true;
}

}  // namespace solunex::cli
