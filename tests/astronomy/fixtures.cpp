/*
 * Builds the inputs the astronomy tests share and loads their reference tables. Packed places and
 * 1-based months of 1994 become Selections, day numbers and chart instants. Both CSV loaders go
 * through ReadTable, which splits lines into text fields that the loader then converts by column
 * position. A global test environment sets the Eastern time zone before the tests run, so
 * clock-time expectations do not depend on the machine.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "astronomy/time_scale.h"
#include "core/year_tables.h"
#include "platform/clock.h"

namespace solunex::astronomy::testing {
namespace {

// The data lines of a table: comment lines (#) and the column header skipped.
std::vector<std::vector<std::string>> ReadTable(const char* path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  bool headerSeen = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    std::vector<std::string> fields;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) fields.push_back(cell);
    // getline yields no field after a final comma, so an empty last column is added by hand. A row
    // with a blank moonset would otherwise have 7 fields and be dropped by the size check in
    // LoadRiseSetReference.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

std::optional<double> Hours(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return std::stod(text);
}

// The daylight rule the expectations are written for, whatever TZ the tests run under.
class EasternTime : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetTimeZone(platform::ParseTimeZone("EST5EDT")); }
};

// Registered during static initialization, so SetUp runs before the first test; GoogleTest owns
// the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kEasternTime =
    ::testing::AddGlobalTestEnvironment(new EasternTime);

}  // namespace

double Ut1994(int month, int day, int hour, int minute) {
  return DayNumberFromDate(static_cast<std::int16_t>(month), day + (hour + minute / 60.0) / 24.0,
                           1994);
}

double AngleDifference(double a, double b) {
  // fmod keeps the sign of a - b, so d lies in (-360, 360) and one turn is enough: 10 - 350 gives
  // -340, then 20. Exactly -180 becomes 180.
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

core::Selection PlaceOn(std::int16_t latitude, std::int16_t longitude, int month, int day) {
  core::Selection selection;
  selection.latitude = latitude;
  selection.longitude = longitude;
  selection.timeZone = 5;
  // Selection counts months from 0, the callers here from 1. The year stays at Selection's
  // default.
  selection.month = static_cast<std::int16_t>(month - 1);
  selection.day = static_cast<std::int16_t>(day);
  return selection;
}

core::Selection HartfordOn(int month, int day) {
  return PlaceOn(4146, 7241, month, day);
}
core::Selection NewLondonOn(int month, int day) {
  return PlaceOn(4121, 7206, month, day);
}

std::int64_t ChartInstant(int month, int day, int zoneHoursWest) {
  const std::int64_t days = core::DaysFromCivil(1994, month - 1, day) - 1;
  // January 1 with zone 5 gives 21:00 UTC on 1993 December 31, which is 757371600.
  return days * 86400 + (16 + zoneHoursWest) * 3600;
}

std::vector<RiseSetReference> LoadRiseSetReference() {
  std::vector<RiseSetReference> rows;
  for (const auto& f : ReadTable("astronomy/rise_set_1994.csv")) {
    if (f.size() != 8) continue;
    RiseSetReference row;
    row.place = f[0];
    row.month = std::stoi(f[1]);
    row.day = std::stoi(f[2]);
    row.zone = std::stoi(f[3]);
    row.sunrise = Hours(f[4]);
    row.sunset = Hours(f[5]);
    row.moonrise = Hours(f[6]);
    row.moonset = Hours(f[7]);
    rows.push_back(row);
  }
  return rows;
}

std::vector<PositionReference> LoadPositionReference() {
  std::vector<PositionReference> rows;
  for (const auto& f : ReadTable("astronomy/positions.csv")) {
    if (f.size() != 11) continue;
    PositionReference row;
    row.dayNumber = std::stod(f[0]);
    row.utc = f[1];
    row.sunLongitude = std::stod(f[2]);
    row.sunRa = std::stod(f[3]);
    row.sunDec = std::stod(f[4]);
    row.moonLongitude = std::stod(f[5]);
    row.moonLatitude = std::stod(f[6]);
    row.moonParallax = std::stod(f[7]);
    row.moonRa = std::stod(f[8]);
    row.moonDec = std::stod(f[9]);
    row.gst = std::stod(f[10]);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace solunex::astronomy::testing
