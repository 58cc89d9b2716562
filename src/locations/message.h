// The message prompt: one line in a box across the middle of the screen, gone again
// once the user has pressed a key.
#pragma once

#include <string_view>

namespace solunex::locations {

// Shows the message on rows 11 to 13, centred, waits for one key (a mouse button
// counts as Enter or Esc; movement does not count), removes the message and returns
// the key: a plain key's character, or an extended key's scan code.
int ShowMessage(std::string_view message);

}  // namespace solunex::locations
