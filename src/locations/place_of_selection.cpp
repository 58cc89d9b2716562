#include "locations/place_of_selection.h"

#include <algorithm>
#include <vector>

#include "locations/resolve.h"

namespace solunex::locations {
namespace {

// The platform's zone rule with its daylight changes of the years predictions take
// worked out once, as UTC instants in order (start, end, start, ...), so that an offset
// is one search; other years ask the rule itself. Read-only after construction.
class PlatformZone : public predict::ZoneRule {
 public:
  explicit PlatformZone(const platform::TimeZoneRule& rule) : rule_(rule) {
    for (int year = kFirstYear; year <= kLastYear; ++year)
      if (const auto span = platform::DaylightSecondsOf(year, rule_)) {
        changes_.push_back(span->start - Standard());
        changes_.push_back(span->end - Standard());
      }
  }
  std::int32_t UtcOffsetSeconds(std::int64_t instantUtc) const override {
    return Standard() + (Daylight(instantUtc) ? 3600 : 0);
  }
  std::int32_t StandardOffsetSeconds(std::int64_t) const override { return Standard(); }

 private:
  // The years of the table, one either side of the predictions' 1901..2099 so that a
  // chart's first and last hours are covered too.
  static constexpr int kFirstYear = 1900;
  static constexpr int kLastYear = 2100;

  std::int32_t Standard() const { return -rule_.hoursWest * 3600; }

  bool Daylight(std::int64_t instantUtc) const {
    const std::int64_t local = instantUtc + Standard();
    if (local < kTableStart || local >= kTableEnd)
      return platform::DaylightAtStandardTime(local, rule_);
    const auto after = std::upper_bound(changes_.begin(), changes_.end(), instantUtc);
    return (after - changes_.begin()) % 2 == 1;
  }

  // 1900-01-01 and 2101-01-01 00:00, local standard seconds since 1970.
  static constexpr std::int64_t kTableStart = -2208988800;
  static constexpr std::int64_t kTableEnd = 4133980800;

  platform::TimeZoneRule rule_;
  std::vector<std::int64_t> changes_;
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
