// Watches the X11 display under SDL's window for the two losses Xlib would otherwise end
// the process on, with its own message and nothing saved: the connection to the display
// broken (the X server gone, or the window's client killed from outside), and the window
// destroyed from outside (every later request on it fails with BadWindow). Xlib calls its
// handlers from inside whatever SDL call meets the loss; they only note it and return
// (Xlib's exit handler may return since libX11 1.8: the connection then fails every call
// quietly), so that the frontend can end the run at its next poll through the ordinary
// C++ path, with the profile written. Under another video driver (Wayland) nothing is
// watched.
#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace solunex::platform::window {

enum class DisplayLoss { kNone, kConnection, kWindow };

// Starts watching the display of the window (after it is created); SDL's system window
// events are turned on so that the window's destruction is seen while nothing is drawn.
void WatchDisplay(SDL_Window* window);
// Puts Xlib's handlers back. While a loss is noted they stay: every later call on the
// display or window may still report it.
void StopWatchingDisplay();

// Takes up a system window event: notes the loss when it tells of the window's
// destruction.
void NoteSystemEvent(const SDL_Event& event);
DisplayLoss NotedDisplayLoss();
// The one line that tells of the loss (names the display); empty for kNone.
std::string DisplayLossMessage();

}  // namespace solunex::platform::window
