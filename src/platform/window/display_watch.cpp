/*
 * Gathers Xlib's error callbacks and SDL's system events into one noted loss for the frontend to
 * poll. WatchDisplay records the display and window and installs the callbacks; these and
 * NoteSystemEvent report through Note, and the last two functions read the result. The state is
 * shared by the whole process, as Xlib's error handlers are, so it covers one window at a time.
 */
#include "platform/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

namespace solunex::platform::window {
namespace {

Display* watchedDisplay = nullptr;
Window watchedWindow = 0;
std::string displayName;
DisplayLoss loss = DisplayLoss::kNone;
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousConnectionHandler = nullptr;

void Note(DisplayLoss found) {
  // The first loss stays: a BadWindow followed by a broken connection is still told as kWindow.
  if (loss == DisplayLoss::kNone) loss = found;
}

// Instead of Xlib's message: the frontend tells of the loss once the run has ended.
int OnConnectionBroken(Display*) {
  Note(DisplayLoss::kConnection);
  return 0;
}

// Instead of Xlib's exit: returning leaves a display that fails every call.
void OnConnectionBrokenExit(Display*, void*) {
  Note(DisplayLoss::kConnection);
}

int OnRequestError(Display* display, XErrorEvent* error) {
  // Errors on other displays or resources go on to the handler that was set before.
  if (display == watchedDisplay && watchedWindow != 0 && error->resourceid == watchedWindow &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    Note(DisplayLoss::kWindow);
    return 0;
  }
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

}  // namespace

void WatchDisplay(SDL_Window* window) {
  loss = DisplayLoss::kNone;
  SDL_SysWMinfo info;
  // SDL reads the version to learn the struct's layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watchedDisplay = info.info.x11.display;
  watchedWindow = info.info.x11.window;
  const char* name = XDisplayString(watchedDisplay);
  // Copied now, so that the message needs no Xlib call once the display is lost.
  displayName = name != nullptr ? name : "";
  previousErrorHandler = XSetErrorHandler(OnRequestError);
  previousConnectionHandler = XSetIOErrorHandler(OnConnectionBroken);
  XSetIOErrorExitHandler(watchedDisplay, OnConnectionBrokenExit, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void StopWatchingDisplay() {
  // A null display means nothing was watched or the handlers are already back.
  if (watchedDisplay == nullptr || loss != DisplayLoss::kNone) return;
  XSetErrorHandler(previousErrorHandler);
  XSetIOErrorHandler(previousConnectionHandler);
  XSetIOErrorExitHandler(watchedDisplay, nullptr, nullptr);
  watchedDisplay = nullptr;
  watchedWindow = 0;
}

void NoteSystemEvent(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow)
    Note(DisplayLoss::kWindow);
}

DisplayLoss NotedDisplayLoss() {
  return loss;
}

std::string DisplayLossMessage() {
  switch (loss) {
    case DisplayLoss::kConnection:
      return "the connection to the display " + displayName + " was lost";
    case DisplayLoss::kWindow:
      return "the window was destroyed from outside (display " + displayName + ")";
    case DisplayLoss::kNone:
      break;
  }
  return "";
}

}  // namespace solunex::platform::window
