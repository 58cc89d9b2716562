// A reference station's constants in the terms of the tide engine: its constituents
// mapped by name onto the engine's 37, heights in feet above the station's datum, the
// epochs referred to universal time (the engine then runs in universal time: a
// TideSource's time offset of minus the zone's hours west).
#pragma once

#include <string>
#include <vector>

#include "core/location_database.h"
#include "harmonics/station_database.h"
#include "predict/place.h"
#include "tides/subordinate_tide.h"

namespace solunex::harmonics {

struct StationConstants {
  // Amplitudes in thousandths of a foot, epochs (Greenwich) in tenths of a degree,
  // the mean level above the datum in tenths of a foot; the mean range (tenths of a
  // foot) is the great diurnal range the constants give, 2 x (M2 + K1 + O1), which
  // with the mean level sets the chart's top.
  core::HarmonicConstants constants{};
  std::vector<std::string> unused;  // the station's constituents the engine has not
  double unusedAmplitude = 0.0;     // feet: their amplitudes' sum
  double usedAmplitude = 0.0;       // feet: the sum of the amplitudes mapped
};

// The engine's name of a database constituent ("LDA2" is "LAM2", "RHO1" is "RHO"), or
// empty when the engine has no constituent of that name.
std::string EngineNameOf(const std::string& databaseName);

// The station's constants. A reference station only (station.kind); an amplitude above
// 32.767 feet cannot be held and counts as unused.
StationConstants ConstantsOfStation(const Station& station);

// A subordinate station's offsets as the engine's corrections to its reference's turns:
// the same minutes, factors and feet.
tides::TurnCorrections CorrectionsOf(const SubordinateOffsets& offsets);

// Packed hours x 100 + minutes of a zone's offset west of Greenwich, negated: the time
// offset that makes the engine, given Greenwich epochs, run in universal time.
// standardOffsetSeconds as ZoneRule gives it (east positive).
std::int16_t UniversalTimeOffset(std::int32_t standardOffsetSeconds);

// The instant (seconds since 1970 UTC: 2026-01-01 00:00) whose standard offset of a
// station's zone gives UniversalTimeOffset its argument.
inline constexpr std::int64_t kTideOffsetInstant = 20454 * 86400LL;

// The time offset that runs a station's tide in universal time for a place in zone:
// UniversalTimeOffset of the zone's standard offset at kTideOffsetInstant.
std::int16_t UniversalTimeOffsetOf(const predict::ZoneRule& zone);

// The tide of a height station (IsHeightStation) as Predict takes it: the reference
// station's constants (ConstantsOfStation of the reference; the caller keeps them alive
// as long as the source), run in universal time (UniversalTimeOffsetOf the zone), at
// 100 percent, the stand wobbles skipped, and
// for a subordinate station its corrections (CorrectionsOf).
predict::TideSource StationTideSource(const Station& station,
                                      const core::HarmonicConstants* referenceConstants,
                                      const predict::ZoneRule& zone);

}  // namespace solunex::harmonics
