/*
 * Runs a one-line text entry as a loop that reads keys until one ends it. The text, cursor
 * position and mode live in one Field that the helpers change, redrawing from the first position
 * altered. Extended keys go to their own handler, while printable characters and Backspace first
 * pass a check for the opening key. The caller's string is written once, at the end.
 */
#include "locations/text_field.h"

#include <algorithm>
#include <array>

#include "platform/frontend.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace solunex::locations {
namespace {

constexpr int kFieldAttribute = 0x4E;  // yellow on red
constexpr char kEmptyPosition = '.';

// Extended keys that end the entry as Enter does, returning their scan code.
constexpr std::array<int, 9> kExitKeys = {
    platform::scan::kHome, platform::scan::kUp,   platform::scan::kPageUp,
    platform::scan::kEnd,  platform::scan::kDown, platform::scan::kPageDown,
    platform::scan::kAltQ, platform::scan::kAltE, platform::scan::kAltH,
};

// The text never grows past width, and position stays between 0 and the text's length, where
// typing appends.
struct Field {
  int window;
  int row;
  int column;
  int width;
  // Read again at each Alt-D, so the viewed characters must last for the whole entry.
  std::string_view templateText;
  std::string text;
  int position = 0;
  bool insertMode = false;
  bool firstKey = true;
};

int Length(const Field& field) {
  return static_cast<int>(field.text.size());
}

void PutCursor(const Field& field) {
  ui::WindowGoto(field.window, field.row, field.column + field.position);
}

// Draws part of the field from a position: the text's characters, full stops beyond.
void Draw(const Field& field, int from) {
  std::string shown = field.text;
  // Padding to the full width also wipes characters left over from a longer text.
  shown.resize(static_cast<std::size_t>(field.width), kEmptyPosition);
  ui::WindowPaintAt(field.window, field.row, field.column + from, shown.substr(from),
                    kFieldAttribute);
}

void ShowTemplate(Field& field) {
  field.text = std::string(field.templateText.substr(0, field.width));
  field.position = 0;
  Draw(field, 0);
  PutCursor(field);
}

void Clear(Field& field) {
  field.text.clear();
  field.position = 0;
  Draw(field, 0);
  PutCursor(field);
}

// A taller block while inserting, the normal cursor otherwise.
void ShowInsertMode(bool insert) {
  if (!insert) {
    ui::ShowCursor();
  } else if (ui::GetVideoMode() == platform::kMonochromeTextMode) {
    ui::SetCursorShape(5, 13);
  } else {
    ui::SetCursorShape(3, 7);
  }
}

// Handles an extended key; true when it ends the entry.
bool ExtendedKey(Field& field, int scanCode) {
  switch (scanCode) {
    case platform::scan::kAltX:
      Clear(field);
      break;
    case platform::scan::kAltD:
      ShowTemplate(field);
      break;
    case platform::scan::kInsert:
      field.insertMode = !field.insertMode;
      ShowInsertMode(field.insertMode);
      break;
    case platform::scan::kLeft:
      if (field.position > 0) --field.position;
      break;
    case platform::scan::kRight:
      if (field.position < Length(field)) {
        Draw(field, field.position);
        ++field.position;
      }
      break;
    case platform::scan::kDelete:
      if (field.position < Length(field)) {
        field.text.erase(static_cast<std::size_t>(field.position), 1);
        Draw(field, field.position);
      }
      break;
    default:
      // A key that neither edits nor stands in the exit list is ignored without a sound.
      return std::find(kExitKeys.begin(), kExitKeys.end(), scanCode) != kExitKeys.end();
  }
  PutCursor(field);
  return false;
}

void Backspace(Field& field) {
  // Deletes only at the end of the text; elsewhere it just sounds the warning.
  if (Length(field) == 0 || field.position != Length(field)) {
    platform::WarningSound();
    return;
  }
  field.text.pop_back();
  --field.position;
  Draw(field, field.position);
}

void TypeCharacter(Field& field, char character) {
  const std::size_t at = static_cast<std::size_t>(field.position);
  if (field.position == Length(field)) {
    if (Length(field) >= field.width) {
      platform::WarningSound();
      return;
    }
    field.text.push_back(character);
  } else if (field.insertMode) {
    field.text.insert(at, 1, character);
    // In a full field, inserting pushes the last character out: with width 5, an X typed at the
    // start of Paris gives XPari.
    if (Length(field) > field.width) field.text.pop_back();
  } else {
    field.text[at] = character;
  }
  Draw(field, field.position);
  ++field.position;
}

}  // namespace

// The template may be a view of result itself, because result is not touched until the last key
// has been handled.
int EditText(int window, int row, int column, int width, std::string& result,
             std::string_view templateText) {
  Field field{window, row, column, std::max(width, 0), templateText, {}};
  ShowTemplate(field);
  int outcome = kTextEntered;
  for (bool done = false; !done;) {
    const int key = ui::ReadKey(false);
    const bool firstKey = field.firstKey;
    // Any key uses up the first-key state, so after an arrow or Ins the typed characters edit the
    // template instead of replacing it.
    field.firstKey = false;
    if (ui::LastKeyExtended()) {
      done = ExtendedKey(field, key);
      if (done) outcome = key;
    } else if (key == platform::key::kEscape || key == platform::key::kEnter) {
      done = true;
      outcome = key == platform::key::kEscape ? kTextEscaped : kTextEntered;
    } else if ((key >= ' ' && key <= '~') || key == platform::key::kBackspace) {
      if (firstKey) Clear(field);
      if (key == platform::key::kBackspace) {
        Backspace(field);
      } else {
        TypeCharacter(field, static_cast<char>(key));
      }
      PutCursor(field);
    } else {
      platform::WarningSound();
    }
  }
  // The cursor shape outlives the call, so the normal one is put back if insert mode is still on.
  if (field.insertMode) ShowInsertMode(false);
  result = field.text;
  return outcome;
}

}  // namespace solunex::locations
