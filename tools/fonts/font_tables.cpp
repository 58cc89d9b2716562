// Build-time generator of the fonts linked into the program. Reads the installed
// code-page console fonts (PSF version 1, gzip-compressed) and Hershey stroke fonts
// (.jhf) and writes two C++ sources:
//   OUTDIR/bitmap_font_tables.cpp   Font8x8() and Font8x16() of platform/graphics/bitmap_fonts.h
//   OUTDIR/stroked_font_tables.cpp  the three faces of platform/graphics/stroked_fonts.h
//
// Usage: font_tables OUTDIR CP865_8X8 CP850_8X8 DEFAULT_8X16 TRIPLEX SANS_SERIF SMALL
//
// The 8 x 8 font is code page 865's, which matches code page 437 except at 155, 157
// and 175; those three come from code page 850's font (0xBD, 0xBE, 0xAF). Stroked faces
// keep the printable ASCII glyphs 32..126 (the files' first 95 entries, in code order).
// Any failure prints a message and ends with status 1, so the build stops.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphCount = 256;
constexpr int kFirstStrokedCode = 32;
constexpr int kStrokedGlyphCount = 95;  // 32..126
constexpr int kPenUp = -128;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "font_tables: %s\n", message.c_str());
  std::exit(1);
}

// --- PSF version 1: magic 36 04, mode byte, glyph height; then 256 or 512 glyphs ---

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) Fail("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk;
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0)
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) Fail("cannot read " + path);
  return data;
}

// The first 256 glyphs of a PSF1 font of the given height, rows top first.
std::vector<std::uint8_t> ReadPsfGlyphs(const std::string& path, int height) {
  const std::vector<std::uint8_t> data = ReadGzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) Fail(path + " is not a PSF1 font");
  if (data[3] != height) Fail(path + " has glyphs " + std::to_string(data[3]) + " rows high");
  const std::size_t size = static_cast<std::size_t>(kGlyphCount) * height;
  if (data.size() < 4 + size) Fail(path + " is truncated");
  return {data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(size)};
}

std::vector<std::uint8_t> CodePage437Font8x8(const std::string& cp865, const std::string& cp850) {
  std::vector<std::uint8_t> font = ReadPsfGlyphs(cp865, 8);
  const std::vector<std::uint8_t> donor = ReadPsfGlyphs(cp850, 8);
  // Code page 437 position, code page 850 position of the same glyph.
  constexpr std::array<std::array<int, 2>, 3> kFromCp850 = {
      {{155, 0xBD}, {157, 0xBE}, {175, 0xAF}}};
  for (const auto& [to, from] : kFromCp850)
    std::copy_n(donor.begin() + from * 8, 8, font.begin() + to * 8);
  return font;
}

// --- Hershey .jhf: per glyph "NNNNNCCC" (number, vertex count), then vertex count
// pairs of characters, each coordinate the character minus 'R'; the first pair is the
// left and right bound, " R" lifts the pen. Long glyphs may wrap onto further lines. ---

struct StrokedGlyph {
  int advance = 0;
  std::vector<std::array<int, 2>> points;  // x from the left bound, y from the capital top
};

struct StrokedFace {
  std::vector<StrokedGlyph> glyphs;
  int capitalHeight = 0;
};

struct RawGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::array<int, 2>> points;  // raw coordinates; {kPenUp, kPenUp} lifts the pen
};

std::vector<RawGlyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot open " + path);
  std::vector<RawGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.size() < 10) Fail(path + ": short glyph line");
    const int vertices = std::atoi(line.substr(5, 3).c_str());
    if (vertices < 1) Fail(path + ": bad vertex count");
    std::string pairs = line.substr(8);
    std::string more;
    while (pairs.size() < static_cast<std::size_t>(vertices) * 2 && std::getline(in, more))
      pairs += more;
    if (pairs.size() < static_cast<std::size_t>(vertices) * 2) Fail(path + ": truncated glyph");
    RawGlyph glyph;
    glyph.left = pairs[0] - 'R';
    glyph.right = pairs[1] - 'R';
    for (int v = 1; v < vertices; ++v) {
      const char x = pairs[2 * v];
      const char y = pairs[2 * v + 1];
      if (x == ' ' && y == 'R') {
        glyph.points.push_back({kPenUp, kPenUp});
      } else {
        glyph.points.push_back({x - 'R', y - 'R'});
      }
    }
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.size() < kStrokedGlyphCount) Fail(path + " has fewer than 95 glyphs");
  glyphs.resize(kStrokedGlyphCount);
  return glyphs;
}

// Moves the coordinates to the glyph's left bound and the face's capital top, taken
// from the letter H (its topmost and bottommost points: the capital top and the baseline).
StrokedFace ReadStrokedFace(const std::string& path) {
  const std::vector<RawGlyph> raw = ReadJhf(path);
  const RawGlyph& letterH = raw['H' - kFirstStrokedCode];
  int top = 1000;
  int baseline = -1000;
  for (const auto& [x, y] : letterH.points) {
    if (x == kPenUp) continue;
    top = std::min(top, y);
    baseline = std::max(baseline, y);
  }
  if (baseline <= top) Fail(path + ": the letter H has no height");
  StrokedFace face;
  face.capitalHeight = baseline - top;
  for (const RawGlyph& glyph : raw) {
    StrokedGlyph out;
    out.advance = glyph.right - glyph.left;
    if (out.advance < 0) Fail(path + ": glyph of negative width");
    for (const auto& [x, y] : glyph.points) {
      if (x == kPenUp) {
        out.points.push_back({kPenUp, kPenUp});
      } else {
        out.points.push_back({x - glyph.left, y - top});
      }
    }
    face.glyphs.push_back(std::move(out));
  }
  return face;
}

// --- output ---

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) Fail("cannot write " + path);
}

void AppendBytes(std::ostringstream& out, const std::vector<std::uint8_t>& bytes, int perLine) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % perLine == 0 ? "    " : " ") << static_cast<int>(bytes[i]) << ",";
    if (i % perLine == static_cast<std::size_t>(perLine) - 1 || i + 1 == bytes.size()) out << "\n";
  }
}

std::string BitmapSource(const std::vector<std::uint8_t>& font8,
                         const std::vector<std::uint8_t>& font16) {
  std::ostringstream out;
  out << "// Generated at build time by tools/fonts/font_tables from the console fonts. Do not "
         "edit.\n"
         "#include <array>\n\n"
         "#include \"platform/graphics/bitmap_fonts.h\"\n\n"
         "namespace solunex::platform::graphics {\n"
         "namespace {\n\n"
         "constexpr std::array<std::uint8_t, kGlyphCount * 8> kFont8x8 = {\n";
  AppendBytes(out, font8, 8);
  out << "};\n\nconstexpr std::array<std::uint8_t, kGlyphCount * 16> kFont8x16 = {\n";
  AppendBytes(out, font16, 16);
  out << "};\n\n"
         "}  // namespace\n\n"
         "std::span<const std::uint8_t, kGlyphCount * 8> Font8x8() { return kFont8x8; }\n"
         "std::span<const std::uint8_t, kGlyphCount * 16> Font8x16() { return kFont8x16; }\n\n"
         "}  // namespace solunex::platform::graphics\n";
  return out.str();
}

void AppendFace(std::ostringstream& out, const std::string& name, const StrokedFace& face) {
  out << "constexpr StrokePoint k" << name << "Points[] = {\n";
  std::vector<int> first;
  int count = 0;
  for (const StrokedGlyph& glyph : face.glyphs) {
    first.push_back(count);
    out << "   ";
    for (const auto& [x, y] : glyph.points) out << " {" << x << ", " << y << "},";
    if (glyph.points.empty()) out << " // blank";
    out << "\n";
    count += static_cast<int>(glyph.points.size());
  }
  out << "};\n\nconstexpr StrokedGlyph k" << name << "Glyphs[kStrokedGlyphCount] = {\n";
  for (std::size_t g = 0; g < face.glyphs.size(); ++g)
    out << "    {" << face.glyphs[g].advance << ", " << first[g] << ", "
        << face.glyphs[g].points.size() << "},  // " << static_cast<int>(g + kFirstStrokedCode)
        << "\n";
  out << "};\n\n";
}

std::string StrokedSource(const std::array<StrokedFace, 3>& faces) {
  const std::array<std::string, 3> names = {"Triplex", "SansSerif", "Small"};
  std::ostringstream out;
  out << "// Generated at build time by tools/fonts/font_tables from the Hershey fonts. Do not "
         "edit.\n"
         "#include \"platform/graphics/stroked_fonts.h\"\n\n"
         "namespace solunex::platform::graphics {\n"
         "namespace {\n\n";
  for (int f = 0; f < 3; ++f) AppendFace(out, names[f], faces[f]);
  out << "}  // namespace\n\n";
  for (int f = 0; f < 3; ++f)
    out << "const StrokedFace& " << names[f] << "Face() {\n"
        << "  static const StrokedFace face{k" << names[f] << "Glyphs, k" << names[f] << "Points, "
        << faces[f].capitalHeight << "};\n  return face;\n}\n\n";
  out << "}  // namespace solunex::platform::graphics\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8)
    Fail("usage: font_tables OUTDIR CP865_8X8 CP850_8X8 DEFAULT_8X16 TRIPLEX SANS_SERIF SMALL");
  const std::string outDir = argv[1];
  WriteFile(outDir + "/bitmap_font_tables.cpp",
            BitmapSource(CodePage437Font8x8(argv[2], argv[3]), ReadPsfGlyphs(argv[4], 16)));
  WriteFile(outDir + "/stroked_font_tables.cpp",
            StrokedSource(
                {ReadStrokedFace(argv[5]), ReadStrokedFace(argv[6]), ReadStrokedFace(argv[7])}));
  return 0;
}
