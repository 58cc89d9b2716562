/*
 * Paints test pictures into a framebuffer's palette indices and marks the touched rectangle as
 * changed. DrawTestPicture works in layers, each covering the ones before, and keeps the mode's
 * width and height as it finds them, while DrawCrossOnBlack sets the full size first. ToggleLine
 * alters whatever picture is already there.
 */
#include "test_picture.h"

#include <cstddef>

namespace solunex::platform::terminal::testing {
namespace {

constexpr std::uint8_t kGrey = 7;
constexpr std::uint8_t kGreen = 10;
constexpr std::uint8_t kLightRed = 12;
constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;
constexpr int kBarWidth = 40;
constexpr int kBarHeight = 120;
constexpr int kGridStep = 32;

// Rows lie kFramebufferWidth apart whatever the mode's width, so a narrower mode leaves a gap
// after each row. Nothing checks x and y: callers keep them inside the picture.
void Set(graphics::Framebuffer& framebuffer, int x, int y, std::uint8_t colour) {
  framebuffer.pixels[static_cast<std::size_t>(y) * graphics::kFramebufferWidth + x] = colour;
}

}  // namespace

void DrawTestPicture(graphics::Framebuffer& framebuffer) {
  const int width = framebuffer.width;
  const int height = framebuffer.height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t colour = 0;
      if (y < kBarHeight) {
        // At width 640, x = 0..39 gives colour 0 and x = 600..639 gives 15.
        colour = static_cast<std::uint8_t>(x / kBarWidth % 16);
      } else if (x % kGridStep == 0 || y % kGridStep == 0) {
        colour = kGrey;
      }
      Set(framebuffer, x, y, colour);
    }
  }
  // Diagonals from the bars' bottom corners to the opposite bottom corners.
  const int span = height - 1 - kBarHeight;
  for (int x = 0; x < width; ++x) {
    // Integer steps that end exactly on the last row: at 640 x 480, x = 639 gives 120 + 639 * 359
    // / 639 = 479.
    const int y = kBarHeight + x * span / (width - 1);
    Set(framebuffer, x, y, kYellow);
    Set(framebuffer, width - 1 - x, y, kLightRed);
  }
  for (int y = height - 80; y < height - 40; y += 2) {
    for (int x = width - 80; x < width - 40; x += 2) Set(framebuffer, x, y, kGreen);
  }
  // The frame comes last, so it also covers the ends of the bars, the grid lines and the
  // diagonals.
  for (int x = 0; x < width; ++x) {
    Set(framebuffer, x, 0, kWhite);
    Set(framebuffer, x, height - 1, kWhite);
  }
  for (int y = 0; y < height; ++y) {
    Set(framebuffer, 0, y, kWhite);
    Set(framebuffer, width - 1, y, kWhite);
  }
  framebuffer.MarkChanged({0, 0, width - 1, height - 1});
}

void DrawCrossOnBlack(graphics::Framebuffer& framebuffer, int x, std::uint8_t columnColour, int y,
                      std::uint8_t rowColour) {
  framebuffer.width = graphics::kFramebufferWidth;
  framebuffer.height = graphics::kFramebufferHeight;
  framebuffer.pixels.fill(0);
  for (int row = 0; row < framebuffer.height; ++row) Set(framebuffer, x, row, columnColour);
  for (int column = 0; column < framebuffer.width; ++column) Set(framebuffer, column, y, rowColour);
  framebuffer.MarkChanged({0, 0, framebuffer.width - 1, framebuffer.height - 1});
}

void ToggleLine(graphics::Framebuffer& framebuffer, int x) {
  for (int y = kLineTop; y <= kLineBottom; ++y) {
    std::uint8_t& pixel =
        framebuffer.pixels[static_cast<std::size_t>(y) * graphics::kFramebufferWidth + x];
    // Exclusive or with 15 stays within the 16 colours (0 becomes 15, 7 becomes 8), and a second
    // toggle brings the old pixel back.
    pixel ^= kWhite;
  }
  framebuffer.MarkChanged({x, kLineTop, x, kLineBottom});
}

}  // namespace solunex::platform::terminal::testing
