#include "platform/png/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <numeric>
#include <system_error>
#include <vector>

namespace solunex::platform::png {
namespace {

constexpr int kBitsPerPixel = 4;
// Every mode fills a screen of this shape, so its pixels are as wide as tall only at
// 640 x 480.
constexpr int kShownWidth = 4;
constexpr int kShownHeight = 3;

// A fixed buffer, so storing the message needs no allocation just before the jump.
struct ErrorText {
  std::array<char, 200> text{};
};

// libpng's error callback: keeps the message and jumps back into Encode.
void OnError(png_structp png, png_const_charp message) {
  // This is the pointer that Encode handed to png_create_write_struct.
  auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
  std::snprintf(error->text.data(), error->text.size(), "%s", message);
  // libpng requires that an error callback does not return.
  png_longjmp(png, 1);
}

// Warnings are dropped and the write goes on.
void OnWarning(png_structp, png_const_charp) {}

// The reason the last stdio call failed, in the system's words.
const char* FailureReason() {
  return errno != 0 ? std::strerror(errno) : "the file was not written whole";
}

// libpng's output, through stdio: a failed write or flush is an error with errno's
// reason ("No space left on device"), not libpng's own "Write Error".
void WriteBytes(png_structp png, png_bytep data, std::size_t length) {
  errno = 0;
  if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
    png_error(png, FailureReason());
}

void FlushBytes(png_structp png) {
  errno = 0;
  if (std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))) != 0)
    png_error(png, FailureReason());
}

// The pHYs chunk's pixels per unit (the unit unknown): their ratio is the pixel's
// height to its width when the picture is shown 4:3, lowest terms (640 x 200: 12:5,
// 640 x 350: 48:35, 640 x 480: 1:1).
void SetPixelAspect(png_structp png, png_infop info, int width, int height) {
  const int perUnitX = kShownHeight * width;
  const int perUnitY = kShownWidth * height;
  const int common = std::gcd(perUnitX, perUnitY);
  png_set_pHYs(png, info, static_cast<png_uint_32>(perUnitX / common),
               static_cast<png_uint_32>(perUnitY / common), PNG_RESOLUTION_UNKNOWN);
}

// libpng's output, appended to a string (an encoder's): running out of memory is an
// error like any other, not an exception thrown through libpng.
void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  bool appended = true;
  try {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

// Where libpng's output goes: the sink handed to the write and flush callbacks.
struct Output {
  void* sink;
  png_rw_ptr write;
  png_flush_ptr flush;
};

// The libpng calls. Everything with a destructor lives in the caller, so the jump out
// of an error crosses only this frame.
bool EncodeWith(const Output& output, int width, int height, png_bytepp rows,
                png_const_colorp palette, ErrorText& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, output.sink, output.write, output.flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               kBitsPerPixel, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, graphics::kPaletteSize);
  SetPixelAspect(png, info, width, height);
  // A chart is long runs of one colour, mostly repeating the row above: each row stored
  // as its difference from the one above and deflated as runs of one byte is written in
  // well under half the time of libpng's default search over filters and matches, for a
  // file about a fifth larger. zlib deflates runs the same way at every level but 0, so
  // the level is left at libpng's default.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// The PC palette as libpng takes it.
constexpr std::array<png_color, graphics::kPaletteSize> kPngPalette = [] {
  std::array<png_color, graphics::kPaletteSize> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {graphics::kPcPalette[i].red, graphics::kPcPalette[i].green,
                  graphics::kPcPalette[i].blue};
  return palette;
}();

// The framebuffer's rows packed two pixels a byte (the left one in the high half), and
// the row pointers into them, as libpng takes them.
void Pack(const graphics::Framebuffer& framebuffer, std::vector<png_byte>& packed,
          std::vector<png_bytep>& rows) {
  const int width = framebuffer.width;
  const int height = framebuffer.height;
  assert(width > 0 && width <= graphics::kFramebufferWidth && width % 2 == 0);
  assert(height > 0 && height <= graphics::kFramebufferHeight);
  const std::size_t rowBytes = static_cast<std::size_t>(width) / 2;
  packed.resize(rowBytes * static_cast<std::size_t>(height));
  rows.resize(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    png_bytep row = &packed[static_cast<std::size_t>(y) * rowBytes];
    rows[static_cast<std::size_t>(y)] = row;
    const std::uint8_t* pixels =
        &framebuffer.pixels[static_cast<std::size_t>(y) * graphics::kFramebufferWidth];
    for (std::size_t i = 0; i < rowBytes; ++i)
      row[i] = static_cast<png_byte>(((pixels[2 * i] & 0x0F) << 4) | (pixels[2 * i + 1] & 0x0F));
  }
}

}  // namespace

bool WritePng(const graphics::Framebuffer& framebuffer, const std::filesystem::path& path,
              std::string& error) {
  std::vector<png_byte> packed;
  std::vector<png_bytep> rows;
  Pack(framebuffer, packed, rows);
  const std::string name = path.string();
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) {
    error = "cannot write PNG " + name + ": " + std::strerror(errno);
    return false;
  }
  ErrorText failure;
  const bool encoded = EncodeWith({file, WriteBytes, FlushBytes}, framebuffer.width,
                                  framebuffer.height, rows.data(), kPngPalette.data(), failure);
  const bool written = std::ferror(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (encoded && written && closed) return true;
  const int cause = errno;
  error = "cannot write PNG " + name + ": " +
          (failure.text[0] != '\0' ? std::string(failure.text.data()) : std::strerror(cause));
  // Only a half-written file goes; a device keeps its name.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  return false;
}

bool PngEncoder::Encode(const graphics::Framebuffer& framebuffer, std::string& bytes,
                        std::string& error) {
  Pack(framebuffer, packed_, rows_);
  bytes.clear();
  bytes.reserve(kReservedBytes);
  ErrorText failure;
  if (EncodeWith({&bytes, AppendBytes, NoFlush}, framebuffer.width, framebuffer.height,
                 rows_.data(), kPngPalette.data(), failure))
    return true;
  error = std::string("cannot encode PNG: ") +
          (failure.text[0] != '\0' ? failure.text.data() : "out of memory");
  return false;
}

bool EncodePng(const graphics::Framebuffer& framebuffer, std::string& bytes, std::string& error) {
  return PngEncoder().Encode(framebuffer, bytes, error);
}

}  // namespace solunex::platform::png
