/*
 * Keeps the framebuffer's picture on the terminal, as images or as curses cells. Enter, Refit and
 * Resume end in ShowWhole, which works out the layout (geometry_ with pixels, symbolColumns_ and
 * symbolRows_ without) that later drawing and the mouse scales rely on. Present takes the
 * framebuffer's changed rectangle, turns it into a box of cells and hands that to SendCells, which
 * encodes it for the protocol; symbols are redrawn whole through the painter instead. While shown_
 * is false, Present, Refit, Resume and Leave return at once.
 */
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

constexpr int kSixelBand = 6;
// A sixel image is cut to whole bands of six pixel rows; the last band may reach this
// far below the picture, which must still end above the bottom row.
constexpr int kSixelOverhang = kSixelBand - 1;
constexpr const char* kSixelScrolling = "\033[?80l";
constexpr const char* kSixelDisplayMode = "\033[?80h";
constexpr std::uint8_t kHintColour = 7;
constexpr std::uint8_t kBlack = 0;

}  // namespace

const char* const kSymbolsHint = "--window, or a sixel or kitty terminal, shows the chart in full";
const char* const kTmuxSymbolsHint =
    "--window, or allow-passthrough on in tmux, shows the chart in full";

bool GraphicsScreen::WithPixels() const {
  return output_.protocol != PictureProtocol::kSymbols;
}

// A sequence for the terminal that shows the pixels.
std::string GraphicsScreen::ForPixelTerminal(std::string sequence) const {
  return output_.throughTmux ? ThroughTmux(sequence) : sequence;
}

// A box counts cells from the picture's top-left, so the pane's offset is added to get the
// position on the terminal that draws the pixels.
std::string GraphicsScreen::AtCell(const CellBox& box) const {
  return CursorTo(output_.paneTop + box.row, output_.paneLeft + box.column);
}

// Every cell blank on black, as the screen around the picture.
void GraphicsScreen::FillScreen() {
  const CellLook black = PictureLook(kHintColour, kBlack, painter_.Colours());
  for (int row = 0; row < LINES; ++row) {
    for (int column = 0; column < COLS; ++column)
      painter_.DrawPictureCell(row, column, U' ', black);
  }
}

// Sends the box as a new image under a number not used before by this object. With whole set, the
// box must cover the full picture, because the images sent earlier are then deleted.
void GraphicsScreen::SendKittyImage(const CellBox& box, bool whole) {
  StripPixels strip;
  FillStrip(graphics::TheFramebuffer(), geometry_, box, 0, PixelLayout::kRgb, strip);
  const std::uint32_t image = nextKittyImage_++;
  std::vector<std::string> commands = KittyImage(strip, image);
  // The cursor move is joined to the first command before wrapping, so that under tmux both reach
  // the same terminal, the move first.
  commands.front() = AtCell(box) + commands.front();
  std::string text;
  for (std::string& command : commands) text += ForPixelTerminal(std::move(command));
  // The new image is on top of the older ones, which a whole picture makes useless.
  if (whole) {
    // The deletions follow the new image in the same text, so the picture is not blank in between.
    // The new number joins the list only after the clearing and so is not deleted with the rest.
    for (std::uint32_t old : kittyImages_) text += ForPixelTerminal(KittyDeleteImage(old));
    kittyImages_.clear();
  }
  kittyImages_.push_back(image);
  SendToTerminal(text);
}

void GraphicsScreen::SendCells(const CellBox& box) {
  const bool whole = box == WholePicture(geometry_);
  StripPixels strip;
  switch (output_.protocol) {
    case PictureProtocol::kSixel: {
      const int height = box.rowCount * geometry_.cell.height;
      // Rows needed to fill the last band: a box 16 pixels high leaves 16 % 6 = 4, so 2 are added
      // to make 18. The outer remainder turns 6 into 0 when the height already fits, as with 18.
      const int extraRows = (kSixelBand - height % kSixelBand) % kSixelBand;
      FillStrip(graphics::TheFramebuffer(), geometry_, box, extraRows, PixelLayout::kRgba, strip);
      SendToTerminal(ForPixelTerminal(AtCell(box) + SixelImage(strip)));
      break;
    }
    case PictureProtocol::kIterm2:
      FillStrip(graphics::TheFramebuffer(), geometry_, box, 0, PixelLayout::kRgba, strip);
      SendToTerminal(ForPixelTerminal(AtCell(box) + Iterm2Image(strip, geometry_.cell)));
      break;
    case PictureProtocol::kKitty: {
      // Once 32 images are kept, the next change goes out as the whole picture instead of its box,
      // which brings the list back to one entry.
      const bool renew = whole || kittyImages_.size() >= kMaxKittyImages;
      SendKittyImage(renew ? WholePicture(geometry_) : box, renew);
      break;
    }
    case PictureProtocol::kSymbols:
      break;
  }
}

// Puts one byte of the hint in each cell and cuts it at the right edge, so the hint texts must
// stay plain ASCII.
void GraphicsScreen::DrawHint() {
  const std::string hint = output_.tmuxBlocksPassthrough ? kTmuxSymbolsHint : kSymbolsHint;
  const CellLook look = PictureLook(kHintColour, kBlack, painter_.Colours());
  const int row = LINES - 1;
  for (int column = 0; column < COLS && column < static_cast<int>(hint.size()); ++column) {
    painter_.DrawPictureCell(row, column, static_cast<unsigned char>(hint[column]), look);
  }
}

// Needs symbolColumns_ and symbolRows_ from ShowWhole. The cells come row by row, so cell (2, 5)
// on 80 columns is at index 165.
void GraphicsScreen::DrawSymbols() {
  const std::vector<SymbolCell> cells =
      SymbolPicture(graphics::TheFramebuffer(), symbolColumns_, symbolRows_, output_.cell,
                    painter_.Colours() > 0);
  for (int row = 0; row < symbolRows_; ++row) {
    for (int column = 0; column < symbolColumns_; ++column) {
      const SymbolCell& cell = cells[static_cast<std::size_t>(row) * symbolColumns_ + column];
      painter_.DrawPictureCell(row, column, cell.glyph,
                               PictureLook(cell.foreground, cell.background, painter_.Colours()));
    }
  }
  painter_.ShowPictureCells();
}

// The whole picture on a black screen at the terminal's present size.
void GraphicsScreen::ShowWhole() {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  // The whole picture covers any change still pending, so the rectangle is cleared and the next
  // Present does not send it again.
  framebuffer.changed = {};
  lastSent_ = Clock::now();
  const int rows = std::max(LINES, 1);
  const int columns = std::max(COLS, 1);
  if (!WithPixels()) {
    symbolColumns_ = columns;
    // 24 rows leave 23 for the picture and one for the hint; a terminal of a single row gives it
    // to the picture and shows no hint.
    symbolRows_ = std::max(rows - 1, 1);
    FillScreen();
    if (rows > 1) DrawHint();
    DrawSymbols();
    return;
  }
  FillScreen();
  // The black cells must go out before the image, or curses would write them over it later.
  painter_.ShowPictureCells();
  const bool sixel = output_.protocol == PictureProtocol::kSixel;
  // Room for the overhang is kept free below a sixel picture, so that filling up its last band
  // cannot reach the bottom row.
  geometry_ = FitPicture(framebuffer.width, framebuffer.height, columns, rows, output_.cell,
                         sixel ? kSixelOverhang : 0);
  SendCells(WholePicture(geometry_));
}

// Only builds the text, so that Leave can send it and ResetText can hand the same text to a
// caller.
std::string GraphicsScreen::RemovalText() const {
  std::string text;
  if (output_.protocol == PictureProtocol::kKitty) {
    text += ForPixelTerminal(KittyDeleteAllImages());
  }
  // The mode is set again only when it was set at the start; otherwise switching it off in Enter
  // changed nothing.
  if (output_.protocol == PictureProtocol::kSixel && output_.sixelDisplayModeWasSet) {
    text += ForPixelTerminal(kSixelDisplayMode);
  }
  return text;
}

GraphicsScreen::GraphicsScreen(const PictureOutput& output, ScreenPainter& painter)
    : output_(output), painter_(painter) {}

GraphicsScreen::~GraphicsScreen() {
  Leave();
}

void GraphicsScreen::Enter() {
  shown_ = true;
  // Images go where the cursor is, and the terminal scrolls rather than hold them at
  // the top-left.
  if (output_.protocol == PictureProtocol::kSixel) {
    SendToTerminal(ForPixelTerminal(kSixelScrolling));
  }
  ShowWhole();
}

void GraphicsScreen::Present(bool force) {
  if (!shown_) return;
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  if (framebuffer.changed.Empty()) return;
  const Clock::time_point now = Clock::now();
  // Returns before the changed rectangle is cleared, so the held-back change is still there for a
  // later call.
  if (!force && now - lastSent_ < std::chrono::milliseconds(kPresentIntervalMilliseconds)) return;
  // A framebuffer of another size makes geometry_ stale, so the layout is worked out anew. Symbols
  // need no such step: DrawSymbols passes the framebuffer as it stands at each call.
  if (WithPixels() && (framebuffer.width != geometry_.sourceWidth ||
                       framebuffer.height != geometry_.sourceHeight)) {
    Refit();
    return;
  }
  const graphics::PixelRect changed = framebuffer.changed;
  framebuffer.changed = {};
  lastSent_ = now;
  if (!WithPixels()) {
    DrawSymbols();
    return;
  }
  const CellBox box = CellsShowing(geometry_, changed);
  if (!box.Empty()) SendCells(box);
}

// Kitty's images are removed first, since a picture of another size need not cover the old ones.
// Emptying the list also keeps ShowWhole from deleting them a second time.
void GraphicsScreen::Refit() {
  if (!shown_) return;
  if (output_.protocol == PictureProtocol::kKitty) {
    SendToTerminal(ForPixelTerminal(KittyDeleteAllImages()));
    kittyImages_.clear();
  }
  ShowWhole();
}

void GraphicsScreen::Resume() {
  if (!shown_) return;
  if (output_.protocol == PictureProtocol::kSixel) {
    SendToTerminal(ForPixelTerminal(kSixelScrolling));
  }
  Refit();
}

// Clearing shown_ makes a second call harmless: the destructor sends nothing after an explicit
// Leave.
void GraphicsScreen::Leave() {
  if (!shown_) return;
  SendToTerminal(RemovalText());
  kittyImages_.clear();
  shown_ = false;
}

std::string GraphicsScreen::ResetText() const {
  return shown_ ? RemovalText() : "";
}

// With symbols the scale is the framebuffer's size over the cells drawn: 640 pixels on 80 columns
// give {640, 80}, 8 pixels a cell.
CellScale GraphicsScreen::HorizontalScale() const {
  if (WithPixels()) return HorizontalCellScale(geometry_);
  return {graphics::TheFramebuffer().width, symbolColumns_};
}

CellScale GraphicsScreen::VerticalScale() const {
  if (WithPixels()) return VerticalCellScale(geometry_);
  return {graphics::TheFramebuffer().height, symbolRows_};
}

}  // namespace solunex::platform::terminal
