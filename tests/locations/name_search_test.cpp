#include "locations/name_search.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/resolve.h"
#include "locations/select_place.h"
#include "locations/special_places.h"
#include "shell/colours.h"
#include "shell/status.h"
#include "ui/status_hook.h"
#include "ui/ui_fixture.h"

namespace solunex::locations {
namespace {

// Every inland place and tide station as "place, area", in database order, with the
// name alone beside it.
struct Named {
  std::string name;
  std::string text;
};

std::vector<Named> AllNames() {
  std::vector<Named> all;
  for (int r = 0; r < core::RegionCount(); ++r)
    for (int a = 0; a < core::RegionAt(r).areaCount; ++a)
      for (int p = 0; p < core::AreaAt(r, a).placeCount; ++p)
        all.push_back({core::PlaceAt(r, a, p).name,
                       std::string(core::PlaceAt(r, a, p).name) + ", " + core::AreaAt(r, a).name});
  for (int c = 0; c < core::CoastalAreaCount(); ++c)
    for (int s = 0; s < core::CoastalAreaAt(c).stationCount; ++s)
      all.push_back({core::StationAt(c, s).name,
                     std::string(core::StationAt(c, s).name) + ", " + core::CoastalAreaAt(c).name});
  return all;
}

// The names beginning with a letter (either case), in database order.
std::vector<Named> Initial(char letter) {
  std::vector<Named> found;
  for (const Named& n : AllNames())
    if (n.name[0] == letter || n.name[0] == letter - 'A' + 'a') found.push_back(n);
  return found;
}

std::vector<std::string> Texts(const std::vector<Named>& names) {
  std::vector<std::string> texts;
  for (const Named& n : names) texts.push_back(n.text);
  return texts;
}

std::vector<std::string> Texts(const SearchResult& result) {
  std::vector<std::string> texts;
  for (const SearchHit& hit : result.hits) texts.push_back(HitText(hit));
  return texts;
}

class NameSearch : public ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui::SetStatusPainter(&shell::ShowStatus);  // as the shell wires it at start-up
    SelectPlace(1, 14, 10);                    // New London, New London M-N
  }

  // Runs the dialogue on a key script (with a mouse); the screens at each wait.
  const std::deque<platform::ScreenRecord>& Search(std::string_view keys) {
    UseKeys(keys);
    ui::MouseInit(0x55);
    SearchByName();
    EXPECT_TRUE(frontend_->ScriptFinished()) << keys;
    EXPECT_EQ(ui::OpenWindowCount(), 0) << keys;
    return frontend_->Records();
  }
};

TEST_F(NameSearch, HartfordInLowerCaseFindsBothHartfordsAndWhatSoundsLikeThem) {
  const SearchResult result = FindSimilarNames("hartford");
  const std::vector<std::string> texts = Texts(result);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Hartford, Hartford F-H"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Hartford, Northern Shores"), texts.end());
  // Everything coded H631 in the gazetteer, in database order, and nothing else.
  std::vector<Named> expected;
  for (const Named& n : AllNames())
    if (MakeSoundCode(n.name) == MakeSoundCode("Hartford")) expected.push_back(n);
  EXPECT_EQ(texts, Texts(expected));
  EXPECT_FALSE(result.more);
  const SearchHit& station = result.hits.back();
  EXPECT_EQ(station.regionIndex, core::RegionCount());
  EXPECT_EQ(station.areaIndex, 0);
  EXPECT_EQ(station.placeIndex, 19);
}

TEST_F(NameSearch, OneLetterListsTheLastTwentyThreeWithMoreLeft) {
  const std::vector<Named> all = Initial('W');
  ASSERT_GT(all.size(), kMostListedHits);
  const SearchResult result = FindSimilarNames("W");
  EXPECT_TRUE(result.more);
  EXPECT_EQ(Texts(result), Texts(std::vector<Named>(all.end() - kMostListedHits, all.end())));
}

TEST_F(NameSearch, NarrowingComparesLettersExactly) {
  const std::vector<Named> all = Initial('N');
  ASSERT_GT(all.size(), kMostListedHits);
  // No name has a capital E second: NEW drops hits from the front until 23 remain.
  ASSERT_TRUE(
      std::none_of(all.begin(), all.end(), [](const Named& n) { return n.name[1] == 'E'; }));
  const SearchResult capitals = FindSimilarNames("NEW");
  EXPECT_FALSE(capitals.more);
  EXPECT_EQ(Texts(capitals), Texts(std::vector<Named>(all.end() - kMostListedHits, all.end())));

  // New drops the first names whose second letter is not e, as many as are too many;
  // the stations at the end stay whatever their second letter.
  std::vector<Named> kept;
  std::size_t toDrop = all.size() - kMostListedHits;
  for (const Named& n : all) {
    if (toDrop > 0 && n.name[1] != 'e') {
      --toDrop;
    } else {
      kept.push_back(n);
    }
  }
  ASSERT_EQ(toDrop, 0u);
  const SearchResult mixed = FindSimilarNames("New");
  EXPECT_FALSE(mixed.more);
  EXPECT_EQ(Texts(mixed), Texts(kept));
  EXPECT_EQ(Texts(mixed).back(), "New Haven (city dock), Southern Shores");
  const std::vector<std::string> texts = Texts(mixed);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Norwich, Northern Shores"), texts.end());
}

TEST_F(NameSearch, NamesThatCannotSoundLikeAnything) {
  for (const std::string_view typed : {"....................", " hartford", "9", ".hartford", ""})
    EXPECT_TRUE(FindSimilarNames(typed).hits.empty()) << typed;
}

TEST_F(NameSearch, SpecialPlacesAreNeverListed) {
  SpecialPlace& home = SpecialPlaceAt(0);
  SetSpecialPlaceName(home, "Hartford");
  home.latitude = 4146;
  home.longitude = 7241;
  SetSpecialPlaceCount(1);
  for (const SearchHit& hit : FindSimilarNames("Hartford").hits)
    EXPECT_NE(KindOf(hit.regionIndex, hit.areaIndex), PlaceKind::kSpecialPlace);
  EXPECT_EQ(FindSimilarNames("Hartford").hits.size(), FindSimilarNames("hartford").hits.size());
}

TEST_F(NameSearch, PickingAHitSelectsItAndRedrawsTheStatus) {
  const auto& screens = Search("\"hartford\" Enter End Enter");
  ASSERT_GE(screens.size(), 10u);
  const platform::ScreenRecord& asking = screens[0];
  EXPECT_TRUE(asking.Contains("Please input a name for searching: ...................."));
  EXPECT_EQ(asking.AttributeAt(12, 11), 0x70);
  EXPECT_EQ(asking.AttributeAt(11, 10), 0x3F);
  const platform::ScreenRecord& listed = screens[9];
  EXPECT_TRUE(listed.Contains("═ ENT keeps ESC exits ═"));
  EXPECT_TRUE(listed.Contains(" A. Hartford, Hartford F-H"));
  EXPECT_FALSE(listed.Contains("More!"));
  EXPECT_EQ(listed.AttributeAt(1, 22), 0x4E);  // the first hit highlighted
  // End is ignored by the menu; Enter takes the first hit.
  const core::Selection& s = core::TheSelection();
  EXPECT_STREQ(s.placeName, "Hartford");
  EXPECT_STREQ(s.areaName, "Hartford F-H");
  EXPECT_EQ(s.latitude, 4146);
  EXPECT_TRUE(Screen().Contains("Predictions for Hartford on"));
  EXPECT_TRUE(Screen().Contains(" Hartford F-H, Connecticut "));
}

TEST_F(NameSearch, TheMouseWalksTheListAndPicksAStation) {
  const std::size_t hits = FindSimilarNames("hartford").hits.size();
  // Down the list, one cell of motion an item, to the station at the end.
  std::string keys = "\"hartford\" Enter";
  for (std::size_t i = 1; i < hits; ++i) keys += " MouseMove 0 1";
  Search(keys + " LeftUp");
  const core::Selection& s = core::TheSelection();
  EXPECT_EQ(s.regionIndex, core::RegionCount());
  EXPECT_STREQ(s.areaName, "Northern Shores");
  EXPECT_EQ(s.tideTimeOffset, 611);
}

TEST_F(NameSearch, MoreHitsThanTheListHoldsShowMore) {
  const auto& screens = Search("W Enter Esc");
  const platform::ScreenRecord& listed = screens.back();
  EXPECT_TRUE(listed.Contains("═ More! ═"));
  EXPECT_TRUE(listed.Contains(" W. "));  // 23 items, A to W
  EXPECT_FALSE(listed.Contains(" X. "));
  // Esc in the list: nothing changes, but the status is redrawn.
  EXPECT_STREQ(core::TheSelection().placeName, "New London");
  EXPECT_TRUE(Screen().Contains("Predictions for New London on"));
}

TEST_F(NameSearch, EnterOnTheUntouchedFieldFindsNothingSimilar) {
  const auto& screens = Search("Enter x");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(screens[1].Contains(" Sorry, none of the databased selections are similar. "));
  EXPECT_STREQ(core::TheSelection().placeName, "New London");
  // The message is gone and the status lines were not drawn.
  EXPECT_FALSE(Screen().Contains("Sorry"));
  EXPECT_FALSE(Screen().Contains("Predictions for"));
}

TEST_F(NameSearch, EscInTheFieldLeavesAtOnce) {
  const auto& screens = Search("\"hart\" Esc");
  EXPECT_EQ(screens.size(), 5u);  // only the field's waits
  EXPECT_STREQ(core::TheSelection().placeName, "New London");
  EXPECT_FALSE(Screen().Contains("Predictions for"));
}

}  // namespace
}  // namespace solunex::locations
