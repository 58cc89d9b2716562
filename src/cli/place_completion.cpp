/*
 * Collects the place texts a shell can offer for what has been typed and writes them out.
 * RunPlaceCompletion must load the special places first, because CompletedPlaces reads the place
 * list as it stands and loads nothing itself.
 */
#include "cli/place_completion.h"

#include <algorithm>
#include <unordered_set>

#include "cli/standard_output.h"
#include "locations/place_search.h"
#include "locations/profile.h"

namespace solunex::cli {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing below 0x20 where char is
// signed.
bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

std::vector<std::string> CompletedPlaces(std::string_view prefix) {
  std::vector<std::string> texts;
  std::unordered_set<std::string> seen;
  for (const locations::PlaceEntry& place : locations::ChoosablePlaces()) {
    std::string text = place.name + ", " + place.areaName;
    if (!BeginsWith(text, prefix) || HoldsControlCharacter(text)) continue;
    // The set takes a copy, so text can still be moved; a repeated text keeps its first position.
    if (seen.insert(text).second) texts.push_back(std::move(text));
  }
  return texts;
}

int RunPlaceCompletion(const std::string& prefix) {
  locations::LoadSpecialPlaces();
  std::string output;
  for (const std::string& text : CompletedPlaces(prefix)) output += text + "\n";
  return WriteOutput(output);
}

}  // namespace solunex::cli
