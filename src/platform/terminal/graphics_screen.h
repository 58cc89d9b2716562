// Graphics mode on the terminal: between GraphicsScreen::Enter and Leave the terminal
// shows the framebuffer (platform/graphics/framebuffer.h) in place of the text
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

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/picture_geometry.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/screen_painter.h"

namespace solunex::platform::terminal {

constexpr int kMaxKittyImages = 32;
// Unless forced, pictures are sent at most this often while drawing goes on.
constexpr int kPresentIntervalMilliseconds = 40;

// The hint below symbols; inside tmux with passthrough off, what would let it through.
extern const char* const kSymbolsHint;
extern const char* const kTmuxSymbolsHint;

// Graphics mode on the terminal in the way chosen when the frontend starts; the
// destructor removes a picture still shown and puts back the modes graphics changed.
class GraphicsScreen {
 public:
  // Draws through painter, which must outlive this.
  GraphicsScreen(const PictureOutput& output, ScreenPainter& painter);
  GraphicsScreen(const GraphicsScreen&) = delete;
  GraphicsScreen& operator=(const GraphicsScreen&) = delete;
  ~GraphicsScreen();

  bool Shown() const { return shown_; }
  // Shows the framebuffer whole on the curses screen of COLS x LINES cells.
  void Enter();
  // Sends what changed since the picture was last sent (the framebuffer's changed
  // rectangle, which this clears). Unless forced, does nothing within
  // kPresentIntervalMilliseconds of the last sending, so that the change waits for a
  // later call.
  void Present(bool force);
  // After a change of the terminal's size: the picture again, whole, at the new size.
  void Refit();
  // After the terminal was given back for a while (ResetText sent): its modes and the
  // picture again, whole.
  void Resume();
  // Removes the picture and puts back the modes graphics changed; the text screen must
  // then be drawn whole.
  void Leave();
  // What gives the terminal back from the present state in a crash (images removed,
  // modes put back); empty outside graphics mode.
  std::string ResetText() const;

  // Picture pixels per terminal cell, for the mouse.
  CellScale HorizontalScale() const;
  CellScale VerticalScale() const;

 private:
  using Clock = std::chrono::steady_clock;

  bool WithPixels() const;
  std::string ForPixelTerminal(std::string sequence) const;
  std::string AtCell(const CellBox& box) const;
  void FillScreen();
  void SendKittyImage(const CellBox& box, bool whole);
  void SendCells(const CellBox& box);
  void DrawHint();
  void DrawSymbols();
  void ShowWhole();
  std::string RemovalText() const;

  const PictureOutput output_;
  ScreenPainter& painter_;
  bool shown_ = false;
  PictureGeometry geometry_;  // with pixels
  int symbolColumns_ = 1;     // with symbols
  int symbolRows_ = 1;
  Clock::time_point lastSent_;
  std::vector<std::uint32_t> kittyImages_;
  std::uint32_t nextKittyImage_ = 1;
};

}  // namespace solunex::platform::terminal
