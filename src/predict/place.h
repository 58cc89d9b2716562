// A place to predict for, as a value: its names, where it lies, the clock it keeps and
// where its tide comes from. Places of the tables, special places and any other place
// are all the same kind of value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/location_database.h"
#include "tides/chart_tide.h"
#include "tides/subordinate_tide.h"

namespace solunex::predict {

// A place's time zone, given from outside (the text program uses the platform's).
// Offsets are seconds to add to UTC to get the local clock, east positive
// (-18000 for Eastern Standard Time). Implementations must be safe to call from many
// threads at once.
class ZoneRule {
 public:
  virtual ~ZoneRule() = default;
  // The offset of the local clock at an instant (seconds since 1970 UTC), daylight
  // time included.
  virtual std::int32_t UtcOffsetSeconds(std::int64_t instantUtc) const = 0;
  // The offset of the zone's standard time at an instant, without daylight time.
  virtual std::int32_t StandardOffsetSeconds(std::int64_t instantUtc) const = 0;
};

// A tide station's tide: the coastal area's harmonic constants, which must outlive the
// place (the built-in tables do), the station's time difference (signed hours x 100 +
// minutes) and its height as a percentage of the reference station's (100 = equal). A
// published subordinate station also has the corrections to its reference's high and
// low waters (tides::PredictSubordinateChartTide); constants are then the reference's.
struct TideSource {
  const core::HarmonicConstants* constants = nullptr;
  std::int16_t timeOffset = 0;
  std::int16_t heightPercent = 100;
  std::optional<tides::TurnCorrections> corrections = std::nullopt;
  // Which turns are the tide's high and low waters: every one for a built-in place,
  // without the stand wobbles for a database station (a subordinate's always so).
  tides::TurnRule turns = tides::TurnRule::kEveryTurn;
  bool operator==(const TideSource&) const = default;
};

struct Place {
  std::string name;
  std::string area;
  double latitude = 0.0;   // decimal degrees, north positive, -90..90
  double longitude = 0.0;  // decimal degrees, EAST positive, -180..180
  std::shared_ptr<const ZoneRule> zone;  // must be set
  std::optional<TideSource> tide;        // set for a tide station only
};

// Whether the place is a tide station: it has a tide source. Only a tide station has
// the tide displays (plot modes 2 and 3) and a tide in the report.
bool IsTideStation(const Place& place);

// Decimal degrees of a packed degrees x 100 + minutes value, sign kept:
// 4153 is 41 + 53/60, -7327 is -(73 + 27/60).
double DegreesOfPacked(std::int16_t packed);

// The packed degrees-minutes nearest to decimal degrees (whole minutes, sign kept);
// the inverse of DegreesOfPacked for every packed value. |degrees| below 327.
std::int16_t PackedOfDegrees(double degrees);

}  // namespace solunex::predict
