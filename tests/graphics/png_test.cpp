#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "canvas_scene.h"
#include "graphics_fixture.h"
#include "platform/headless_frontend.h"
#include "platform/input.h"
#include "platform/png/png_writer.h"

namespace solunex::platform::graphics {
namespace {

struct DecodedPng {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // one byte a pixel, row-major
  bool hasPhysical = false;           // a pHYs chunk: pixels per unit and its unit
  png_uint_32 perUnitX = 0, perUnitY = 0;
  int unit = -1;
};

// Reads a PNG back with libpng's own reader, unpacking the indices to a byte each.
DecodedPng ReadPng(const std::filesystem::path& path) {
  DecodedPng decoded;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot open " << path;
    return decoded;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    ADD_FAILURE() << "libpng cannot read " << path;
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return DecodedPng{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  decoded.width = static_cast<int>(png_get_image_width(png, info));
  decoded.height = static_cast<int>(png_get_image_height(png, info));
  decoded.bitDepth = png_get_bit_depth(png, info);
  decoded.colourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &palette, &entries);
  for (int i = 0; i < entries; ++i)
    decoded.palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
  decoded.hasPhysical =
      png_get_pHYs(png, info, &decoded.perUnitX, &decoded.perUnitY, &decoded.unit) != 0;
  png_set_packing(png);
  png_read_update_info(png, info);
  decoded.indices.resize(static_cast<std::size_t>(decoded.width) *
                         static_cast<std::size_t>(decoded.height));
  std::vector<png_bytep> rows;
  for (int y = 0; y < decoded.height; ++y)
    rows.push_back(&decoded.indices[static_cast<std::size_t>(y * decoded.width)]);
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return decoded;
}

// The palette is compared as well as the indices, because equal indices with another palette would
// show other colours. An ASSERT here leaves this helper alone; the calling test carries on.
void ExpectPngIsTheFramebuffer(const std::filesystem::path& path, const Framebuffer& framebuffer) {
  const DecodedPng png = ReadPng(path);
  EXPECT_EQ(png.width, framebuffer.width);
  ASSERT_EQ(png.height, framebuffer.height);
  EXPECT_EQ(png.bitDepth, 4);
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.palette, std::vector<Rgb>(kPcPalette.begin(), kPcPalette.end()));
  for (int y = 0; y < framebuffer.height; ++y)
    for (int x = 0; x < framebuffer.width; ++x)
      ASSERT_EQ(png.indices[static_cast<std::size_t>(y * framebuffer.width + x)],
                framebuffer.At(x, y))
          << x << "," << y;
}

// The process id keeps test runs that go on at the same time from sharing a file. The path is just
// put together here, and nothing is created.
std::filesystem::path ScratchPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("solunex-graphics-") + std::to_string(::getpid()) + "-" + name);
}

// Every colour in stripes, and a line and text over them.
void DrawColourPicture() {
  for (int x = 0; x <= MaxX(); ++x) {
    // Columns 0 to 639 divided by 40 give colours 0 to 15, so each palette entry gets a stripe 40
    // pixels wide.
    SetColour(x / 40);
    DrawLine(x, 0, x, MaxY());
  }
  SetColour(15);
  // Exclusive-or with 15 turns stripe colour c into 15 - c, so the line and text differ from the
  // stripe under them everywhere. The write mode stays set after this function returns.
  SetWriteMode(WriteMode::kExclusiveOr);
  DrawLine(0, 0, MaxX(), MaxY());
  WriteText(100, 100, "PNG");
}

// The filter type byte that starts each row of a non-interlaced PNG, read from its IDAT
// chunks inflated by zlib; empty when the file is not whole or does not inflate to
// exactly `height` rows of 1 + rowBytes bytes.
std::vector<int> RowFilters(const std::filesystem::path& path, std::size_t rowBytes, int height) {
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto number = [&file](std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3]));
  };
  std::string deflated;
  // After the 8-byte signature, chunks: length, type, data, CRC.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = number(at);
    if (at + 12 + length > file.size()) return {};
    if (file.compare(at + 4, 4, "IDAT") == 0) deflated += file.substr(at + 8, length);
    at += 12 + length;
  }
  const std::size_t stride = rowBytes + 1;
  std::vector<unsigned char> rows(stride * static_cast<std::size_t>(height) + 1);
  uLongf size = static_cast<uLongf>(rows.size());
  if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(deflated.data()),
                 static_cast<uLong>(deflated.size())) != Z_OK ||
      size != rows.size() - 1)
    return {};
  std::vector<int> filters;
  for (int y = 0; y < height; ++y) filters.push_back(rows[static_cast<std::size_t>(y) * stride]);
  return filters;
}

// Neighbouring pixels of different colours, and rows unlike the row above (every third
// row a pattern of all 16 colours over a canvas's scene), read back exactly in each
// mode; every row is stored as its difference from the row above (PNG filter type 2).
TEST(PngWriter, ABusyCanvasReadsBackPixelForPixelWithEveryRowUpFiltered) {
  constexpr int kUpFilter = 2;
  for (const ScreenMode mode : {ScreenMode::kVga, ScreenMode::kEga, ScreenMode::kCga}) {
    const auto framebuffer = std::make_unique<Framebuffer>();
    Canvas canvas(*framebuffer, mode);
    DrawScene(canvas, static_cast<int>(mode));
    for (int y = 0; y <= canvas.MaxY(); y += 3)
      for (int x = 0; x <= canvas.MaxX(); ++x) canvas.PutPixel(x, y, x * 7 + y * 3 + x / 5);
    const std::filesystem::path path = ScratchPath("busy.png");
    std::string error;
    ASSERT_TRUE(png::WritePng(*framebuffer, path, error)) << error;
    ExpectPngIsTheFramebuffer(path, *framebuffer);
    const std::vector<int> filters =
        RowFilters(path, static_cast<std::size_t>(framebuffer->width) / 2, framebuffer->height);
    EXPECT_EQ(filters, std::vector<int>(static_cast<std::size_t>(framebuffer->height), kUpFilter))
        << framebuffer->height;
    std::filesystem::remove(path);
  }
}

TEST(PngWriter, ReadsBackAsTheFramebufferInEveryMode) {
  // The pixels' aspect for the picture shown at 4:3, read back by libpng: pixels per
  // unit (unknown) across and down, the pixel's height to its width.
  const struct {
    ScreenMode mode;
    png_uint_32 perUnitX, perUnitY;
  } cases[] = {{ScreenMode::kVga, 1, 1}, {ScreenMode::kEga, 48, 35}, {ScreenMode::kCga, 12, 5}};
  for (const auto& c : cases) {
    SetFrontend(nullptr);
    SetDetectedMode(c.mode);
    ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
    DrawColourPicture();
    const std::filesystem::path path = ScratchPath("modes.png");
    std::string error;
    ASSERT_TRUE(png::WritePng(TheFramebuffer(), path, error)) << error;
    ExpectPngIsTheFramebuffer(path, TheFramebuffer());
    const DecodedPng png = ReadPng(path);
    ASSERT_TRUE(png.hasPhysical) << png.height;
    EXPECT_EQ(png.unit, PNG_RESOLUTION_UNKNOWN) << png.height;
    EXPECT_EQ(png.perUnitX, c.perUnitX) << png.height;
    EXPECT_EQ(png.perUnitY, c.perUnitY) << png.height;
    // Shown with that aspect the picture is 4:3.
    EXPECT_EQ(4 * png.height * png.perUnitX, 3 * png.width * png.perUnitY) << png.height;
    std::filesystem::remove(path);
    CloseGraphics();
  }
  SetDetectedMode(ScreenMode::kVga);
}

TEST(PngWriter, AFileThatCannotBeMadeIsAnError) {
  // The "missing" folder is never created, so opening the file fails before any picture data
  // matters.
  const std::filesystem::path path = ScratchPath("missing") / "chart.png";
  std::string error;
  EXPECT_FALSE(png::WritePng(TheFramebuffer(), path, error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// The system's reason, whether the writer's own output finds the device full (a
// picture too big for one stdio buffer) or only the closing flush does (a blank one).
TEST(PngWriter, AFullDeviceSaysSo) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const bool noise : {true, false}) {
    SetFrontend(nullptr);
    ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
    unsigned state = 1;
    if (noise)
      for (int y = 0; y <= MaxY(); ++y)
        for (int x = 0; x <= MaxX(); ++x) {
          state = state * 1103515245u + 12345u;
          PutPixel(x, y, static_cast<int>(state >> 16));
        }
    std::string error;
    EXPECT_FALSE(png::WritePng(TheFramebuffer(), "/dev/full", error));
    CloseGraphics();
    EXPECT_EQ(error, std::string("cannot write PNG /dev/full: ") + std::strerror(ENOSPC)) << noise;
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));  // the device is not removed
  }
}

TEST(PngWriter, AHalfWrittenFileIsRemoved) {
  // A file size limit of 100 bytes makes the write fail part way (EFBIG, with the
  // limit's signal ignored).
  SetFrontend(nullptr);
  ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
  DrawColourPicture();
  const std::filesystem::path path = ScratchPath("limited.png");
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // The default action of SIGXFSZ ends the process, so it must be ignored before the limit is
  // lowered.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // Lowering just the soft limit lets the process raise it again without privileges.
  limited.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string error;
  const bool written = png::WritePng(TheFramebuffer(), path, error);
  // The limit and the handler apply to the whole process, so both are restored before the
  // expectations, whose output might itself go to a file.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  CloseGraphics();
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("limited.png"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(HeadlessGraphics, WaitsInGraphicsModeAreRecordedAsPng) {
  const std::filesystem::path directory = ScratchPath("records");
  std::filesystem::create_directories(directory);
  HeadlessFrontend frontend({{ScriptEvent::Kind::kKey, 'a'},
                             {ScriptEvent::Kind::kKey, 'b'},
                             {ScriptEvent::Kind::kKey, 'c'}});
  frontend.WriteRecordsTo(directory);
  SetFrontend(&frontend);
  EXPECT_FALSE(frontend.LastPicture());
  frontend.PollInput(true);  // text mode: screen-0001.txt
  ReadKeyByte();
  ASSERT_EQ(OpenGraphics(), GraphicsStatus::kOk);
  DrawColourPicture();
  frontend.PollInput(true);  // graphics: screen-0002.png
  ReadKeyByte();
  const Framebuffer shown = TheFramebuffer();
  SetColour(15);
  SetWriteMode(WriteMode::kCopy);
  WriteText(0, 0, "after the last wait");
  CloseGraphics();
  frontend.PollInput(true);  // text again: screen-0003.txt
  SetFrontend(nullptr);

  EXPECT_EQ(frontend.WriteError(), "");
  EXPECT_EQ(frontend.RecordCount(), 3u);
  EXPECT_TRUE(std::filesystem::exists(directory / "screen-0001.txt"));
  EXPECT_FALSE(std::filesystem::exists(directory / "screen-0002.txt"));
  EXPECT_TRUE(std::filesystem::exists(directory / "screen-0003.txt"));
  ExpectPngIsTheFramebuffer(directory / "screen-0002.png", shown);
  // The last picture is the screen as graphics mode ended.
  ASSERT_TRUE(frontend.LastPicture());
  EXPECT_EQ(frontend.LastPicture()->pixels, TheFramebuffer().pixels);
  EXPECT_NE(frontend.LastPicture()->pixels, shown.pixels);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace solunex::platform::graphics
