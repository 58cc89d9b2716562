/*
 * Turns a station of the database into what the tide engine takes. Each constituent's name is
 * translated, looked up in the engine's table, and its numbers rounded into 16-bit fixed-point
 * fields at the index found; the mean range is then worked out from those stored amplitudes. The
 * tide source is put together separately, from constants the caller has already made, the zone's
 * packed offset and, where the station has offsets, its corrections.
 */
#include "harmonics/station_tide.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "tides/constituents.h"

namespace solunex::harmonics {
namespace {

// The database's names that differ from the engine's.
struct NameChange {
  const char* database;
  const char* engine;
};
constexpr NameChange kNameChanges[] = {{"LDA2", "LAM2"}, {"RHO1", "RHO"}};

int EngineIndexOf(const std::string& engineName) {
  for (int j = 0; j < core::kConstituentCount; ++j)
    if (engineName == tides::ConstituentTable[static_cast<std::size_t>(j)].name) return j;
  return -1;
}

// Halves round away from zero. The narrowing does not check the range, so the scaled value must
// fit 16 bits.
std::int16_t Rounded(double value) {
  return static_cast<std::int16_t>(std::lround(value));
}

}  // namespace

std::string EngineNameOf(const std::string& databaseName) {
  for (const NameChange& change : kNameChanges)
    if (databaseName == change.database) return change.engine;
  return EngineIndexOf(databaseName) >= 0 ? databaseName : std::string();
}

StationConstants ConstantsOfStation(const Station& station) {
  constexpr double kLargestAmplitude = std::numeric_limits<std::int16_t>::max() / 1000.0;
  StationConstants result;
  core::HarmonicConstants& c = result.constants;
  for (const StationConstituent& constituent : station.constituents) {
    const int j = EngineIndexOf(EngineNameOf(constituent.name));
    // At the limit 32.767 feet becomes 32767, the largest value the field holds.
    if (j < 0 || constituent.amplitude > kLargestAmplitude) {
      result.unused.push_back(constituent.name);
      result.unusedAmplitude += constituent.amplitude;
      continue;
    }
    const auto at = static_cast<std::size_t>(j);
    c.amplitudes[at] = Rounded(constituent.amplitude * 1000.0);
    // The remainder is taken after rounding: 359.97 degrees gives 3600 and then 0, not a full
    // turn. A negative epoch keeps its sign.
    c.epochs[at] = static_cast<std::int16_t>(std::lround(constituent.epoch * 10.0) % 3600);
    result.usedAmplitude += constituent.amplitude;
  }
  c.meanSeaLevel = Rounded(station.datumOffset * 10.0);
  const auto amplitudeOf = [&c](const char* name) {
    return c.amplitudes[static_cast<std::size_t>(EngineIndexOf(name))] / 1000.0;
  };
  // A constituent the station lacks, or one set aside as unused, counts as zero here. With M2 1.2,
  // K1 0.3 and O1 0.2 feet the result is 2 x 1.7 x 10 = 34.
  c.meanRange = Rounded(2.0 * (amplitudeOf("M2") + amplitudeOf("K1") + amplitudeOf("O1")) * 10.0);
  return result;
}

tides::TurnCorrections CorrectionsOf(const SubordinateOffsets& offsets) {
  return {static_cast<float>(offsets.highTimeMinutes), static_cast<float>(offsets.lowTimeMinutes),
          static_cast<float>(offsets.highHeightFactor), static_cast<float>(offsets.lowHeightFactor),
          static_cast<float>(offsets.highHeightAdd),    static_cast<float>(offsets.lowHeightAdd)};
}

std::int16_t UniversalTimeOffset(std::int32_t standardOffsetSeconds) {
  // East positive seconds to add to UTC; the engine's offset is in hours west, negated.
  const int minutes = standardOffsetSeconds / 60;
  // The magnitude is packed first and the sign put back afterwards: -12600 seconds are -210
  // minutes, packed as 330 and returned as -330.
  const int packed = (std::abs(minutes) / 60) * 100 + std::abs(minutes) % 60;
  return static_cast<std::int16_t>(minutes < 0 ? -packed : packed);
}

std::int16_t UniversalTimeOffsetOf(const predict::ZoneRule& zone) {
  return UniversalTimeOffset(zone.StandardOffsetSeconds(kTideOffsetInstant));
}

predict::TideSource StationTideSource(const Station& station,
                                      const core::HarmonicConstants* referenceConstants,
                                      const predict::ZoneRule& zone) {
  predict::TideSource source{referenceConstants, UniversalTimeOffsetOf(zone), 100};
  source.turns = tides::TurnRule::kSkipStandWobbles;
  if (station.offsets) source.corrections = CorrectionsOf(*station.offsets);
  return source;
}

}  // namespace solunex::harmonics
