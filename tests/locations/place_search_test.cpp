// Finding places by a typed text, and the distance between two positions.
#include "locations/place_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "locations/special_places.h"
#include "support/program_state.h"

namespace solunex::locations {
namespace {

class PlaceSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetProgramState();
    // Two special places beside the built-in ones.
    SpecialPlace& cafe = SpecialPlaceAt(0);
    SetSpecialPlaceName(cafe, "Café Élan");
    cafe.latitude = 4123;
    cafe.longitude = 7205;
    SpecialPlace& pond = SpecialPlaceAt(1);
    SetSpecialPlaceName(pond, "Mystic Hole");
    pond.latitude = 4130;
    pond.longitude = 7130;
    SetSpecialPlaceCount(2);
    places_ = ChoosablePlaces();
  }
  void TearDown() override { testing::ResetProgramState(); }

  // "name, area" of each match with its rule, in order.
  std::vector<std::string> Found(const char* text) const {
    std::vector<std::string> found;
    for (const PlaceMatch& m : MatchPlaces(text, places_))
      found.push_back(m.entry->name + ", " + m.entry->areaName + " #" +
                      std::to_string(static_cast<int>(m.rule)));
    return found;
  }

  std::vector<PlaceEntry> places_;
};

std::string Hit(const char* listed, MatchRule rule) {
  return std::string(listed) + " #" + std::to_string(static_cast<int>(rule));
}

TEST_F(PlaceSearch, ListsBuiltInPlacesThenTheSpecialOnesWithCoordinates) {
  ASSERT_EQ(places_.size(), 896u + 2u);
  const PlaceEntry& first = places_.front();
  EXPECT_EQ(first.source, PlaceSource::kInlandPlace);
  const PlaceEntry& cafe = places_[896];
  EXPECT_EQ(cafe.source, PlaceSource::kSpecialPlace);
  EXPECT_EQ(cafe.areaName, "'Special' Places");
  EXPECT_EQ(cafe.place, 0);
  EXPECT_DOUBLE_EQ(cafe.latitude, 41 + 23 / 60.0);
  EXPECT_DOUBLE_EQ(cafe.longitude, -(72 + 5 / 60.0));
  const auto stations = std::count_if(places_.begin(), places_.end(), [](const PlaceEntry& p) {
    return p.source == PlaceSource::kTideStation;
  });
  EXPECT_GT(stations, 0);
}

TEST_F(PlaceSearch, MatchesWordsWhateverTheCaseAndAccentsBestFirst) {
  const auto kWhole = MatchRule::kWholeName, kStarts = MatchRule::kWordStarts,
             kInside = MatchRule::kInsideWords, kSounds = MatchRule::kSoundsLike,
             kWordSounds = MatchRule::kWordSoundsLike;
  const char* const kOld = "Old Mystic, New London O-S";
  const char* const kNoank = "Noank, Mystic River entry, Northern Shores";
  const char* const kHole = "Mystic Hole, 'Special' Places";
  const struct {
    const char* text;
    std::vector<std::string> found;  // in order
  } cases[] = {
      // Within a rule the names nearest the text's length come first.
      {"mystic", {Hit(kOld, kStarts), Hit(kHole, kStarts), Hit(kNoank, kStarts)}},
      {"MYSTIC", {Hit(kOld, kStarts), Hit(kHole, kStarts), Hit(kNoank, kStarts)}},
      {"Mýstïc", {Hit(kOld, kStarts), Hit(kHole, kStarts), Hit(kNoank, kStarts)}},
      {"ystic", {Hit(kOld, kInside), Hit(kHole, kInside), Hit(kNoank, kInside)}},
      {"old myst", {Hit(kOld, kStarts)}},
      {"myst OLD", {Hit(kOld, kStarts)}},  // the words in any order
      {"old ystic", {Hit(kOld, kInside)}},  // one word inside makes it inside
      {"  Old,  Mystic ", {Hit(kOld, kWhole)}},
      {"mystic hole", {Hit(kHole, kWhole)}},
      {"mystic river", {Hit(kNoank, kStarts)}},
      {"cafe elan", {Hit("Café Élan, 'Special' Places", kWhole)}},
      {"CAFÉ", {Hit("Café Élan, 'Special' Places", kStarts)}},
      {"afé", {Hit("Café Élan, 'Special' Places", kInside)}},
      // Nothing holds these: the names that sound alike, in table order.
      // M232, full: the whole name "Mystic Hole" and the word "Mystic" of all three.
      {"Mistik Hol", {Hit(kHole, kSounds), Hit(kOld, kWordSounds), Hit(kNoank, kWordSounds)}},
      {"Olde Mistick", {Hit(kOld, kSounds)}},
      {"xyzzy", {}},
      {"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", {}},  // 31 letters: no sound code
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.text), c.found) << c.text;
}

TEST_F(PlaceSearch, SoundAlikeFallbackMatchesAnyWordOfTheName) {
  // "mistik" is within no name; M232 is the code of the word "Mystic" in all three.
  const std::vector<PlaceMatch> found = MatchPlaces("mistik", places_);
  const auto has = [&](const std::string& name) {
    return std::any_of(found.begin(), found.end(),
                       [&](const PlaceMatch& m) { return m.entry->name == name; });
  };
  EXPECT_TRUE(has("Old Mystic"));
  EXPECT_TRUE(has("Noank, Mystic River entry"));
  EXPECT_TRUE(has("Mystic Hole"));
  for (const PlaceMatch& m : found)
    EXPECT_TRUE(m.rule == MatchRule::kSoundsLike || m.rule == MatchRule::kWordSoundsLike)
        << m.entry->name;
}

TEST_F(PlaceSearch, BetterRulesComeFirstAndNoTextListsEveryPlace) {
  const std::vector<PlaceMatch> found = MatchPlaces("hartford", places_);
  ASSERT_GE(found.size(), 4u);
  EXPECT_EQ(found[0].entry->name, "Hartford");
  EXPECT_EQ(found[0].entry->source, PlaceSource::kInlandPlace);
  EXPECT_EQ(found[1].entry->name, "Hartford");
  EXPECT_EQ(found[1].entry->source, PlaceSource::kTideStation);
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const PlaceMatch& a, const PlaceMatch& b) {
    return a.rule < b.rule;
  }));
  EXPECT_EQ(found[2].rule, MatchRule::kWordStarts);  // East Hartford and the like

  for (const char* none : {"", " , "}) {
    const std::vector<PlaceMatch> all = MatchPlaces(none, places_);
    ASSERT_EQ(all.size(), places_.size()) << '"' << none << '"';
    EXPECT_EQ(all.front().rule, MatchRule::kAll);
    EXPECT_EQ(all.back().entry, &places_.back());
  }
}

// The same distance from the angle between the two positions' unit vectors
// (atan2 of the cross and dot products), a computation that shares no step with the
// haversine; budget 1 metre.
double VectorKilometres(double lat1, double lon1, double lat2, double lon2) {
  const double d = std::numbers::pi / 180;
  const double a[] = {std::cos(lat1 * d) * std::cos(lon1 * d), std::cos(lat1 * d) * std::sin(lon1 * d),
                      std::sin(lat1 * d)};
  const double b[] = {std::cos(lat2 * d) * std::cos(lon2 * d), std::cos(lat2 * d) * std::sin(lon2 * d),
                      std::sin(lat2 * d)};
  const double cross[] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                          a[0] * b[1] - a[1] * b[0]};
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return 6371.0 * std::atan2(std::hypot(cross[0], cross[1], cross[2]), dot);
}

TEST(GreatCircle, AgreesWithTheAngleBetweenUnitVectors) {
  const struct {
    double lat1, lon1, lat2, lon2;
  } cases[] = {
      {41.3554, -71.9659, 41.3833, -71.9667},   // near Old Mystic: a few km
      {41.7667, -72.6833, 41.3550, -72.0950},   // Hartford to New London
      {41.0, -73.0, 42.0, -73.0},                // one degree of a meridian
      {0.0, 0.0, 0.0, 179.9},                    // nearly half the equator
      {89.9, 10.0, -89.9, -170.0},               // across a pole
      {-33.9, 151.2, 51.5, -0.1},                // Sydney to London
      {41.5, -72.5, 41.5, -72.5},                // the same place
  };
  for (const auto& c : cases)
    EXPECT_NEAR(GreatCircleKilometres(c.lat1, c.lon1, c.lat2, c.lon2),
                VectorKilometres(c.lat1, c.lon1, c.lat2, c.lon2), 0.001)
        << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2;
  // One degree of a great circle is 6371 pi / 180 = 111.19 km.
  EXPECT_NEAR(GreatCircleKilometres(41.0, -73.0, 42.0, -73.0), 111.195, 0.001);
}

}  // namespace
}  // namespace solunex::locations
