#include "platform/terminal/pixel_images.h"

#include <chafa.h>
#include <zlib.h>

#include <bitset>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace solunex::platform::terminal {
namespace {

constexpr int kSixelBandHeight = 6;
constexpr std::size_t kKittyChunk = 4096;
// Fast deflate: the pictures are long runs of a few colours.
constexpr int kKittyCompression = 1;
// Below this many pixels chafa's worker threads cost more than they save.
constexpr int kThreadedPixels = 64 * 1024;
constexpr int kEncoderThreads = 4;

// Chafa's thread count is its own process-wide setting: changed only when it differs.
void UseThreadsFor(const StripPixels& strip) {
  const int wanted = strip.width * strip.height >= kThreadedPixels ? kEncoderThreads : 1;
  if (chafa_get_n_threads() != wanted) chafa_set_n_threads(wanted);
}

// Chafa's picture of the strip: in pixel mode the canvas is the strip's own pixels when
// its geometry in cells times the cell size equals the strip's size.
std::string ChafaImage(const StripPixels& rgba, ChafaPixelMode mode, int columns, int rows,
                       CellSize cell) {
  assert(static_cast<std::size_t>(rgba.width) * rgba.height * 4 == rgba.bytes.size());
  assert(columns * cell.width == rgba.width && rows * cell.height == rgba.height);
  UseThreadsFor(rgba);
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_pixel_mode(config, mode);
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_INDEXED_256);
  chafa_canvas_config_set_geometry(config, columns, rows);
  chafa_canvas_config_set_cell_geometry(config, cell.width, cell.height);
  // Dithering and preprocessing are both off so that flat palette colours stay flat instead of
  // being mixed or adjusted.
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.bytes.data(),
                               rgba.width, rgba.height, rgba.width * 4);
  GString* printed = chafa_canvas_print(canvas, nullptr);
  // Copied by length, and before the GString that owns the text is freed.
  std::string image(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return image;
}

// Returns the index of the first character that is no digit, or text.size(); a result equal to at
// means there was no number.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Chafa writes every register of its 256-colour palette ("#n;2;r;g;b") between the
// raster attributes and the pixel data, which selects registers as "#n". Keeps only the
// definitions the data selects; anything of another form is kept whole.
std::string WithoutUnusedRegisters(const std::string& sixel) {
  // The raster attributes before the palette hold no '#', so the first one starts either a
  // definition or the data.
  const std::size_t definitionsStart = sixel.find('#');
  if (definitionsStart == std::string::npos) return sixel;
  struct Definition {
    std::size_t start;
    std::size_t end;
    int reg;
  };
  std::vector<Definition> definitions;
  std::size_t at = definitionsStart;
  while (at < sixel.size() && sixel[at] == '#') {
    const std::size_t digitsEnd = SkipDigits(sixel, at + 1);
    // A '#' with no number and ';' after it is no definition: the data begins there. In
    // "#12;2;100;0;0#1~" the first 13 characters define register 12, the data starts at "#1~", and
    // register 12 is dropped as unused.
    if (digitsEnd == at + 1 || digitsEnd >= sixel.size() || sixel[digitsEnd] != ';') break;
    const int reg = std::atoi(sixel.c_str() + at + 1);
    const std::size_t end = sixel.find_first_not_of("0123456789;", digitsEnd);
    // Definitions that run to the end of the text, or a register the bitset cannot hold, mean an
    // unexpected form.
    if (end == std::string::npos || reg < 0 || reg > 255) return sixel;
    definitions.push_back({at, end, reg});
    at = end;
  }
  const std::size_t dataStart = at;
  std::bitset<256> used;
  // Sixel pixel characters run from '?' to '~', so a '#' in the data can only introduce a
  // register.
  for (std::size_t i = sixel.find('#', dataStart); i != std::string::npos;
       i = sixel.find('#', i + 1)) {
    const std::size_t digitsEnd = SkipDigits(sixel, i + 1);
    // A definition among the data could give a register a new colour midway, so nothing is trimmed
    // then.
    if (digitsEnd < sixel.size() && sixel[digitsEnd] == ';') return sixel;
    const int reg = std::atoi(sixel.c_str() + i + 1);
    if (reg < 0 || reg > 255) return sixel;
    used.set(static_cast<std::size_t>(reg));
  }
  std::string trimmed = sixel.substr(0, definitionsStart);
  for (const Definition& definition : definitions) {
    if (used.test(static_cast<std::size_t>(definition.reg))) {
      trimmed.append(sixel, definition.start, definition.end - definition.start);
    }
  }
  trimmed.append(sixel, dataStart, std::string::npos);
  return trimmed;
}

// Turns three bytes into four digits and pads the rest with '=': the single byte 0x4D becomes
// "TQ==". With a count of 0 nothing is appended.
void AppendBase64(std::string& out, const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3) {
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kDigits[group >> 18 & 63];
    out += kDigits[group >> 12 & 63];
    out += kDigits[group >> 6 & 63];
    out += kDigits[group & 63];
  }
  if (i == count) return;
  const bool two = i + 2 == count;
  const std::uint32_t group = bytes[i] << 16 | (two ? bytes[i + 1] << 8 : 0);
  out += kDigits[group >> 18 & 63];
  out += kDigits[group >> 12 & 63];
  out += two ? kDigits[group >> 6 & 63] : '=';
  out += '=';
}

}  // namespace

std::string SixelImage(const StripPixels& rgba) {
  // A sixel character holds a column of six pixels, so strips of whole bands can be stacked
  // without a partly filled band between them.
  assert(rgba.height % kSixelBandHeight == 0);
  // One cell of one pixel: the canvas is the strip pixel for pixel.
  return WithoutUnusedRegisters(
      ChafaImage(rgba, CHAFA_PIXEL_MODE_SIXELS, rgba.width, rgba.height, {1, 1}));
}

std::string Iterm2Image(const StripPixels& rgba, CellSize cell) {
  assert(rgba.width % cell.width == 0 && rgba.height % cell.height == 0);
  return ChafaImage(rgba, CHAFA_PIXEL_MODE_ITERM2, rgba.width / cell.width,
                    rgba.height / cell.height, cell);
}

std::vector<std::string> KittyImage(const StripPixels& rgb, std::uint32_t imageId) {
  assert(imageId >= 1);
  assert(static_cast<std::size_t>(rgb.width) * rgb.height * 3 == rgb.bytes.size());
  // The strip deflated (its runs of one colour shrink to a few bytes), then in base64.
  uLongf packedSize = compressBound(static_cast<uLong>(rgb.bytes.size()));
  std::vector<std::uint8_t> packed(packedSize);
  const int status = compress2(packed.data(), &packedSize, rgb.bytes.data(),
                               static_cast<uLong>(rgb.bytes.size()), kKittyCompression);
  assert(status == Z_OK);
  (void)status;
  std::string payload;
  AppendBase64(payload, packed.data(), packedSize);
  std::vector<std::string> commands;
  for (std::size_t at = 0; at < payload.size() || commands.empty(); at += kKittyChunk) {
    const bool last = at + kKittyChunk >= payload.size();
    std::string command = "\033_G";
    if (commands.empty()) {
      char keys[96];
      std::snprintf(keys, sizeof keys, "a=T,f=24,o=z,s=%d,v=%d,i=%u,q=2,C=1,", rgb.width,
                    rgb.height, imageId);
      command += keys;
    }
    command += last ? "m=0;" : "m=1;";
    command.append(payload, at, kKittyChunk);
    command += "\033\\";
    commands.push_back(std::move(command));
  }
  return commands;
}

std::string KittyDeleteImage(std::uint32_t imageId) {
  // The capital letter after d= frees the image data too; a small one would remove only the
  // placement.
  return "\033_Ga=d,d=I,i=" + std::to_string(imageId) + ",q=2\033\\";
}

std::string KittyDeleteAllImages() {
  return "\033_Ga=d,d=A,q=2\033\\";
}

// For ESC [ H the result is ESC P tmux; ESC ESC [ H ESC \. The final ESC stays single because it
// ends the passthrough itself.
std::string ThroughTmux(std::string_view sequence) {
  std::string wrapped = "\033Ptmux;";
  for (char c : sequence) {
    if (c == '\033') wrapped += '\033';
    wrapped += c;
  }
  wrapped += "\033\\";
  return wrapped;
}

std::string CursorTo(int row, int column) {
  assert(row >= 0 && column >= 0);
  // Terminals count from 1, so row 0, column 0 becomes ESC [ 1 ; 1 H.
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace solunex::platform::terminal
