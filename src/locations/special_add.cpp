// Adding special places: a name, then either miles north or south and east or west
// of the selected place, or typed time zone and coordinates.
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "core/location_database.h"
#include "core/selection.h"
#include "locations/dialogue.h"
#include "locations/message.h"
#include "locations/packed_offset.h"
#include "locations/special_editor.h"
#include "locations/special_list.h"
#include "locations/special_places.h"
#include "locations/text_field.h"
#include "platform/keys.h"
#include "ui/input.h"
#include "ui/number_field.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

// The dialogue window has one text row; every prompt and field is on it.
constexpr int kRow = 0;
constexpr int kPromptColumn = 1;
constexpr int kNameColumn = 32;
constexpr int kNumberColumn = 54;
const char* const kOutOfState = "\xB5Sorry, That's too far out of state.\xC6";

struct NewPlace {
  std::string name;
  int latitude = 0;
  int longitude = 0;
  int timeZone = 5;
};

bool AskName(int window, NewPlace& place) {
  ui::WindowPrintAt(window, kRow, kPromptColumn, "Please give this place a name: ");
  return EditText(window, kRow, kNameColumn, kNameFieldWidth, place.name, kNameTemplate) !=
         kTextEscaped;
}

// "Name is ___ miles  N/S  of Reference", cut short of the window's last column so
// that a long line never scrolls the one row away.
void ShowMilesLine(int window, const NewPlace& place, const char* hint) {
  ui::WindowClear(window);
  std::string line = place.name + " is ___ miles     of " + core::TheSelection().placeName;
  const int room = std::max(ui::WindowColumns(window) - kPromptColumn - 1, 0);
  line.resize(std::min(line.size(), static_cast<std::size_t>(room)));
  ui::WindowPrintAt(window, kRow, kPromptColumn, line);
  ui::WindowPaintAt(window, kRow, static_cast<int>(place.name.size()) + 15, hint,
                    ui::kAccentAttribute);
}

// One of the two passes of the miles conversion: the hint shown, and the letters of
// the direction in which the packed coordinate grows and of the other one.
struct Axis {
  const char* hint;
  char growing;
  char shrinking;
};
constexpr Axis kNorthSouth{"N/S", 'N', 'S'};
constexpr Axis kEastWest{"E/W", 'W', 'E'};

// Waits for a direction letter of the axis: +1 or -1, or 0 for Esc; other keys are
// ignored.
int AskDirection(int window, int column, const Axis& axis) {
  for (;;) {
    ui::WindowPaintAt(window, kRow, column, axis.hint, ui::kAccentAttribute);
    ui::WindowGoto(window, kRow, column);
    const int key = ui::ReadKey(false);
    if (ui::LastKeyExtended()) continue;
    if (key == platform::key::kEscape) return 0;
    if (UpperCaseKey(key) == axis.growing) return +1;
    if (UpperCaseKey(key) == axis.shrinking) return -1;
  }
}

// Miles and a direction along one axis; false when cancelled.
bool AskMiles(int window, const NewPlace& place, const Axis& axis, int& miles, int& direction) {
  ShowMilesLine(window, place, axis.hint);
  const int nameLength = static_cast<int>(place.name.size());
  const std::optional<int> distance = ui::AskNumber(window, kRow, nameLength + 5, 3, 0, 999, 0);
  if (!distance) return false;
  miles = *distance;
  direction = AskDirection(window, nameLength + 15, axis);
  return direction != 0;
}

bool PlaceByMiles(int window, NewPlace& place) {
  const core::Selection& reference = core::TheSelection();
  int miles = 0;
  int direction = 0;
  if (!AskMiles(window, place, kNorthSouth, miles, direction)) return false;
  place.latitude = OffsetPacked(reference.latitude, direction, LatitudeMinutes(miles));
  if (!AskMiles(window, place, kEastWest, miles, direction)) return false;
  place.longitude =
      OffsetPacked(reference.longitude, direction, LongitudeMinutes(miles, place.latitude));
  place.timeZone = reference.timeZone;
  return true;
}

// One prompt for a typed coordinate: its text, field width, range and default.
struct TypedPrompt {
  const char* text;
  int width;
  int minimum;
  int maximum;
  int initial;
};

bool PlaceByTypedCoordinates(int window, NewPlace& place) {
  const core::StateBounds& b = core::TheStateBounds();
  const TypedPrompt prompts[] = {
      {"Please input the Time Zone for this area :            ", 2, 5, 10, 5},
      {"Please input the whole number DEGREES of Latitude :   ", 2, b.minimumLatitude / 100,
       b.maximumLatitude / 100, (b.minimumLatitude + b.maximumLatitude) / 200},
      {"Please input the whole number MINUTES of Latitude :   ", 2, 0, 59, 30},
      {"Please input the whole number DEGREES of Longitude :   ", 3, b.minimumLongitude / 100,
       b.maximumLongitude / 100, (b.minimumLongitude + b.maximumLongitude) / 200},
      {"Please input the whole number MINUTES of Longitude :   ", 2, 0, 59, 30},
  };
  constexpr std::size_t kPrompts = std::size(prompts);
  std::array<int, kPrompts> answers{};
  for (std::size_t i = 0; i < kPrompts; ++i) {
    if (i + 1 == kPrompts) ui::WindowClear(window);
    const TypedPrompt& prompt = prompts[i];
    ui::WindowPrintAt(window, kRow, kPromptColumn, prompt.text);
    const std::optional<int> answer = ui::AskNumber(window, kRow, kNumberColumn, prompt.width,
                                                    prompt.minimum, prompt.maximum, prompt.initial);
    if (!answer) return false;
    answers[i] = *answer;
  }
  place.timeZone = answers[0];
  place.latitude = answers[1] * 100 + answers[2];
  place.longitude = answers[3] * 100 + answers[4];
  return true;
}

// Refuses, with a footer on the window and a key to read it, a place out of state.
bool InState(int window, const NewPlace& place) {
  if (InsideStateBounds(place.latitude, place.longitude)) return true;
  ui::WindowFooter(window, kOutOfState);
  ui::ReadKey(false);
  return false;
}

// One place from the dialogue window; false when a step was cancelled.
bool AskPlace(NewPlace& place) {
  const int window = OpenDialogueWindow();
  bool complete = AskName(window, place);
  if (complete) {
    const std::string question =
        std::string("Will input be in miles from ") + core::TheSelection().placeName + " [Y/n]?";
    complete = UpperCaseKey(ShowMessage(question)) == 'N' ? PlaceByTypedCoordinates(window, place)
                                                          : PlaceByMiles(window, place);
  }
  complete = complete && InState(window, place);
  ui::WindowClose(window);
  return complete;
}

void Store(const NewPlace& place) {
  const int index = SpecialPlaceCount();
  SpecialPlace& entry = SpecialPlaceAt(index);
  SetSpecialPlaceName(entry, place.name);
  entry.latitude = static_cast<std::int16_t>(place.latitude);
  entry.longitude = static_cast<std::int16_t>(place.longitude);
  entry.timeZone = static_cast<std::int16_t>(place.timeZone);
  SetSpecialPlaceCount(index + 1);
}

}  // namespace

void AddSpecialPlaces() {
  while (SpecialPlaceCount() < kSpecialPlaceCapacity) {
    NewPlace place;
    if (!AskPlace(place)) return;
    CloseLocationsList();
    Store(place);
    OpenLocationsList();
    if (SpecialPlaceCount() == kSpecialPlaceCapacity) return;
    if (UpperCaseKey(ShowMessage("Care to add another? Y/n:")) == 'N') return;
  }
}

}  // namespace solunex::locations
