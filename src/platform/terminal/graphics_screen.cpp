#include "platform/terminal/graphics_screen.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/picture_strip.h"
#include "platform/terminal/pixel_images.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/symbol_picture.h"
#include "platform/terminal/terminal_output.h"

namespace solunex::platform::terminal {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSixelBand = 6;
// A sixel image is cut to whole bands of six pixel rows; the last band may reach this
// far below the picture, which must still end above the bottom row.
constexpr int kSixelOverhang = kSixelBand - 1;
constexpr const char* kSixelScrolling = "\033[?80l";
constexpr const char* kSixelDisplayMode = "\033[?80h";
constexpr std::uint8_t kHintColour = 7;
constexpr std::uint8_t kBlack = 0;

PictureOutput output;
bool shown = false;
PictureGeometry geometry;  // with pixels
int symbolColumns = 1;     // with symbols
int symbolRows = 1;
Clock::time_point lastSent;
std::vector<std::uint32_t> kittyImages;
std::uint32_t nextKittyImage = 1;

bool WithPixels() {
  return output.protocol != PictureProtocol::kSymbols;
}

// A sequence for the terminal that shows the pixels.
std::string ForPixelTerminal(std::string sequence) {
  return output.throughTmux ? ThroughTmux(sequence) : sequence;
}

std::string AtCell(const CellBox& box) {
  return CursorTo(output.paneTop + box.row, output.paneLeft + box.column);
}

// Every cell blank on black, as the screen around the picture.
void FillScreen() {
  const CellLook black = PictureLook(kHintColour, kBlack, PainterColours());
  for (int row = 0; row < LINES; ++row) {
    for (int column = 0; column < COLS; ++column) DrawPictureCell(row, column, U' ', black);
  }
}

void SendKittyImage(const CellBox& box, bool whole) {
  StripPixels strip;
  FillStrip(graphics::TheFramebuffer(), geometry, box, 0, PixelLayout::kRgb, strip);
  const std::uint32_t image = nextKittyImage++;
  std::vector<std::string> commands = KittyImage(strip, image);
  commands.front() = AtCell(box) + commands.front();
  std::string text;
  for (std::string& command : commands) text += ForPixelTerminal(std::move(command));
  // The new image is on top of the older ones, which a whole picture makes useless.
  if (whole) {
    for (std::uint32_t old : kittyImages) text += ForPixelTerminal(KittyDeleteImage(old));
    kittyImages.clear();
  }
  kittyImages.push_back(image);
  SendToTerminal(text);
}

void SendCells(const CellBox& box) {
  const bool whole = box == WholePicture(geometry);
  StripPixels strip;
  switch (output.protocol) {
    case PictureProtocol::kSixel: {
      const int height = box.rowCount * geometry.cell.height;
      const int extraRows = (kSixelBand - height % kSixelBand) % kSixelBand;
      FillStrip(graphics::TheFramebuffer(), geometry, box, extraRows, PixelLayout::kRgba, strip);
      SendToTerminal(ForPixelTerminal(AtCell(box) + SixelImage(strip)));
      break;
    }
    case PictureProtocol::kIterm2:
      FillStrip(graphics::TheFramebuffer(), geometry, box, 0, PixelLayout::kRgba, strip);
      SendToTerminal(ForPixelTerminal(AtCell(box) + Iterm2Image(strip, geometry.cell)));
      break;
    case PictureProtocol::kKitty: {
      const bool renew = whole || kittyImages.size() >= kMaxKittyImages;
      SendKittyImage(renew ? WholePicture(geometry) : box, renew);
      break;
    }
    case PictureProtocol::kSymbols:
      break;
  }
}

void DrawHint() {
  const std::string hint = output.tmuxBlocksPassthrough ? kTmuxSymbolsHint : kSymbolsHint;
  const CellLook look = PictureLook(kHintColour, kBlack, PainterColours());
  const int row = LINES - 1;
  for (int column = 0; column < COLS && column < static_cast<int>(hint.size()); ++column) {
    DrawPictureCell(row, column, static_cast<unsigned char>(hint[column]), look);
  }
}

void DrawSymbols() {
  const std::vector<SymbolCell> cells = SymbolPicture(
      graphics::TheFramebuffer(), symbolColumns, symbolRows, output.cell, PainterColours() > 0);
  for (int row = 0; row < symbolRows; ++row) {
    for (int column = 0; column < symbolColumns; ++column) {
      const SymbolCell& cell = cells[static_cast<std::size_t>(row) * symbolColumns + column];
      DrawPictureCell(row, column, cell.glyph,
                      PictureLook(cell.foreground, cell.background, PainterColours()));
    }
  }
  ShowPictureCells();
}

// The whole picture on a black screen at the terminal's present size.
void ShowWhole() {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  framebuffer.changed = {};
  lastSent = Clock::now();
  const int rows = std::max(LINES, 1);
  const int columns = std::max(COLS, 1);
  if (!WithPixels()) {
    symbolColumns = columns;
    symbolRows = std::max(rows - 1, 1);
    FillScreen();
    if (rows > 1) DrawHint();
    DrawSymbols();
    return;
  }
  FillScreen();
  ShowPictureCells();
  const bool sixel = output.protocol == PictureProtocol::kSixel;
  geometry = FitPicture(framebuffer.width, framebuffer.height, columns, rows, output.cell,
                        sixel ? kSixelOverhang : 0);
  SendCells(WholePicture(geometry));
}

std::string RemovalText() {
  std::string text;
  if (output.protocol == PictureProtocol::kKitty) {
    text += ForPixelTerminal(KittyDeleteAllImages());
  }
  if (output.protocol == PictureProtocol::kSixel && output.sixelDisplayModeWasSet) {
    text += ForPixelTerminal(kSixelDisplayMode);
  }
  return text;
}

}  // namespace

const char* const kSymbolsHint = "--window, or a sixel or kitty terminal, shows the chart in full";
const char* const kTmuxSymbolsHint =
    "--window, or allow-passthrough on in tmux, shows the chart in full";

void StartGraphicsScreen(const PictureOutput& chosen) {
  output = chosen;
  shown = false;
  kittyImages.clear();
}

bool GraphicsScreenShown() {
  return shown;
}

void EnterGraphicsScreen() {
  shown = true;
  // Images go where the cursor is, and the terminal scrolls rather than hold them at
  // the top-left.
  if (output.protocol == PictureProtocol::kSixel) {
    SendToTerminal(ForPixelTerminal(kSixelScrolling));
  }
  ShowWhole();
}

void PresentGraphicsScreen(bool force) {
  if (!shown) return;
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  if (framebuffer.changed.Empty()) return;
  const Clock::time_point now = Clock::now();
  if (!force && now - lastSent < std::chrono::milliseconds(kPresentIntervalMilliseconds)) return;
  if (WithPixels() &&
      (framebuffer.width != geometry.sourceWidth || framebuffer.height != geometry.sourceHeight)) {
    RefitGraphicsScreen();
    return;
  }
  const graphics::PixelRect changed = framebuffer.changed;
  framebuffer.changed = {};
  lastSent = now;
  if (!WithPixels()) {
    DrawSymbols();
    return;
  }
  const CellBox box = CellsShowing(geometry, changed);
  if (!box.Empty()) SendCells(box);
}

void RefitGraphicsScreen() {
  if (!shown) return;
  if (output.protocol == PictureProtocol::kKitty) {
    SendToTerminal(ForPixelTerminal(KittyDeleteAllImages()));
    kittyImages.clear();
  }
  ShowWhole();
}

void ResumeGraphicsScreen() {
  if (!shown) return;
  if (output.protocol == PictureProtocol::kSixel) {
    SendToTerminal(ForPixelTerminal(kSixelScrolling));
  }
  RefitGraphicsScreen();
}

void LeaveGraphicsScreen() {
  if (!shown) return;
  SendToTerminal(RemovalText());
  kittyImages.clear();
  shown = false;
}

std::string GraphicsScreenResetText() {
  return shown ? RemovalText() : "";
}

CellScale GraphicsHorizontalScale() {
  if (WithPixels()) return HorizontalCellScale(geometry);
  return {graphics::TheFramebuffer().width, symbolColumns};
}

CellScale GraphicsVerticalScale() {
  if (WithPixels()) return VerticalCellScale(geometry);
  return {graphics::TheFramebuffer().height, symbolRows};
}

}  // namespace solunex::platform::terminal
