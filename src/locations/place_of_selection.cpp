#include "locations/place_of_selection.h"

#include "locations/resolve.h"

namespace solunex::locations {
namespace {

class PlatformZone : public predict::ZoneRule {
 public:
  explicit PlatformZone(const platform::TimeZoneRule& rule) : rule_(rule) {}
  std::int32_t UtcOffsetSeconds(std::int64_t instantUtc) const override {
    return StandardOffsetSeconds(instantUtc) +
           (platform::ToLocalTime(instantUtc, rule_).daylight ? 3600 : 0);
  }
  std::int32_t StandardOffsetSeconds(std::int64_t) const override {
    return -rule_.hoursWest * 3600;
  }

 private:
  platform::TimeZoneRule rule_;
};

}  // namespace

std::shared_ptr<const predict::ZoneRule> ZoneOf(const platform::TimeZoneRule& rule) {
  return std::make_shared<PlatformZone>(rule);
}

predict::Place PlaceOfSelection(const core::Selection& selection,
                                std::shared_ptr<const predict::ZoneRule> zone) {
  predict::Place place;
  place.name = selection.placeName;
  place.area = selection.areaName;
  place.latitude = predict::DegreesOfPacked(selection.latitude);
  place.longitude = -predict::DegreesOfPacked(selection.longitude);
  place.zone = std::move(zone);
  if (KindOf(selection.regionIndex, selection.areaIndex) == PlaceKind::kCoastalStation)
    place.tide = predict::TideSource{selection.tideConstants, selection.tideTimeOffset,
                                     selection.tideHeightPercent};
  return place;
}

predict::Place PlaceOfSelection(const core::Selection& selection) {
  return PlaceOfSelection(selection, ZoneOf(platform::CurrentTimeZone()));
}

predict::CivilDate DateOfSelection(const core::Selection& selection) {
  return {selection.year, selection.month, selection.day};
}

}  // namespace solunex::locations
