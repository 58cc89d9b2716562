// The graphics picture encoded for the terminal, as the terminal frontend sends it: the
// whole 640 x 480 frame, and the one column of cells that a moved cursor line changes
// (cursor move and image), in each protocol; the counters give the bytes on the wire.
// Also the whole picture as symbols.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/picture_geometry.h"
#include "platform/terminal/picture_strip.h"
#include "platform/terminal/pixel_images.h"
#include "platform/terminal/symbol_picture.h"

namespace {

using namespace solunex::platform;
using namespace solunex::platform::terminal;

constexpr CellSize kCell{10, 20};
constexpr int kCursorColumn = 333;

// Points outside the picture are dropped, so shapes may run over an edge. The bounds are the
// framebuffer's current width and height, but the row offset uses kFramebufferWidth, the spacing
// of rows in the pixel array.
void Set(graphics::Framebuffer& framebuffer, int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= framebuffer.width || y >= framebuffer.height) return;
  framebuffer.pixels[static_cast<std::size_t>(y) * graphics::kFramebufferWidth + x] = colour;
}

// Steps along the longer axis, so neighbouring points are at most one pixel apart in x and y and
// the line has no gaps. Both ends are drawn: (0,0) to (4,2) takes 4 steps, with y going 0, 0, 1,
// 1, 2. A line of zero length has steps 0; the max(steps, 1) then avoids a division by zero and
// one point is set.
void Line(graphics::Framebuffer& framebuffer, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    Set(framebuffer, x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1),
        colour);
  }
}

// Like the chart: a frame, hour ticks and dashed grid lines, an activity curve of 600
// segments with a tide curve under it, 20 boxes, 40 lines of text-sized marks, and the
// cursor line.
graphics::Framebuffer& ChartLikePicture() {
  // One buffer serves every benchmark and is repainted on each call. Callers fetch it before their
  // timing loop, so the painting is not measured.
  static graphics::Framebuffer framebuffer;
  framebuffer.pixels.fill(0);
  Line(framebuffer, 0, 0, 639, 0, 15);
  Line(framebuffer, 0, 479, 639, 479, 15);
  Line(framebuffer, 0, 0, 0, 479, 15);
  Line(framebuffer, 639, 0, 639, 479, 15);
  for (int x = 10; x < 640; x += 40) {
    for (int y = 60; y < 420; y += 4) Set(framebuffer, x, y, 8);
    Line(framebuffer, x, 420, x, 428, 7);
  }
  for (int y = 60; y <= 420; y += 60) {
    for (int x = 10; x < 630; x += 3) Set(framebuffer, x, y, 8);
  }
  int previousX = 10;
  int previousY = 300;
  for (int i = 1; i <= 600; ++i) {
    const int x = 10 + i * 620 / 600;
    // A zigzag in integer arithmetic that repeats every 97 steps: i % 97 = 0 gives 180, 47 gives
    // 297, 48 gives the lowest point on screen, 302, and 96 gives 182. The second curve, 80 rows
    // lower, therefore stays within 260 to 382.
    const int y = 240 + static_cast<int>(120 * (i % 97 < 48 ? i % 97 : 97 - i % 97) / 48) - 60;
    Line(framebuffer, previousX, previousY, x, y, 14);
    Line(framebuffer, previousX, previousY + 80, x, y + 80, 11);
    previousX = x;
    previousY = y;
  }
  for (int box = 0; box < 20; ++box) {
    const int left = 20 + box * 30;
    Line(framebuffer, left, 440, left + 24, 440, 10);
    Line(framebuffer, left, 452, left + 24, 452, 10);
    Line(framebuffer, left, 440, left, 452, 10);
    Line(framebuffer, left + 24, 440, left + 24, 452, 10);
  }
  for (int text = 0; text < 40; ++text) {
    const int left = 12 + (text % 8) * 78;
    const int top = 8 + (text / 8) * 10;
    for (int x = 0; x < 60; ++x) {
      for (int y = 0; y < 7; ++y) {
        // Lights two of every five neighbouring pixels in a row, 24 of the 60, and shifts the
        // pattern with each text, so the encoders meet short runs instead of solid blocks.
        if ((x * 7 + y * 3 + text) % 5 < 2) Set(framebuffer, left + x, top + y, 15);
      }
    }
  }
  // Drawn last so that no curve or grid dot covers the cursor line.
  Line(framebuffer, kCursorColumn, 60, kCursorColumn, 420, 15);
  return framebuffer;
}

const PictureGeometry& Geometry() {
  static const PictureGeometry geometry = FitPicture(640, 480, 100, 40, kCell, 5);
  return geometry;
}

// The cells the cursor line stands in, as PresentGraphicsScreen finds them.
CellBox CursorCells() {
  return CellsShowing(Geometry(), {kCursorColumn, 60, kCursorColumn + 1, 420});
}

// Sixel data comes in bands six pixels high, so the height is padded to a multiple of six. One row
// of cells is 20 pixels and needs 4 more; three rows are 60 and need none, where the outer % 6
// turns 6 into 0.
int SixelPadding(const CellBox& box) {
  return (6 - box.rowCount * kCell.height % 6) % 6;
}

// Each pass fills the strip, encodes it and prepends the cursor move. The picture does not change
// between passes, so the size kept from the last one stands for them all.
void SixelFrame(benchmark::State& state, const CellBox& box) {
  const graphics::Framebuffer& framebuffer = ChartLikePicture();
  std::size_t bytes = 0;
  for (auto _ : state) {
    StripPixels strip;
    FillStrip(framebuffer, Geometry(), box, SixelPadding(box), PixelLayout::kRgba, strip);
    const std::string wire = CursorTo(box.row, box.column) + SixelImage(strip);
    bytes = wire.size();
    benchmark::DoNotOptimize(wire.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void KittyFrame(benchmark::State& state, const CellBox& box) {
  const graphics::Framebuffer& framebuffer = ChartLikePicture();
  std::size_t bytes = 0;
  for (auto _ : state) {
    StripPixels strip;
    FillStrip(framebuffer, Geometry(), box, 0, PixelLayout::kRgb, strip);
    std::string wire = CursorTo(box.row, box.column);
    // The image arrives as several commands; joining them makes the byte count cover the whole
    // transfer.
    for (const std::string& command : KittyImage(strip, 2)) wire += command;
    bytes = wire.size();
    benchmark::DoNotOptimize(wire.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The box is worked out as an argument, before the timing loop starts, so fitting the picture to
// the cells is not part of the result.
void SixelWholeFrame(benchmark::State& state) {
  SixelFrame(state, WholePicture(Geometry()));
}
void SixelOneColumn(benchmark::State& state) {
  SixelFrame(state, CursorCells());
}
void KittyWholeFrame(benchmark::State& state) {
  KittyFrame(state, WholePicture(Geometry()));
}
void KittyOneColumn(benchmark::State& state) {
  KittyFrame(state, CursorCells());
}

// Takes its sizes from the literals here, not from Geometry() or kCell, so changing those leaves
// this result alone.
void SymbolsWholeFrame(benchmark::State& state) {
  const graphics::Framebuffer& framebuffer = ChartLikePicture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SymbolPicture(framebuffer, 80, 24, {8, 16}, true).data());
  }
}

BENCHMARK(SixelWholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(SixelOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(KittyWholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(KittyOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(SymbolsWholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
