// The reader of the harmonics database: the installed file's stations as published, and
// a damaged or missing file refused with one line before the library reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harmonics/installed_database.h"
#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"

namespace solunex::harmonics {
namespace {

constexpr std::string_view kHeaderEndMark = "[END OF ASCII HEADER DATA]";

const Station* FindById(const StationCatalogue& catalogue, const std::string& id) {
  for (const Station& station : catalogue.stations)
    if (station.noaaId == id && station.kind == StationKind::kReference) return &station;
  return nullptr;
}

// Boston as the national tables publish it: position, zone, datum, M2 (4.59 ft, Greenwich
// epoch 109.4 degrees) and MLLW below mean level by 5.21 ft.
TEST_F(InstalledDatabase, ReadsReferenceStationAsPublished) {
  const LoadResult loaded = LoadStationCatalogue(path_);
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.error;
  EXPECT_GT(loaded.catalogue.stations.size(), 3000u);
  const Station* boston = FindById(loaded.catalogue, "8443970");
  ASSERT_NE(boston, nullptr);
  EXPECT_NEAR(boston->latitude, 42.355, 0.01);
  EXPECT_NEAR(boston->longitude, -71.05, 0.01);
  EXPECT_EQ(boston->zone, "America/New_York");
  EXPECT_EQ(boston->datum, "Mean Lower Low Water");
  EXPECT_NEAR(boston->datumOffset, 5.21, 1e-4);
  bool sawM2 = false;
  for (const StationConstituent& c : boston->constituents) {
    if (c.name != "M2") continue;
    sawM2 = true;
    EXPECT_NEAR(c.amplitude, 4.59, 1e-4);
    EXPECT_NEAR(c.epoch, 109.4, 1e-3);
    EXPECT_NEAR(c.speed, 28.9841042, 1e-6);
  }
  EXPECT_TRUE(sawM2);
  const StationConstants constants = ConstantsOfStation(*boston);
  EXPECT_TRUE(constants.unused.empty());
  EXPECT_EQ(constants.constants.meanSeaLevel, 52);
  EXPECT_EQ(constants.constants.amplitudes[0], 4590);  // M2 is the engine's first
  EXPECT_EQ(constants.constants.epochs[0], 1094);
}

// Every subordinate station points at a reference station (or is marked as not
// predictable), and current stations are told apart by their units.
TEST_F(InstalledDatabase, KindsAndReferencesAreConsistent) {
  const LoadResult loaded = LoadStationCatalogue(path_);
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.error;
  int subordinates = 0;
  int currents = 0;
  for (const Station& station : loaded.catalogue.stations) {
    if (station.kind == StationKind::kCurrent) {
      ++currents;
      EXPECT_EQ(station.units.rfind("knots", 0), 0u) << station.name;
    }
    if (station.kind != StationKind::kSubordinate) continue;
    ++subordinates;
    ASSERT_TRUE(station.offsets.has_value()) << station.name;
    const int reference = station.offsets->reference;
    if (reference < 0) continue;
    EXPECT_EQ(loaded.catalogue.stations[static_cast<std::size_t>(reference)].kind,
              StationKind::kReference)
        << station.name;
  }
  EXPECT_GT(subordinates, 1000);
  EXPECT_GT(currents, 1000);
}

// Copies of the file cut short at several lengths, and one with its header's end
// mark gone: each refused as damaged with one line, never read by the library.
TEST_F(InstalledDatabase, RefusesTruncatedAndDamagedCopies) {
  std::vector<char> bytes = Bytes();
  ASSERT_GT(bytes.size(), 10000u);
  const std::vector<std::size_t> lengths = {0, 100, 4096, bytes.size() / 2, bytes.size() - 1};
  for (const std::size_t length : lengths) {
    WriteCopy(bytes, length);
    const LoadResult loaded = LoadStationCatalogue(copy_);
    EXPECT_EQ(loaded.status, LoadStatus::kDamaged) << length;
    EXPECT_NE(loaded.error.find("damaged"), std::string::npos) << loaded.error;
    EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    EXPECT_TRUE(loaded.catalogue.stations.empty());
  }
  const auto mark = std::search(bytes.begin(), bytes.begin() + 4096,
                                kHeaderEndMark.begin(), kHeaderEndMark.end());
  ASSERT_NE(mark, bytes.begin() + 4096);
  std::copy_n("[XXX ", 5, mark);
  WriteCopy(bytes, bytes.size());
  EXPECT_EQ(LoadStationCatalogue(copy_).status, LoadStatus::kDamaged);
}

// Copies of the right size whose records are overwritten with garbage, in runs at
// several places and over the whole second half: the header check passes, so the
// library reads them in its child. Each load either reads the copy or refuses it with
// one line naming it; this process never fails with the library.
TEST_F(InstalledDatabase, RecordsOverwrittenWithGarbageAreReadOrRefused) {
  const std::vector<char> original = Bytes();
  struct Run {
    double from;  // fraction of the file
    std::size_t length;
  };
  const Run runs[] = {{0.3, 64},  {0.5, 4096}, {0.7, 200}, {0.9, 20000},
                      {0.99, 500}, {0.5, original.size() / 2}};
  std::uint32_t noise = 12345;
  int refused = 0;
  for (const Run& run : runs) {
    std::vector<char> bytes = original;
    const auto from = static_cast<std::size_t>(run.from * static_cast<double>(bytes.size()));
    for (std::size_t i = from; i < std::min(bytes.size(), from + run.length); ++i) {
      noise = noise * 1664525u + 1013904223u;
      bytes[i] = static_cast<char>(noise >> 24);
    }
    WriteCopy(bytes, bytes.size());
    const LoadResult index = LoadStationIndex(copy_);
    const StationsResult chosen = LoadStations(copy_, {0, 1000, 5000});
    for (const auto& [status, error] : {std::pair{index.status, index.error},
                                        std::pair{chosen.status, chosen.error}}) {
      if (status == LoadStatus::kDamaged) {
        ++refused;
        EXPECT_NE(error.find(copy_), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      } else {
        EXPECT_EQ(status, LoadStatus::kLoaded) << run.from;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// The index is the catalogue without constituents, station for station.
TEST_F(InstalledDatabase, IndexIsTheCatalogueWithoutConstituents) {
  const LoadResult catalogue = LoadStationCatalogue(path_);
  const LoadResult index = LoadStationIndex(path_);
  ASSERT_EQ(catalogue.status, LoadStatus::kLoaded) << catalogue.error;
  ASSERT_EQ(index.status, LoadStatus::kLoaded) << index.error;
  ASSERT_EQ(index.catalogue.stations.size(), catalogue.catalogue.stations.size());
  std::size_t withConstituents = 0;
  for (std::size_t i = 0; i < index.catalogue.stations.size(); ++i) {
    Station stripped = catalogue.catalogue.stations[i];
    withConstituents += !stripped.constituents.empty();
    stripped.constituents.clear();
    EXPECT_EQ(index.catalogue.stations[i], stripped) << stripped.name;
  }
  EXPECT_GT(withConstituents, 1000u);
}

// Chosen records, in the order asked (a repeat included), as the catalogue has them: a
// reference, a subordinate with its reference, a subordinate whose reference is not a
// reference station (marked -1), and a current station.
TEST_F(InstalledDatabase, ChosenStationsAreTheCataloguesOwn) {
  const LoadResult catalogue = LoadStationCatalogue(path_);
  ASSERT_EQ(catalogue.status, LoadStatus::kLoaded) << catalogue.error;
  const std::vector<Station>& all = catalogue.catalogue.stations;
  const Station* boston = FindById(catalogue.catalogue, "8443970");
  ASSERT_NE(boston, nullptr);
  std::vector<int> chosen = {static_cast<int>(boston - all.data())};
  auto firstWhere = [&all](auto wanted) {
    const auto found = std::find_if(all.begin(), all.end(), wanted);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
  };
  chosen.push_back(firstWhere([](const Station& s) { return s.offsets && s.offsets->reference >= 0; }));
  chosen.push_back(firstWhere([](const Station& s) { return s.offsets && s.offsets->reference < 0; }));
  chosen.push_back(firstWhere([](const Station& s) { return s.kind == StationKind::kCurrent; }));
  chosen.push_back(chosen.front());
  chosen.erase(std::remove(chosen.begin(), chosen.end(), -1), chosen.end());
  ASSERT_GE(chosen.size(), 4u);
  const StationsResult loaded = LoadStations(path_, chosen);
  ASSERT_EQ(loaded.status, LoadStatus::kLoaded) << loaded.error;
  ASSERT_EQ(loaded.stations.size(), chosen.size());
  for (std::size_t i = 0; i < chosen.size(); ++i)
    EXPECT_EQ(loaded.stations[i], all[static_cast<std::size_t>(chosen[i])]) << chosen[i];
}

TEST_F(InstalledDatabase, IndicesOutsideTheRecordsAreRefused) {
  const int count = static_cast<int>(LoadStationIndex(path_).catalogue.stations.size());
  ASSERT_GT(count, 0);
  for (const int index : {-1, count, count + 1000}) {
    const StationsResult loaded = LoadStations(path_, {0, index});
    EXPECT_EQ(loaded.status, LoadStatus::kDamaged) << index;
    EXPECT_EQ(loaded.error, "no record " + std::to_string(index) + " in " + path_);
    EXPECT_TRUE(loaded.stations.empty());
  }
  const StationsResult none = LoadStations(path_, {});
  EXPECT_EQ(none.status, LoadStatus::kLoaded);
  EXPECT_TRUE(none.stations.empty());
}

TEST(StationDatabase, MissingFileNamesThePackage) {
  for (const char* path : {"", "/nonexistent/none.tcd"}) {
    const LoadResult loaded = LoadStationCatalogue(path);
    EXPECT_EQ(loaded.status, LoadStatus::kMissing);
    EXPECT_NE(loaded.error.find(kDatabasePackage), std::string::npos) << loaded.error;
  }
}

TEST(StationTide, MapsDatabaseNamesOntoTheEngine) {
  struct Case {
    const char* database;
    const char* engine;
  };
  const Case cases[] = {{"M2", "M2"}, {"LDA2", "LAM2"}, {"RHO1", "RHO"},
                        {"2SM2", "2SM2"}, {"SA-IOS", ""}, {"MSN2", ""}};
  for (const Case& c : cases) EXPECT_EQ(EngineNameOf(c.database), c.engine) << c.database;
}

TEST(StationTide, UnknownConstituentsAreCountedNotUsed) {
  Station station;
  station.datumOffset = 1.26;
  station.constituents = {{"M2", 28.9841042, 2.0, 370.0 - 10.0},
                          {"MSN2", 30.5443747, 0.25, 10.0},
                          {"K1", 15.0410686, 0.5, 359.96}};
  const StationConstants c = ConstantsOfStation(station);
  EXPECT_EQ(c.unused, std::vector<std::string>{"MSN2"});
  EXPECT_DOUBLE_EQ(c.unusedAmplitude, 0.25);
  EXPECT_DOUBLE_EQ(c.usedAmplitude, 2.5);
  EXPECT_EQ(c.constants.meanSeaLevel, 13);
  EXPECT_EQ(c.constants.meanRange, 50);  // 2 x (2.0 + 0.5 + 0)
  // Epochs that round to a whole turn are held as 0 (M2 first, K1 fourth).
  EXPECT_EQ(c.constants.epochs[0], 0);
  EXPECT_EQ(c.constants.epochs[3], 0);
  EXPECT_EQ(c.constants.amplitudes[3], 500);
}

TEST(StationTide, UniversalTimeOffsetOfZones) {
  struct Case {
    int seconds;
    int packed;
  };
  const Case cases[] = {{-18000, -500}, {-12600, -330}, {0, 0}, {19800, 530}, {-36000, -1000}};
  for (const Case& c : cases) EXPECT_EQ(UniversalTimeOffset(c.seconds), c.packed) << c.seconds;
}

}  // namespace
}  // namespace solunex::harmonics
