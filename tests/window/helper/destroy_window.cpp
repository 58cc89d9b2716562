// Destroys an X window from outside its program, as a window manager or another client
// might: destroy_window WINDOW-ID, on the display DISPLAY names. Status 0 when the
// server took the request, 1 otherwise.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool failed = false;

int NoteFailure(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "destroy_window: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(NoteFailure);
  XDestroyWindow(display, std::strtoul(argv[1], nullptr, 0));
  XSync(display, False);
  XCloseDisplay(display);
  return failed ? 1 : 0;
}
