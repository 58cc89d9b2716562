/*
 * Keeps the special places in one fixed array that all callers share, where only the first count
 * entries are in use. Raising the count exposes whatever the entries already hold.
 */
#include "locations/special_places.h"

#include <algorithm>
#include <cstring>

namespace solunex::locations {
namespace {

std::array<SpecialPlace, kSpecialPlaceCapacity> places;
int count = 0;

}  // namespace

int SpecialPlaceCount() { return count; }

void SetSpecialPlaceCount(int newCount) {
  count = std::clamp(newCount, 0, kSpecialPlaceCapacity);
}

SpecialPlace& SpecialPlaceAt(int index) {
  return places[std::clamp(index, 0, kSpecialPlaceCapacity - 1)];
}

void SetSpecialPlaceName(SpecialPlace& place, std::string_view name) {
  std::memset(place.name, 0, sizeof place.name);
  name = name.substr(0, kSpecialNameLength);
  std::copy(name.begin(), name.end(), place.name);
}

void RemoveSpecialPlace(int index) {
  if (index < 0 || index >= count) return;
  // With count 5 and index 1, entries 2 to 4 move to 1 to 3, and entry 4 is then blanked.
  std::copy(places.begin() + index + 1, places.begin() + count, places.begin() + index);
  --count;
  places[count] = SpecialPlace{};
}

void ResetSpecialPlaces() {
  places.fill(SpecialPlace{});
  count = 0;
}

}  // namespace solunex::locations
