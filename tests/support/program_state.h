// One clean start for tests: everything the program keeps between calls put back as at
// start-up, so no test sees what an earlier one left.
#pragma once

namespace solunex::testing {

// The selection, the special places and the printer choice; video memory, the screen
// state, the window stack and the menu table; the key queue, mouse and input layer;
// the status hook; the astronomy results and caches; the tide state and its swept
// heights. The frontend goes back to the one that shows nothing.
void ResetProgramState();

}  // namespace solunex::testing
