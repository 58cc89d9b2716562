// The reader of the harmonics database: the installed file's stations as published, and
// a damaged or missing file refused with one line before the library reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harmonics/station_database.h"
#include "harmonics/station_tide.h"

namespace solunex::harmonics {
namespace {

namespace fs = std::filesystem;

const Station* FindById(const StationCatalogue& catalogue, const std::string& id) {
  for (const Station& station : catalogue.stations)
    if (station.noaaId == id && station.kind == StationKind::kReference) return &station;
  return nullptr;
}

class InstalledDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = DefaultDatabasePath();
    if (path_.empty()) GTEST_SKIP() << "no harmonics database installed";
  }
  std::string path_;
};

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
  std::ifstream in(path_, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 10000u);
  const fs::path copy = fs::temp_directory_path() / "solunex_damaged_harmonics.tcd";
  const std::vector<std::size_t> lengths = {0, 100, 4096, bytes.size() / 2, bytes.size() - 1};
  for (const std::size_t length : lengths) {
    {
      std::ofstream out(copy, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(length));
    }
    const LoadResult loaded = LoadStationCatalogue(copy.string());
    EXPECT_EQ(loaded.status, LoadStatus::kDamaged) << length;
    EXPECT_NE(loaded.error.find("damaged"), std::string::npos) << loaded.error;
    EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    EXPECT_TRUE(loaded.catalogue.stations.empty());
  }
  std::string header(bytes.begin(), bytes.begin() + 4096);
  header.replace(header.find("[END OF ASCII HEADER DATA]"), 5, "[XXX ");
  {
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(bytes.data() + 4096, static_cast<std::streamsize>(bytes.size() - 4096));
  }
  EXPECT_EQ(LoadStationCatalogue(copy.string()).status, LoadStatus::kDamaged);
  fs::remove(copy);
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
