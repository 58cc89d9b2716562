/*
 * Carries the selection over into the prediction's own types: a place with decimal coordinates, a
 * time zone and, for a coastal station only, a tide source, and separately the date. The selection
 * is only read.
 */
#include "locations/place_of_selection.h"

#include <utility>

#include "locations/resolve.h"

namespace solunex::locations {
namespace {

// The platform's zone, whose spans of constant offset are worked out when it is made;
// read-only afterwards.
class PlatformZone : public predict::ZoneRule {
 public:
  explicit PlatformZone(platform::TimeZone zone) : zone_(std::move(zone)) {}
  std::int32_t UtcOffsetSeconds(std::int64_t instantUtc) const override {
    return zone_.OffsetAt(instantUtc).utcOffsetSeconds;
  }
  std::int32_t StandardOffsetSeconds(std::int64_t instantUtc) const override {
    return zone_.OffsetAt(instantUtc).standardOffsetSeconds;
  }

 private:
  platform::TimeZone zone_;
};

}  // namespace

std::shared_ptr<const predict::ZoneRule> ZoneOf(const platform::TimeZone& zone) {
  // The rule holds its own copy of the zone, so it does not depend on the caller's staying alive.
  return std::make_shared<PlatformZone>(zone);
}

predict::Place PlaceOfSelection(const core::Selection& selection,
                                std::shared_ptr<const predict::ZoneRule> zone) {
  predict::Place place;
  place.name = selection.placeName;
  place.area = selection.areaName;
  place.latitude = predict::DegreesOfPacked(selection.latitude);
  // Packed longitudes grow westward and the place's grow eastward, hence the sign: 7230 becomes
  // -72.5.
  place.longitude = -predict::DegreesOfPacked(selection.longitude);
  place.zone = std::move(zone);
  // The source takes the selection's constants by pointer, so they must outlive the place.
  if (KindOf(selection.regionIndex, selection.areaIndex) == PlaceKind::kCoastalStation)
    place.tide = predict::TideSource{selection.tideConstants, selection.tideTimeOffset,
                                     selection.tideHeightPercent};
  return place;
}

predict::Place PlaceOfSelection(const core::Selection& selection) {
  // The current zone is fetched at each call; a place made earlier keeps the zone it was given.
  return PlaceOfSelection(selection, ZoneOf(platform::CurrentTimeZone()));
}

predict::CivilDate DateOfSelection(const core::Selection& selection) {
  return {selection.year, selection.month, selection.day};
}

}  // namespace solunex::locations
