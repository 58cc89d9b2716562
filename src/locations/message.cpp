/*
 * Sizes a box to its message and blocks until a key arrives; 10 characters give columns 33 to 45,
 * one inner column more than the text.
 */
#include "locations/message.h"

#include "ui/input.h"
#include "ui/window.h"

namespace solunex::locations {

int ShowMessage(std::string_view message) {
  constexpr int kTop = 11;
  constexpr int kBottom = 13;
  constexpr int kSingleLine = 1;
  const int length = static_cast<int>(message.size());
  const int window =
      ui::WindowOpen(kTop, (76 - length) / 2, kBottom, (length + 80) / 2, kSingleLine);
  ui::WindowWrite(window, message);
  const int key = ui::ReadKey(false);
  ui::WindowClose(window);
  return key;
}

}  // namespace solunex::locations
