// The user's own 'Special' places: up to 21 entries in display order, loaded from and
// saved to the profile, shown by the picker, edited by the special places editor.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace solunex::locations {

constexpr int kSpecialPlaceCapacity = 21;
constexpr int kSpecialNameLength = 20;

struct SpecialPlace {
  char name[kSpecialNameLength + 1] = {};
  std::int16_t latitude = 0;   // packed degrees-minutes, north
  std::int16_t longitude = 0;  // packed degrees-minutes, west
  std::int16_t timeZone = 5;   // hours west, 5 to 10
};

int SpecialPlaceCount();
void SetSpecialPlaceCount(int count);
SpecialPlace& SpecialPlaceAt(int index);
// Copies a name into an entry, cut to 20 characters.
void SetSpecialPlaceName(SpecialPlace& place, std::string_view name);
// Removes an entry in use; the later entries move up by one and the count drops.
// Nothing for an index that is not in use.
void RemoveSpecialPlace(int index);
// Empties the table (start-up and tests).
void ResetSpecialPlaces();

}  // namespace solunex::locations
