// Graphics mode on the terminal: between EnterGraphicsScreen and LeaveGraphicsScreen the
// terminal shows the framebuffer (platform/graphics/framebuffer.h) in place of the text
// screen, on a black screen, in the way chosen at the start (picture_output.h).
//
// With pixels (kitty, sixel, iTerm2) the picture sits at the top-left cell
// (picture_geometry.h). A change is sent as one image of the whole cells that show it,
// drawn over the picture at its cell: a one-pixel vertical line costs one column of cells.
// Kitty keeps each such image; after kMaxKittyImages of them the whole picture is sent
// again and the others are removed. With symbols the picture fills the terminal but for
// its bottom row, which says once a visit how to see the picture in full; curses sends
// the cells that changed.
#pragma once

#include <string>

#include "platform/terminal/picture_geometry.h"
#include "platform/terminal/picture_output.h"

namespace solunex::platform::terminal {

constexpr int kMaxKittyImages = 32;
// Unless forced, pictures are sent at most this often while drawing goes on.
constexpr int kPresentIntervalMilliseconds = 40;

// The hint below symbols; inside tmux with passthrough off, what would let it through.
extern const char* const kSymbolsHint;
extern const char* const kTmuxSymbolsHint;

// Chooses how pictures are shown from now on (when the frontend starts).
void StartGraphicsScreen(const PictureOutput& output);
bool GraphicsScreenShown();
// Shows the framebuffer whole on the curses screen of COLS x LINES cells.
void EnterGraphicsScreen();
// Sends what changed since the picture was last sent (the framebuffer's changed
// rectangle, which this clears). Unless forced, does nothing within
// kPresentIntervalMilliseconds of the last sending, so that the change waits for a later
// call.
void PresentGraphicsScreen(bool force);
// After a change of the terminal's size: the picture again, whole, at the new size.
void RefitGraphicsScreen();
// After the terminal was given back for a while (GraphicsScreenResetText sent): its
// modes and the picture again, whole.
void ResumeGraphicsScreen();
// Removes the picture and puts back the modes graphics changed; the text screen must
// then be drawn whole.
void LeaveGraphicsScreen();
// What gives the terminal back from the present state in a crash (images removed, modes
// put back); empty outside graphics mode.
std::string GraphicsScreenResetText();

// Picture pixels per terminal cell, for the mouse.
CellScale GraphicsHorizontalScale();
CellScale GraphicsVerticalScale();

}  // namespace solunex::platform::terminal
