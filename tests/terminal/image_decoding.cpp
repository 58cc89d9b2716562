/*
 * Finds sixel and kitty images in captured terminal output and turns them back into RGB pixels for
 * comparison. The two scanners walk the output for image sequences and record each one's bytes,
 * its end and the cell of a cursor move right before it. The sequence they return is what the
 * decoders take. Decoding goes through temporary files and external commands, then libpng for
 * sixel or zlib for kitty; a failure gives nullopt rather than a partial image. ShowsPcColour then
 * judges single decoded pixels against the PC palette.
 */
#include "image_decoding.h"

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace solunex::platform::terminal::testing {
namespace {

constexpr std::string_view kStringEnd = "\033\\";

// A new empty file of the given suffix (".png") in /tmp.
std::string TempPath(const std::string& suffix) {
  std::string path = "/tmp/solunex-image-XXXXXX" + suffix;
  // mkstemps replaces the six X's in place, so path holds the real name afterwards; the suffix
  // length tells it where they end. Only the name is needed, so the descriptor is closed at once.
  const int fd = mkstemps(path.data(), static_cast<int>(suffix.size()));
  if (fd >= 0) close(fd);
  return path;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<DecodedImage> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE depends on the format, so the format has to be set first. RGB takes three bytes
  // a pixel, and the row stride of 0 below means rows without padding.
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  DecodedImage decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    decoded.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
  }
  return decoded;
}

// The cell of a cursor move "\e[row;columnH" that ends right at position end.
void CursorMoveBefore(std::string_view output, std::size_t end, PlacedSequence& placed) {
  // The move must touch the image: its final 'H' is the byte just before end. Otherwise placed
  // keeps its -1 values.
  if (end == 0 || output[end - 1] != 'H') return;
  const std::size_t start = output.rfind("\033[", end);
  if (start == std::string_view::npos) return;
  const std::string_view numbers = output.substr(start + 2, end - 1 - (start + 2));
  const std::size_t separator = numbers.find(';');
  // Digits and ';' alone may stand between the introducer and the 'H'. This rejects an 'H' that is
  // ordinary text after some other sequence, as in "\e[0mH".
  if (separator == std::string_view::npos ||
      numbers.find_first_not_of("0123456789;") != std::string_view::npos) {
    return;
  }
  // Terminal positions count from 1, cells here from 0: "\e[3;11H" gives row 2, column 10.
  placed.row = std::atoi(std::string(numbers.substr(0, separator)).c_str()) - 1;
  placed.column = std::atoi(std::string(numbers.substr(separator + 1)).c_str()) - 1;
}

// The keys of a kitty command "\e_G" keys ";" payload "\e\\" starting at at.
std::string_view KittyKeys(std::string_view command) {
  const std::size_t semicolon = command.find(';');
  // Skips the three bytes ESC _ G. Without a ';' the result is empty, so every key looked up in it
  // is missing.
  return command.substr(3, semicolon == std::string_view::npos ? 0 : semicolon - 3);
}

std::string KeyValue(std::string_view keys, const std::string& key) {
  std::size_t at = 0;
  while (at <= keys.size()) {
    // The last pair has no comma after it: find gives npos, min turns that into the end of the
    // keys, and at then passes the size and ends the loop.
    const std::size_t end = std::min(keys.find(',', at), keys.size());
    const std::string_view pair = keys.substr(at, end - at);
    // The '=' must follow the key directly, so a longer key that starts with the same letters does
    // not match. In "a=T,f=24", the key "f" gives "24".
    if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
      return std::string(pair.substr(key.size() + 1));
    }
    at = end + 1;
  }
  return "";
}

}  // namespace

bool SixelDecoderAvailable() {
  return std::system("command -v sixel2png > /dev/null 2>&1") == 0;
}

std::optional<DecodedImage> DecodeSixel(const std::string& sixel) {
  const std::string in = TempPath(".six");
  const std::string out = TempPath(".png");
  // Both files exist before the command runs, so only its exit status tells whether out holds a
  // picture. They are removed on success and failure alike, after the PNG has been read.
  WriteFile(in, sixel);
  const std::string command = "sixel2png -i " + in + " -o " + out + " > /dev/null 2>&1";
  const bool decoded = std::system(command.c_str()) == 0;
  std::optional<DecodedImage> image = decoded ? ReadPng(out) : std::nullopt;
  std::remove(in.c_str());
  std::remove(out.c_str());
  return image;
}

std::vector<PlacedSequence> SixelImagesIn(std::string_view output, std::size_t from) {
  std::vector<PlacedSequence> images;
  for (std::size_t at = output.find("\033P", from); at != std::string_view::npos;
       at = output.find("\033P", at + 2)) {
    // A sixel DCS may have numeric parameters before its 'q', as in "\033P0;1;0q". A DCS with
    // anything else there is passed over.
    const std::size_t introducer = output.find_first_not_of("0123456789;", at + 2);
    if (introducer == std::string_view::npos || output[introducer] != 'q') continue;
    const std::size_t end = output.find(kStringEnd, introducer);
    // An image whose terminator has not arrived is left out, and nothing after it is searched.
    if (end == std::string_view::npos) break;
    PlacedSequence placed;
    placed.sequence = std::string(output.substr(at, end + 2 - at));
    placed.end = end + 2;
    CursorMoveBefore(output, at, placed);
    images.push_back(std::move(placed));
    // The loop's own step adds 2, so the search goes on right after the two-byte terminator and
    // never inside the image's data.
    at = end;
  }
  return images;
}

std::vector<PlacedSequence> KittyImagesIn(std::string_view output, std::size_t from) {
  std::vector<PlacedSequence> images;
  for (std::size_t at = output.find("\033_G", from); at != std::string_view::npos;
       at = output.find("\033_G", at + 3)) {
    std::size_t end = output.find(kStringEnd, at);
    if (end == std::string_view::npos) break;
    // Only a command with a=T starts an image. Other kitty commands are passed over here, and an
    // image's later chunks are gathered by the inner loop.
    if (KeyValue(KittyKeys(output.substr(at, end - at)), "a") != "T") continue;
    PlacedSequence placed;
    CursorMoveBefore(output, at, placed);
    std::size_t chunk = at;
    for (;;) {
      const std::string_view command = output.substr(chunk, end + 2 - chunk);
      placed.sequence += command;
      // m=1 announces another chunk; m=0 or no m at all makes this the last one.
      if (KeyValue(KittyKeys(command), "m") != "1") break;
      chunk = end + 2;
      if (output.substr(chunk, 3) != "\033_G") break;
      end = output.find(kStringEnd, chunk);
      // The last image is still incomplete, so only the images finished before it are returned.
      if (end == std::string_view::npos) return images;
    }
    placed.end = end + 2;
    images.push_back(std::move(placed));
    at = end;
  }
  return images;
}

std::string KittyKey(const std::string& commands, const std::string& key) {
  return KeyValue(KittyKeys(commands), key);
}

std::optional<DecodedImage> DecodeKitty(const std::string& commands) {
  if (KittyKey(commands, "f") != "24") return std::nullopt;
  DecodedImage image;
  image.width = std::atoi(KittyKey(commands, "s").c_str());
  image.height = std::atoi(KittyKey(commands, "v").c_str());
  std::string payload;
  // Joins the payloads of all chunks before decoding, since base64 is undone over the whole
  // stream. A ';' beyond the terminator belongs to a later command, which means this one has no
  // payload, and the joining stops.
  for (std::size_t at = commands.find("\033_G"); at != std::string::npos;
       at = commands.find("\033_G", at + 3)) {
    const std::size_t semicolon = commands.find(';', at);
    const std::size_t end = commands.find(kStringEnd, at);
    if (semicolon == std::string::npos || end == std::string::npos || semicolon > end) break;
    payload += commands.substr(semicolon + 1, end - semicolon - 1);
  }
  const std::string in = TempPath(".b64");
  const std::string out = TempPath(".rgb");
  WriteFile(in, payload);
  const bool decoded = std::system(("base64 -d " + in + " > " + out).c_str()) == 0;
  // When base64 fails the data stays empty, and uncompress below then refuses it.
  const std::string deflated = decoded ? ReadFile(out) : "";
  std::remove(in.c_str());
  std::remove(out.c_str());
  // The payload is deflated (o=z): zlib's own inflate gives the RGB bytes back.
  if (KittyKey(commands, "o") != "z") return std::nullopt;
  std::string rgb(static_cast<std::size_t>(image.width) * image.height * 3, '\0');
  // Goes in as the room available and comes back as the bytes written. Both must equal width *
  // height * 3, so a 2 x 2 image must inflate to exactly 12 bytes; more or fewer give nullopt.
  uLongf size = static_cast<uLongf>(rgb.size());
  if (uncompress(reinterpret_cast<Bytef*>(rgb.data()), &size,
                 reinterpret_cast<const Bytef*>(deflated.data()),
                 static_cast<uLong>(deflated.size())) != Z_OK ||
      size != rgb.size())
    return std::nullopt;
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    image.pixels.push_back({static_cast<std::uint8_t>(rgb[i]),
                            static_cast<std::uint8_t>(rgb[i + 1]),
                            static_cast<std::uint8_t>(rgb[i + 2])});
  }
  return image;
}

bool ShowsPcColour(const graphics::Rgb& decoded, int index, int tolerance) {
  const auto distance = [&](const graphics::Rgb& colour) {
    const int dr = decoded.red - colour.red;
    const int dg = decoded.green - colour.green;
    const int db = decoded.blue - colour.blue;
    // The square root is left out because distances are only compared with each other: differences
    // of 3, 4 and 0 give 25.
    return dr * dr + dg * dg + db * db;
  };
  const graphics::Rgb& expected = graphics::kPcPalette[index];
  if (std::abs(decoded.red - expected.red) > tolerance ||
      std::abs(decoded.green - expected.green) > tolerance ||
      std::abs(decoded.blue - expected.blue) > tolerance) {
    return false;
  }
  for (int other = 0; other < graphics::kPaletteSize; ++other) {
    // A tie counts as a failure too: the colour must be strictly nearer to the expected entry than
    // to each other one.
    if (other != index && distance(graphics::kPcPalette[other]) <= distance(expected)) return false;
  }
  return true;
}

}  // namespace solunex::platform::terminal::testing
