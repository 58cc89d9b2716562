// The database's amplitudes and Greenwich epochs as the reader gives them, against the
// national service's current published Greenwich phases (station_tide_epochs.txt, made
// by tools/tides/station_epochs_reference.mjs from an independent package), for stations
// in the Eastern, Central and Pacific zones. The installed database already refers these
// stations' epochs to Greenwich (meridian 0), so the reader's meridian arithmetic is a
// no-op here; what is held is that the epochs are Greenwich ones for all three zones
// (zone-time epochs would be off by zone hours x 29 degrees in M2). The two are
// different analyses of the same gauges, so they differ a little: within 3 degrees in
// phase and 6 % in amplitude for the main constituents of a quarter foot or more (the
// smaller ones, such as Galveston's S2 and N2, differ more between analyses).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harmonics/station_database.h"
#include "installed_database.h"

namespace solunex::harmonics {
namespace {

constexpr double kPhaseDegrees = 3.0;
constexpr double kAmplitudeShare = 0.06;
constexpr double kSmallestFeet = 0.25;

struct PublishedConstituent {
  std::string station;  // NOAA id
  std::string name;
  double feet = 0.0;
  double degrees = 0.0;  // Greenwich
};

std::vector<PublishedConstituent> ReadPublished(const std::string& path) {
  std::ifstream file(path);
  std::vector<PublishedConstituent> published;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    PublishedConstituent c;
    if (fields >> c.station >> c.name >> c.feet >> c.degrees) published.push_back(c);
  }
  return published;
}

const StationConstituent* ConstituentOf(const StationCatalogue& catalogue,
                                        const PublishedConstituent& published) {
  for (const Station& station : catalogue.stations) {
    if (station.noaaId != published.station || station.kind != StationKind::kReference) continue;
    for (const StationConstituent& c : station.constituents)
      if (c.name == published.name) return &c;
  }
  return nullptr;
}

// Degrees from a to b, -180 to 180.
double AngleBetween(double a, double b) {
  return std::remainder(b - a, 360.0);
}

TEST_F(InstalledDatabase, GreenwichEpochsAgreeWithThePublishedPhases) {
  const std::vector<PublishedConstituent> published =
      ReadPublished("harmonics/station_tide_epochs.txt");
  ASSERT_EQ(published.size(), 35u) << "harmonics/station_tide_epochs.txt not read";
  const LoadResult loaded = LoadStationCatalogue(path_);
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.error;
  int compared = 0;
  for (const PublishedConstituent& p : published) {
    if (p.feet < kSmallestFeet) continue;
    ++compared;
    const std::string label = p.station + " " + p.name;
    const StationConstituent* ours = ConstituentOf(loaded.catalogue, p);
    ASSERT_NE(ours, nullptr) << label;
    EXPECT_LE(std::fabs(AngleBetween(p.degrees, ours->epoch)), kPhaseDegrees) << label;
    EXPECT_LE(std::fabs(ours->amplitude / p.feet - 1.0), kAmplitudeShare) << label;
  }
  EXPECT_GE(compared, 25);
}

}  // namespace
}  // namespace solunex::harmonics
