/*
 * Runs inside a reading child: turns database records into Station values in feet, hours and
 * degrees and writes them to a descriptor. SendRecords opens the database first, since the
 * library's lookups of zones, units, datums and constituents depend on the open file. Stations are
 * gathered and sent as one answer at the end, so a record that cannot be read sends nothing and
 * shows only in the exit status.
 */
#include "harmonics/station_database_reader.h"

#include <tcd.h>

#include <cmath>

#include "harmonics/child_readers.h"
#include "harmonics/station_wire.h"

namespace solunex::harmonics {
namespace {

constexpr double kFeetPerMeter = 1.0 / 0.3048;
// What the parent accepts is what the library can give.
static_assert(kMostConstituents == MAX_CONSTITUENTS);
static_assert(ONELINER_LENGTH <= kLongestStationText);

std::string TextOf(const char* text) {
  return text == nullptr ? std::string() : std::string(text);
}

// fmod keeps the sign of its argument: -30 stays -30 and becomes 330.
double Wrap360(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

// Packed values are hours times 100 plus minutes: -530 gives -5 and -0.3, hence -5.5 hours. trunc,
// unlike floor, leaves the minutes with the sign of the hours.
double HoursOfPacked(long packed) {
  const double hundreds = static_cast<double>(packed) / 100.0;
  const double hours = std::trunc(hundreds);
  return hours + (hundreds - hours) * 100.0 / 60.0;
}

StationKind KindOf(const TIDE_RECORD& record, const std::string& units) {
  // Units are tested before the record type, so a current station is never taken for a reference
  // or a subordinate. The prefix match covers every unit that begins with "knots".
  if (units.rfind("knots", 0) == 0) return StationKind::kCurrent;
  return record.header.record_type == REFERENCE_STATION ? StationKind::kReference
                                                        : StationKind::kSubordinate;
}

// A subordinate's height factor; the database writes 0 for none.
double FactorOf(float multiply) {
  return multiply == 0.0f ? 1.0 : static_cast<double>(multiply);
}

Station StationOf(const TIDE_RECORD& record, unsigned constituentCount, Constituents wanted) {
  Station station;
  station.name = TextOf(record.header.name);
  const std::string context = TextOf(record.station_id_context);
  if (context == "NOS" || context == "NOAA") station.noaaId = TextOf(record.station_id);
  station.latitude = record.header.latitude;
  station.longitude = record.header.longitude;
  station.zone = TextOf(get_tzfile(record.header.tzfile));
  // ":America/New_York" becomes "America/New_York".
  if (!station.zone.empty() && station.zone[0] == ':') station.zone.erase(0, 1);
  station.units = TextOf(get_level_units(record.level_units));
  station.kind = KindOf(record, station.units);
  // Applies to amplitudes, the datum offset and the added heights; the height factors are ratios
  // and stay unscaled.
  const double toFeet = station.units == "meters" ? kFeetPerMeter : 1.0;
  if (station.kind == StationKind::kReference) {
    station.datum = TextOf(get_datum(record.datum));
    station.datumOffset = record.datum_offset * toFeet;
    const double meridianHours = HoursOfPacked(record.zone_offset);
    // Without constituents wanted the loop ends before its first step, leaving the rest of the
    // station the same.
    for (unsigned i = 0; wanted == Constituents::kWith && i < constituentCount; ++i) {
      if (record.amplitude[i] == 0.0f) continue;
      const auto index = static_cast<NV_INT32>(i);
      const double speed = get_speed(index);
      // An epoch of 300 at 30 degrees per hour and a meridian of -5 hours gives 300 + 150 = 450,
      // wrapped to 90.
      station.constituents.push_back({TextOf(get_constituent(index)), speed,
                                      record.amplitude[i] * toFeet,
                                      Wrap360(record.epoch[i] - meridianHours * speed)});
    }
  } else if (station.kind == StationKind::kSubordinate) {
    SubordinateOffsets offsets;
    offsets.reference = record.header.reference_station;
    offsets.highTimeMinutes = HoursOfPacked(record.max_time_add) * 60.0;
    offsets.lowTimeMinutes = HoursOfPacked(record.min_time_add) * 60.0;
    offsets.highHeightAdd = record.max_level_add * toFeet;
    offsets.lowHeightAdd = record.min_level_add * toFeet;
    offsets.highHeightFactor = FactorOf(record.max_level_multiply);
    offsets.lowHeightFactor = FactorOf(record.min_level_multiply);
    station.offsets = offsets;
  }
  return station;
}

}  // namespace

int SendRecords(const std::string& path, std::int32_t records,
                const std::vector<std::int32_t>& numbers, Constituents wanted, bool checkReferences,
                int output) {
  // The library takes a writable char pointer, so it gets a copy.
  std::string name = path;
  if (!open_tide_db(name.data())) return kCannotOpen;
  const DB_HEADER_PUBLIC header = get_tide_db_header();
  // The parent chose the numbers by the text header's count, so the library must agree on it
  // before any record is read.
  if (header.number_of_records != static_cast<NV_U_INT32>(records)) return kCountDiffers;
  std::vector<Station> stations;
  stations.reserve(numbers.size());
  TIDE_RECORD record;
  for (const std::int32_t number : numbers) {
    if (read_tide_record(number, &record) < 0) return kRecordUnreadable;
    stations.push_back(StationOf(record, header.constituents, wanted));
    if (!checkReferences || !stations.back().offsets) continue;
    // Refers into the last station, valid until the next push_back.
    int& reference = stations.back().offsets->reference;
    if (reference < 0 || reference >= records) {
      reference = -1;
    } else {
      // record can be overwritten here because the subordinate has already been turned into a
      // Station.
      if (read_tide_record(reference, &record) < 0) return kRecordUnreadable;
      if (KindOf(record, TextOf(get_level_units(record.level_units))) != StationKind::kReference)
        reference = -1;
    }
  }
  return WriteAll(output, EncodeStations(stations)) ? 0 : kCannotSend;
}

}  // namespace solunex::harmonics
