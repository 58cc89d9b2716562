// The server's place resolver against the command line's own place choice
// (cli::ChoosePlace, through the text program's selection): the same place for every
// built-in place and for the texts users type, the same refusals with the same
// suggestions, and the same free places.

#include <gtest/gtest.h>

#include "cli/chosen_place.h"
#include "support/program_state.h"
#include "support/scratch_directory.h"
#include "web/place_catalogue.h"

namespace solunex::testing {
namespace {

// Built on the first call and kept for the rest of the run, so the tests share one catalogue that
// they can read but not change.
const output::PlaceCatalogue& Catalogue() {
  static const output::PlaceCatalogue catalogue = web::MakePlaceCatalogue(false);
  return catalogue;
}

// The text only labels failures. Latitude and longitude are compared with no tolerance, so both
// programs must arrive at the very same number and not merely a near one.
void ExpectSamePlace(const output::ResolvedPlace& found, const cli::ChosenPlace& chosen,
                     const std::string& text) {
  EXPECT_EQ(found.place.name, chosen.place.name) << text;
  EXPECT_EQ(found.place.area, chosen.place.area) << text;
  EXPECT_EQ(found.place.latitude, chosen.place.latitude) << text;
  EXPECT_EQ(found.place.longitude, chosen.place.longitude) << text;
  EXPECT_EQ(found.place.tide, chosen.place.tide) << text;
  EXPECT_EQ(found.tableZoneHours, chosen.tableZoneHours) << text;
  EXPECT_EQ(found.notice, chosen.notice) << text;
  EXPECT_EQ(found.zoneName, chosen.zoneName) << text;
  // The loop below dereferences the zone, so a null has to end the helper here. The assertion
  // leaves this helper only; the calling test goes on with its next text.
  ASSERT_NE(found.place.zone, nullptr);
  // Zones are compared by the offsets they give at three instants and not by address, so two
  // separately made zone objects can still count as the same.
  for (const std::int64_t instant : {0LL, 1783000000LL, 1793000000LL})
    EXPECT_EQ(found.place.zone->UtcOffsetSeconds(instant),
              chosen.place.zone->UtcOffsetSeconds(instant)) << text;
}

// The command line's choice of the text (no profile: a scratch working directory).
bool CommandLineChoice(const std::string& text, const cli::FreePlaceOptions& free,
                       cli::ChosenPlace& chosen, std::string& error) {
  // One test process makes hundreds of choices, so the reset comes before each of them. The
  // scratch directory is a named local because it has to last until ChoosePlace has returned.
  ResetProgramState();
  const ScratchDirectory scratch;
  return cli::ChoosePlace(text, free, chosen, error);
}

TEST(PlaceResolver, FindsEveryBuiltInPlaceAsTheCommandLineDoes) {
  // An empty or nearly empty catalogue would let the loop pass without comparing anything.
  ASSERT_GT(Catalogue().places.size(), 100u);
  for (const output::KnownPlace& known : Catalogue().places) {
    // Each place is asked for in two ways, by its full "name, area" label and by its letters, and
    // both must lead to it.
    for (const std::string& text : {known.place.name + ", " + known.place.area, known.letters}) {
      output::ResolvedPlace found;
      output::PlaceFailure failure;
      ASSERT_TRUE(output::ResolvePlace(Catalogue(), output::PlaceQuery{text, {}, {}, {}, {}}, found, failure))
          << text << ": " << failure.message;
      cli::ChosenPlace chosen;
      std::string error;
      ASSERT_TRUE(CommandLineChoice(text, {}, chosen, error)) << text << ": " << error;
      ExpectSamePlace(found, chosen, text);
    }
  }
}

// The table does not say which texts resolve. The command line's outcome is the expected value, so
// a text may move from found to refused as long as both sides move together.
TEST(PlaceResolver, TypedTextsGiveTheCommandLinesPlaceOrRefusal) {
  const std::string texts[] = {
      "old mys", "OLD MYSTIC", "noank, mystic", "Noank, Mystic River entry, Northern Shores",
      "Hart", "Hartford", "Hartfrd", "hartford, northern", "Saybrook Point", "a k o", "Z Z Z",
      "Mystic", "Westerly,Pawcatuck R, RI", "Grennwich", "xqzzy", "  ", "New London, State"};
  for (const std::string& text : texts) {
    output::ResolvedPlace found;
    output::PlaceFailure failure;
    const bool resolved = output::ResolvePlace(Catalogue(), output::PlaceQuery{text, {}, {}, {}, {}}, found, failure);
    cli::ChosenPlace chosen;
    std::string error;
    const bool chosenToo = CommandLineChoice(text, {}, chosen, error);
    // Stops the test on a disagreement, because the code below lets resolved stand for both sides.
    ASSERT_EQ(resolved, chosenToo) << "'" << text << "': " << failure.message << " / " << error;
    if (resolved) {
      ExpectSamePlace(found, chosen, text);
      continue;
    }
    // In the next check the message is cut at its first " (", or kept whole when it has none, and
    // rfind from position 0 can match only at the start of the error.
    EXPECT_EQ(failure.parameter, "place") << text;
    // The command line's one line holds the same words and the same places, in order.
    EXPECT_EQ(error.rfind(failure.message.substr(0, failure.message.find(" (")), 0), 0u)
        << text << ": " << failure.message << " / " << error;
    // Each search starts behind the previous hit, so suggestions in another order fail. After a
    // miss the position stays, and the remaining suggestions are still checked.
    std::size_t at = 0;
    for (const std::string& suggestion : failure.suggestions) {
      const std::size_t where = error.find(suggestion, at);
      EXPECT_NE(where, std::string::npos) << text << ": " << suggestion << " not next in " << error;
      at = where == std::string::npos ? at : where + suggestion.size();
    }
    const bool listsPlaces =
        error.find("did you mean") != std::string::npos || error.find("ambiguous") == 0;
    EXPECT_EQ(listsPlaces, !failure.suggestions.empty()) << text << ": " << error;
  }
}

TEST(PlaceResolver, FreePlacesAsTheCommandLineReadsThem) {
  // A zone or name of nullopt is not passed on at all, which differs from passing an empty text.
  const struct {
    std::string latitude, longitude;
    std::optional<std::string> zone, name;
    std::string failingParameter;  // empty: found
  } cases[] = {
      {"41.3554", "-71.9659", std::nullopt, std::nullopt, ""},
      {"41°21'N", "71°58'W", "America/New_York", "Dock", ""},
      {"45", "-88.1", std::nullopt, std::nullopt, ""},  // outside the state: a notice
      {"-33.86", "151.2", "Australia/Sydney", std::nullopt, ""},
      {"95", "-72", std::nullopt, std::nullopt, "lat"},
      {"41", "west", std::nullopt, std::nullopt, "lon"},
      {"41", "-72", "Mars/Base", std::nullopt, "zone"},
      {"41", "-72", "EST5", std::nullopt, "zone"},  // a POSIX rule is no zone of the database
  };
  for (const auto& c : cases) {
    output::PlaceQuery query;
    query.latitude = c.latitude;
    query.longitude = c.longitude;
    if (c.zone) query.zone = *c.zone;
    if (c.name) query.name = *c.name;
    output::ResolvedPlace found;
    output::PlaceFailure failure;
    const bool resolved = output::ResolvePlace(Catalogue(), query, found, failure);
    cli::FreePlaceOptions free;
    free.latitude = c.latitude;
    free.longitude = c.longitude;
    free.zone = c.zone;
    free.name = c.name;
    cli::ChosenPlace chosen;
    std::string error;
    const bool chosenToo = CommandLineChoice("", free, chosen, error);
    // The table fixes the outcome here, so two sides that agree on a wrong answer fail too.
    ASSERT_EQ(resolved, c.failingParameter.empty()) << c.latitude << " " << failure.message;
    ASSERT_EQ(chosenToo, resolved) << c.latitude << ": " << error;
    if (resolved) {
      ExpectSamePlace(found, chosen, c.latitude + " " + c.longitude);
    } else {
      EXPECT_EQ(failure.parameter, c.failingParameter);
      // The command line names its option before the same message: parameter "lat" has to appear
      // as "--lat: " followed by the resolver's words.
      EXPECT_EQ("--" + failure.parameter + ": " + failure.message, error);
    }
  }
}

}  // namespace
}  // namespace solunex::testing
