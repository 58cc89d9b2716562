#include "printing/screen_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "dump_fixture.h"
#include "png_reader.h"
#include "printing/dump_geometry.h"
#include "printing/model_table.h"

namespace solunex::printing {
namespace {

using platform::graphics::Framebuffer;

constexpr PaletteMap kBrightColours = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr PaperLayout kChartLayout = {800, 0, 100, 100};

// Reads printer output in order, failing the test where it is not as expected.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
  bool Next(const Bytes& expected) const {
    return at_ + expected.size() <= bytes_.size() &&
           std::equal(expected.begin(), expected.end(), bytes_.begin() + at_);
  }
  bool Expect(const Bytes& expected) {
    if (!Next(expected)) {
      ADD_FAILURE() << "unexpected bytes at offset " << at_;
      return false;
    }
    at_ += expected.size();
    return true;
  }
  bool Expect(std::string_view text) { return Expect(ToBytes(text)); }
  const std::uint8_t* Take(std::size_t count) {
    if (at_ + count > bytes_.size()) {
      ADD_FAILURE() << "output ends at offset " << at_;
      return nullptr;
    }
    const std::uint8_t* taken = &bytes_[at_];
    at_ += count;
    return taken;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const Bytes& bytes_;
  std::size_t at_ = 0;
};

// A dot bitmap: rows x columns.
struct Bitmap {
  int rows = 0;
  int columns = 0;
  std::vector<std::uint8_t> dots;
  Bitmap(int r, int c) : rows(r), columns(c), dots(static_cast<std::size_t>(r) * c) {}
  std::uint8_t& At(int r, int c) { return dots[static_cast<std::size_t>(r) * columns + c]; }
};

// The picture the chart printout must give: printer row r shows screen column
// round((rows - 1 - r) x 1000 / Fx), printer column c screen line round(c x 1000 / Fy),
// with Fx and Fy from the dot counts of the whole 640 x 480 screen.
Bitmap TurnedAndScaled(const Framebuffer& screen, int rows, int columns, const PaletteMap& map) {
  const int fx = RoundedRatio(static_cast<long long>(rows) * 1000, 640);
  const int fy = RoundedRatio(static_cast<long long>(columns) * 1000, 480);
  std::vector<int> lines(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c)
    lines[static_cast<std::size_t>(c)] =
        std::min(479, RoundedRatio(static_cast<long long>(c) * 1000, fy));
  Bitmap expected(rows, columns);
  for (int r = 0; r < rows; ++r) {
    const int x = std::min(639, RoundedRatio(static_cast<long long>(rows - 1 - r) * 1000, fx));
    for (int c = 0; c < columns; ++c)
      expected.At(r, c) = map[screen.At(x, lines[static_cast<std::size_t>(c)])] != 0;
  }
  return expected;
}

int Mismatches(Bitmap& a, Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.dots.size(); ++i) count += a.dots[i] != b.dots[i];
  return count;
}

class ScreenDump : public ::testing::Test {
 protected:
  void SetUp() override {
    FillNoise(screen);
    SetDisplayMode(kVgaMode);
    SetOptions({true, true, true});
    SetPaletteMap(kBrightColours);
  }

  // Prints the rectangle for the row's driver into memory.
  bool Print(int row, int x1, int y1, int x2, int y2, const PaperLayout& layout) {
    EXPECT_TRUE(LoadDriver(GetPrinterModel(row).driverId, "F0315.DAT"));
    OutputSink sink = output.Sink();
    return PrintRegion(screen, sink, x1, y1, x2, y2, layout);
  }
  bool PrintChart(int row) { return Print(row, 0, 0, 639, 479, kChartLayout); }

  std::unique_ptr<Framebuffer> screenStore = std::make_unique<Framebuffer>();
  Framebuffer& screen = *screenStore;
  MemoryOutput output;
};

TEST_F(ScreenDump, GeometryOfTheChartOnRows46And56) {
  struct Case {
    int row;
    int nx, ny, fx, fy, columns, rows;
  };
  const Case cases[] = {{46, 576, 360, 900, 750, 360, 576},
                        {56, 1200, 900, 1875, 1875, 900, 1200},
                        {34, 576, 864, 900, 1800, 864, 576}};
  for (const Case& c : cases) {
    const DumpGeometry g =
        ComputeGeometry({639, 479, 0, 0}, 640, 480, 800, 0, GetPrinterDriver(c.row).header, true);
    EXPECT_EQ(g.nx, c.nx) << c.row;
    EXPECT_EQ(g.ny, c.ny) << c.row;
    EXPECT_EQ(g.fx, c.fx) << c.row;
    EXPECT_EQ(g.fy, c.fy) << c.row;
    EXPECT_EQ(g.columns, c.columns) << c.row;
    EXPECT_EQ(g.rows, c.rows) << c.row;
  }
  // Without rotation the whole screen at 8 inches is 6 inches high.
  const DumpGeometry flat =
      ComputeGeometry({0, 0, 639, 479}, 640, 480, 800, 0, GetPrinterDriver(46).header, false);
  EXPECT_EQ(flat.columns, 480);
  EXPECT_EQ(flat.rows, 432);
}

TEST_F(ScreenDump, ChartOnRow46IsSeventyTwoBandsOfTheTurnedScreen) {
  ASSERT_TRUE(PrintChart(46));
  EXPECT_EQ(output.openedName, "F0315.DAT");
  EXPECT_FALSE(output.open);
  Reader reader(output.bytes);
  ASSERT_TRUE(reader.Expect("\033A\x08"));  // slots 0 and 7 are empty
  Bitmap printed(576, 360);
  for (int band = 0; band < 72; ++band) {
    ASSERT_TRUE(reader.Expect({0x1B, 'K', 0x68, 0x01}));
    const std::uint8_t* data = reader.Take(360);
    ASSERT_NE(data, nullptr);
    for (int c = 0; c < 360; ++c)
      for (int i = 0; i < 8; ++i) printed.At(band * 8 + i, c) = (data[c] >> (7 - i)) & 1;
    ASSERT_TRUE(reader.Expect("\r\n"));
  }
  ASSERT_TRUE(reader.Expect("\0332\f\033@"));
  EXPECT_TRUE(reader.AtEnd());
  Bitmap expected = TurnedAndScaled(screen, 576, 360, kBrightColours);
  EXPECT_EQ(Mismatches(printed, expected), 0);
}

TEST_F(ScreenDump, ChartOnRow56Is1200RasterRowsOf113Bytes) {
  ASSERT_TRUE(PrintChart(56));
  Reader reader(output.bytes);
  ASSERT_TRUE(reader.Expect("\033*t150R\033*p300x\033*p300Y\033*r1A"));
  Bitmap printed(1200, 900);
  for (int r = 0; r < 1200; ++r) {
    ASSERT_TRUE(reader.Expect("\033*b113W"));
    const std::uint8_t* data = reader.Take(113);
    ASSERT_NE(data, nullptr);
    for (int c = 0; c < 900; ++c) printed.At(r, c) = (data[c / 8] >> (7 - c % 8)) & 1;
    EXPECT_EQ(data[112] & 0x0F, 0) << "padding bits of row " << r;
  }
  ASSERT_TRUE(
      reader.Expect("\033*rB\f\033"
                    "E"));
  EXPECT_TRUE(reader.AtEnd());
  Bitmap expected = TurnedAndScaled(screen, 1200, 900, kBrightColours);
  EXPECT_EQ(Mismatches(printed, expected), 0);
}

// Row 34 sends sixel graphics; a decoder written elsewhere must read them as the chart.
TEST_F(ScreenDump, ChartOnRow34IsSixelThatADecoderReadsAsTheTurnedScreen) {
  ASSERT_TRUE(PrintChart(34));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("solunex-sixel-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string sixel = (dir / "chart.six").string();
  const std::string png = (dir / "chart.png").string();
  {
    std::ofstream file(sixel, std::ios::binary);
    file.write(reinterpret_cast<const char*>(output.bytes.data()),
               static_cast<std::streamsize>(output.bytes.size()));
  }
  const std::string command = "sixel2png -i '" + sixel + "' -o '" + png + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command << " (libsixel-bin)";
  std::string error;
  const RgbImage image = ReadPng(png, error);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(error, "");
  // 96 bands of 6 rows, 864 columns; the decoder's picture ends at its last dot row.
  ASSERT_EQ(image.width, 864);
  ASSERT_LE(image.height, 576);
  Bitmap expected = TurnedAndScaled(screen, 576, 864, kBrightColours);
  Bitmap decoded(576, 864);
  for (int r = 0; r < image.height; ++r)
    for (int c = 0; c < image.width; ++c) decoded.At(r, c) = !image.Dark(c, r);
  EXPECT_EQ(Mismatches(decoded, expected), 0);
}

// The first byte of every band of a row-46 job of narrow bands, which must end the job.
std::vector<int> FirstBandBytes(const Bytes& bytes, int columns) {
  std::vector<int> first;
  Reader reader(bytes);
  if (!reader.Expect("\033A\x08")) return first;
  const Bytes lineStart = {0x1B, 'K', static_cast<std::uint8_t>(columns), 0};
  while (reader.Next(lineStart)) {
    reader.Expect(lineStart);
    const std::uint8_t* data = reader.Take(static_cast<std::size_t>(columns));
    if (data == nullptr || !reader.Expect("\r\n")) break;
    first.push_back(data[0]);
  }
  reader.Expect("\0332\f\033@");
  EXPECT_TRUE(reader.AtEnd());
  return first;
}

// Half an inch of a white 10 x 10 square on row 46: 36 printer rows in 5 bands; rows 36
// to 39 of the fifth band are past the last printer row.
TEST_F(ScreenDump, BandRowsBeyondTheRectanglePrintNoDots) {
  FillColour(screen, 15);
  // 30 columns of 36 rows (60 x 72 dpi); row 35 shows line round(35 / 3.6) = 10, below y2.
  SetOptions({false, true, true});
  ASSERT_TRUE(Print(46, 0, 0, 9, 9, {50, 0, 0, 0}));
  EXPECT_EQ(FirstBandBytes(output.bytes, 30), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xE0}));
  output = MemoryOutput{};
  SetOptions({true, true, true});  // 30 columns of 36 rows (72 x 60 dpi), left of x1
  ASSERT_TRUE(Print(46, 0, 0, 9, 9, {50, 0, 0, 0}));
  EXPECT_EQ(FirstBandBytes(output.bytes, 30), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xF0}));
}

TEST_F(ScreenDump, AShortWriteOnTheFirstFlushLeavesTheOutputEmpty) {
  output.failFirstWrites = 1;
  EXPECT_FALSE(PrintChart(46));
  EXPECT_EQ(LastDumpError(), DumpError::kShortWrite);
  EXPECT_TRUE(output.bytes.empty());
  EXPECT_EQ(output.writes, 1);  // nothing more was written
  EXPECT_FALSE(output.open);
}

TEST_F(ScreenDump, AnOutputThatCannotBeOpenedFailsTheJob) {
  output.opens = false;
  EXPECT_FALSE(PrintChart(46));
  EXPECT_EQ(LastDumpError(), DumpError::kCannotOpen);
  EXPECT_EQ(output.writes, 0);
}

TEST_F(ScreenDump, AnUnknownDriverIdFailsWithoutOpeningTheOutput) {
  EXPECT_FALSE(LoadDriver(123, "LPT1"));
  EXPECT_EQ(LastDumpError(), DumpError::kUnknownDriverOrFormat);
  OutputSink sink = output.Sink();
  EXPECT_FALSE(PrintRegion(screen, sink, 0, 0, 639, 479, kChartLayout));
  EXPECT_EQ(output.openedName, "");
  EXPECT_TRUE(LoadDriver(52, "LPT1"));
  EXPECT_EQ(LastDumpError(), DumpError::kNone);
}

// A driver whose job start fills more than one buffer and whose line start has a
// placeholder of unknown format: the first 1024 bytes are written, nothing after.
TEST_F(ScreenDump, AnUnknownFormatLetterStopsAllWritingAfterIt) {
  static const std::string templates =
      std::string(1500, 'a') + "\xFF\xFF\xFF\xFF" + "<WB>" + "\xFF\xFF\xFF\xFF\xFF";
  static const PrinterDriver driver{templates, 200, GetPrinterDriver(46).header};
  UseDriver(driver, "F0315.DAT");
  OutputSink sink = output.Sink();
  EXPECT_FALSE(PrintRegion(screen, sink, 0, 0, 639, 479, kChartLayout));
  EXPECT_EQ(LastDumpError(), DumpError::kUnknownDriverOrFormat);
  EXPECT_EQ(output.bytes, Bytes(1024, 'a'));
}

TEST_F(ScreenDump, JobEndIsLeftOutWhenItBeginsWithD1OrD2AndABar) {
  struct Case {
    const char* jobEnd;
    bool sent;
  };
  const Case cases[] = {{"\xD1|end", false},
                        {"\xD2|end", false},
                        {"\xD1"
                         "end",
                         true},
                        {"|end", true}};
  for (const Case& c : cases) {
    const std::string templates =
        std::string("\xFF") + c.jobEnd + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    const PrinterDriver driver{templates, 200, GetPrinterDriver(56).header};
    UseDriver(driver, "F0315.DAT");
    output = MemoryOutput{};
    OutputSink sink = output.Sink();
    ASSERT_TRUE(PrintRegion(screen, sink, 0, 0, 0, 0, {1, 1, 0, 0}));
    const std::string text(output.bytes.begin(), output.bytes.end());
    EXPECT_EQ(text.find(c.jobEnd) != std::string::npos, c.sent) << c.jobEnd;
  }
}

TEST_F(ScreenDump, PageEjectAndResetOnlyWithTheirOptions) {
  SetOptions({false, false, false});
  ASSERT_TRUE(Print(46, 0, 0, 0, 0, {10, 10, 0, 0}));
  // One pixel at a tenth of an inch: 6 x 7 dots, one band.
  Reader reader(output.bytes);
  ASSERT_TRUE(reader.Expect("\033A\x08"));
  ASSERT_TRUE(reader.Expect({0x1B, 'K', 6, 0}));
  ASSERT_NE(reader.Take(6), nullptr);
  ASSERT_TRUE(
      reader.Expect("\r\n\033"
                    "2"));
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ScreenDump, TheRectangleIsSortedAndClippedToTheScreen) {
  ASSERT_TRUE(Print(56, 700, 500, -5, -5, {800, 0, 0, 0}));
  const Bytes whole = output.bytes;
  output = MemoryOutput{};
  ASSERT_TRUE(Print(56, 0, 0, 639, 479, {800, 0, 0, 0}));
  EXPECT_EQ(output.bytes, whole);
}

TEST_F(ScreenDump, AModeOfTwoColoursReadsTheLowBitOfEachIndex) {
  FillColour(screen, 9);  // 1 in a two-colour mode
  SetOptions({false, false, false});
  SetPaletteMap({0, 1});
  SetDisplayMode(0x11);
  ASSERT_TRUE(Print(46, 0, 0, 0, 0, {10, 10, 0, 0}));
  Reader reader(output.bytes);
  ASSERT_TRUE(reader.Expect("\033A\x08"));
  ASSERT_TRUE(reader.Expect({0x1B, 'K', 6, 0}));
  const std::uint8_t* data = reader.Take(6);
  ASSERT_NE(data, nullptr);
  // Of the 7 rows, 4 show line 0; rows 4-6 round to line 1, past the rectangle.
  EXPECT_EQ(data[0], 0xF0);
}

// Row 44 prints seven ribbon colours: without rotation a pass that has no pixel in the
// band is left out and the others end at their last pixel.
TEST_F(ScreenDump, ColourPassesOfAFlatBandEndAtTheirLastPixel) {
  FillColour(screen, 0);                             // black: pass 7, never printed
  for (int x = 0; x < 4; ++x) screen.pixels[x] = 1;  // blue: pass 3
  screen.pixels[9] = 12;                             // light red: pass 5
  SetOptions({false, false, false});
  // Ten pixels of one line at 1 inch: 180 columns, 18 per pixel; 24 rows at 180 dpi.
  ASSERT_TRUE(Print(44, 0, 0, 9, 0, {100, 13, 0, 0}));
  Reader reader(output.bytes);
  ASSERT_TRUE(
      reader.Expect("\033@\r\033"
                    "3\x18"));
  const auto pass = [&](int number, int columns) {
    ASSERT_TRUE(reader.Expect({0x1B, 'r', static_cast<std::uint8_t>(number)}));
    ASSERT_TRUE(reader.Expect({0x1B, '*', '\'', static_cast<std::uint8_t>(columns), 0}));
    const std::uint8_t* data = reader.Take(static_cast<std::size_t>(columns) * 3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0] != 0, number == 3);
    EXPECT_EQ(data[columns * 3 - 3] & 0x80, 0x80) << "the pass ends on a dot";
    ASSERT_TRUE(reader.Expect("\r"));
  };
  pass(3, 63);   // blue pixels 0-3: pixel 3 ends at column 62 (round(c / 18) = 3)
  pass(5, 180);  // light red pixel 9
  ASSERT_TRUE(
      reader.Expect("\r\n\033"
                    "3$\033@\r"));
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ScreenDump, RotatedColourBandsSendAllSevenPasses) {
  SetOptions({true, false, false});
  ASSERT_TRUE(Print(44, 0, 0, 0, 0, {10, 10, 0, 0}));  // one band of 18 columns
  Reader reader(output.bytes);
  ASSERT_TRUE(
      reader.Expect("\033@\r\033"
                    "3\x18"));
  for (int number = 0; number < 7; ++number) {
    ASSERT_TRUE(reader.Expect({0x1B, 'r', static_cast<std::uint8_t>(number)}));
    ASSERT_TRUE(reader.Expect({0x1B, '*', '\'', 18, 0}));
    ASSERT_NE(reader.Take(54), nullptr);
    ASSERT_TRUE(reader.Expect("\r"));
  }
  ASSERT_TRUE(
      reader.Expect("\r\n\033"
                    "3$\033@\r"));
  EXPECT_TRUE(reader.AtEnd());
}

// Row 57 asks for the display's planes in its job start: four for the 16-colour mode,
// bit j of a colour index in plane j + 1, every plane but the last ended by "V".
TEST_F(ScreenDump, RasterPlanesCarryTheBitsOfTheColourIndex) {
  FillColour(screen, 0);
  for (int x = 0; x < 8; ++x) screen.pixels[x] = static_cast<std::uint8_t>(x + 8);
  SetOptions({false, false, false});
  // Eight pixels of one line at 0.4 inch: 72 columns, 9 to a pixel, 9 bytes a plane;
  // 0.01 inch high: 2 rows, the second a copy of the first.
  ASSERT_TRUE(Print(57, 0, 0, 7, 0, {40, 1, 0, 0}));
  const std::string text(output.bytes.begin(), output.bytes.end());
  EXPECT_TRUE(text.starts_with("\033*t180R\033*r4U\033*v90A"));
  const std::size_t start = text.find("\033*r1A");
  ASSERT_NE(start, std::string::npos);
  Reader reader(output.bytes);
  ASSERT_NE(reader.Take(start + 5), nullptr);
  for (int plane = 0; plane < 8; plane++) {
    SCOPED_TRACE("row " + std::to_string(plane / 4) + " plane " + std::to_string(plane % 4 + 1));
    ASSERT_TRUE(reader.Expect(plane % 4 < 3 ? "\033*b9V" : "\033*b9W"));
    const std::uint8_t* data = reader.Take(9);
    ASSERT_NE(data, nullptr);
    for (int c = 0; c < 72; ++c) {
      const int colour = 8 + std::min(7, RoundedRatio(c, 9));
      EXPECT_EQ((data[c / 8] >> (7 - c % 8)) & 1, (colour >> (plane % 4)) & 1) << c;
    }
  }
  ASSERT_TRUE(reader.Expect("\033*rB"));
}

TEST_F(ScreenDump, ATwoColourModeGivesASinglePaletteMappedPlane) {
  FillColour(screen, 1);
  SetOptions({false, false, false});
  SetPaletteMap({0, 1});
  SetDisplayMode(0x11);
  ASSERT_TRUE(Print(57, 0, 0, 7, 0, {40, 1, 0, 0}));
  const std::string text(output.bytes.begin(), output.bytes.end());
  EXPECT_TRUE(text.starts_with("\033*t180R\033*r1U\033*v"));
  const std::string row = "\033*b9W" + std::string(9, '\xFF');
  EXPECT_NE(text.find("\033*r1A" + row + row + "\033*rB"), std::string::npos);
}

}  // namespace
}  // namespace solunex::printing
