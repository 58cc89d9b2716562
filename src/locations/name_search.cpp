/*
 * Asks for a name, gathers the built-in places that sound like it, cuts a long list down to what
 * the menu shows and writes the pick's indices into the shared selection, which is then resolved.
 * FindSimilarNames uses neither the screen nor the selection, so it can be called without the
 * dialogue. Hits refer to the database's names instead of copying them, so those names must
 * outlive the hits.
 */
#include "locations/name_search.h"

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/dialogue.h"
#include "locations/message.h"
#include "locations/resolve.h"
#include "locations/text_field.h"
#include "ui/menu.h"
#include "ui/status_hook.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

const char* const kNothingSimilar = " Sorry, none of the databased selections are similar. ";

void AddIfSimilar(std::vector<SearchHit>& hits, const char* name, const SoundCode& typed,
                  int region, int area, int place) {
  if (!SoundsLike(name, typed)) return;
  // The dereference relies on every name that SoundsLike accepts having a sound code.
  hits.push_back({name, *MakeSoundCode(name), static_cast<std::int16_t>(region),
                  static_cast<std::int16_t>(area), static_cast<std::int16_t>(place)});
}

std::vector<SearchHit> AllSimilar(const SoundCode& typed) {
  std::vector<SearchHit> hits;
  for (const core::BuiltInPlace& place : core::BuiltInPlaces())
    AddIfSimilar(hits, place.name, typed, place.region, place.area, place.place);
  return hits;
}

// Drops, in list order, the hits whose name differs from the typed text at position k,
// stopping as soon as no more than 23 are left.
void NarrowAt(std::vector<SearchHit>& hits, std::string_view typed, std::size_t k) {
  std::vector<SearchHit> kept;
  std::size_t left = hits.size();
  for (const SearchHit& hit : hits) {
    // A name too short to have a character at k counts as differing. With 25 hits of which 5
    // differ, the first two of those are dropped and the other three stay, because left has then
    // reached 23.
    const bool differs = hit.name.size() <= k || hit.name[k] != typed[k];
    if (left > kMostListedHits && differs) {
      --left;
    } else {
      kept.push_back(hit);
    }
  }
  hits = std::move(kept);
}

const char* AreaNameOf(const SearchHit& hit) {
  return hit.regionIndex == core::RegionCount() ? core::CoastalAreaAt(hit.areaIndex).name
                                                : core::AreaAt(hit.regionIndex, hit.areaIndex).name;
}

// Lists the hits and, when one is picked, makes it the selected place.
void PickFrom(const SearchResult& result) {
  std::vector<std::string> texts;
  for (const SearchHit& hit : result.hits) texts.push_back(HitText(hit));
  // The pointers are taken only once texts is complete: a growing vector moves its strings and
  // would leave earlier pointers dangling.
  std::vector<const char*> items;
  for (const std::string& text : texts) items.push_back(text.c_str());
  constexpr int kDoubleHorizontals = 2;
  const int menu = ui::MenuCreate(0, 20, " ENT keeps ESC exits ", static_cast<int>(items.size()),
                                  items.data(), kDoubleHorizontals);
  if (menu < 0) return;
  if (result.more) ui::WindowFooter(ui::MenuWindow(menu), " More! ");
  const int chosen = ui::MenuRun(menu, 0);
  // The menu items are in the order of the hits, so the choice indexes them directly. A negative
  // choice leaves the selection as it was.
  if (chosen >= 0) {
    const SearchHit& hit = result.hits[static_cast<std::size_t>(chosen)];
    core::Selection& s = core::TheSelection();
    s.regionIndex = hit.regionIndex;
    s.areaIndex = hit.areaIndex;
    s.placeIndex = hit.placeIndex;
    ResolveSelection();
  }
  ui::MenuClose(menu);
}

}  // namespace

SearchResult FindSimilarNames(std::string_view typed) {
  SearchResult result;
  const std::optional<SoundCode> code = MakeSoundCode(typed);
  if (!code) return result;
  result.hits = AllSimilar(*code);
  // The first character is never compared, so "noank" can still match "Noank" from the second on.
  // A typed text of one character narrows nothing.
  for (std::size_t k = 1; result.hits.size() > kMostListedHits && k < typed.size(); ++k)
    NarrowAt(result.hits, typed, k);
  result.more = result.hits.size() > kMostListedHits;
  // The flag is set before this cut, after which the size would no longer show it. With 30 left,
  // the first 7 go.
  if (result.more) result.hits.erase(result.hits.begin(), result.hits.end() - kMostListedHits);
  return result;
}

std::string HitText(const SearchHit& hit) {
  return std::string(hit.name) + ", " + AreaNameOf(hit);
}

void SearchByName() {
  UseDialogueColours();
  const int window = OpenDialogueWindow();
  ui::WindowPrintAt(window, 0, 1, "Please input a name for searching: ");
  std::string typed;
  // The prompt's 35 characters fill columns 1 to 35, so the field starts at 36 and its 20 columns
  // still fit the window's 59.
  const int ended = EditText(window, 0, 36, kNameFieldWidth, typed, kNameTemplate);
  ui::WindowClose(window);
  if (ended == kTextEscaped) return;

  const SearchResult result = FindSimilarNames(typed);
  if (result.hits.empty()) {
    ShowMessage(kNothingSimilar);
    return;
  }
  PickFrom(result);
  ui::RedrawStatus();
}

}  // namespace solunex::locations
