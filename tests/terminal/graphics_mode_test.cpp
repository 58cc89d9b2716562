// Graphics mode through the terminal frontend, in a terminal played by the test (a
// pseudo-terminal that answers as a sixel xterm, as kitty or as a plain terminal): the
// images the harness sends decode to its test picture, a moved line sends one column of
// cells at its place, the mouse moves in picture pixels, and every way out gives the
// terminal back; also the text cursor's shape.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>

#include "fake_terminal.h"
#include "harness/test_picture.h"
#include "image_decoding.h"
#include "tmux_session.h"

namespace solunex::platform::terminal::testing {
namespace {

// xterm -ti vt340 as it answers the frontend's questions, but with sixel display mode
// set, so that putting it back shows: cursor style 2, mode 80 set, sixel (4).
constexpr const char* kSixelXtermAnswers =
    "\033P1$r2 q\033\\\033[?80;1$y\033[?63;1;2;4;6;9;15;16;22;28c";
// A terminal without sixel, that reports its cursor style.
constexpr const char* kPlainAnswers = "\033P1$r4 q\033\\\033[?62;1;6c";
constexpr int kSixelTolerance = 9;
constexpr std::size_t kColumnChangeBudget = 8 * 1024;

// The picture the harness shows, drawn again here: after 'g', and after each 'l'.
class ExpectedPicture {
 public:
  ExpectedPicture() {
    framebuffer_ = std::make_unique<graphics::Framebuffer>();
    DrawTestPicture(*framebuffer_);
  }
  void MoveLine() {
    if (moves_ > 0) ToggleLine(*framebuffer_, kLineColumn + moves_ - 1);
    ToggleLine(*framebuffer_, kLineColumn + moves_);
    ++moves_;
  }
  // The palette index at a terminal pixel (cells of 10 x 20 at own size); 0 off the
  // picture.
  int At(int x, int y) const {
    const bool onPicture = x < framebuffer_->width && y < framebuffer_->height;
    return onPicture ? framebuffer_->At(x, y) : 0;
  }

 private:
  std::unique_ptr<graphics::Framebuffer> framebuffer_;
  int moves_ = 0;
};

// Checks a decoded image placed at a cell (of 10 x 20 pixels) against the picture.
void ExpectShows(const DecodedImage& image, int row, int column, const ExpectedPicture& picture,
                 int tolerance, const char* what) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int index = picture.At(column * 10 + x, row * 20 + y);
      const graphics::Rgb colour = image.At(x, y);
      if (tolerance == 0) {
        ASSERT_EQ(colour, graphics::kPcPalette[index]) << what << " at " << x << "," << y;
      } else {
        ASSERT_TRUE(ShowsPcColour(colour, index, tolerance)) << what << " at " << x << "," << y;
      }
    }
  }
}

// Where an image should stand (its top-left cell) and its size in pixels.
struct Placement {
  int row;
  int column;
  int width;
  int height;
};
constexpr Placement kWholePicture{0, 0, 640, 480};
// The line's column of cells 330..339 from the cell row of its top (row 2, y 40) down to
// that of its bottom (row 20): 380 rows, for sixel 384 (whole bands of six).
constexpr Placement kLineCells{2, 33, 10, 380};
constexpr Placement kLineCellsInSixel{2, 33, 10, 384};

using Decoder = std::optional<DecodedImage> (*)(const std::string&);
// The image stands at its cell, has its size and shows the picture there.
void ExpectImage(const PlacedSequence& placed, Decoder decode, const Placement& expected,
                 const ExpectedPicture& picture, int tolerance, const char* what) {
  ASSERT_EQ(placed.row, expected.row) << what;
  ASSERT_EQ(placed.column, expected.column) << what;
  const std::optional<DecodedImage> image = decode(placed.sequence);
  ASSERT_TRUE(image.has_value()) << what;
  ASSERT_EQ(image->width, expected.width) << what;
  ASSERT_EQ(image->height, expected.height) << what;
  ExpectShows(*image, expected.row, expected.column, picture, tolerance, what);
}

// The next image that find finds in the output from the given position, waiting for it.
using ImageFinder = std::vector<PlacedSequence> (*)(std::string_view, std::size_t);
PlacedSequence NextImage(FakeTerminal& terminal, ImageFinder find, std::size_t from) {
  std::vector<PlacedSequence> images;
  terminal.WaitForOutput([&](const std::string& output) {
    images = find(output, from);
    return !images.empty();
  });
  return images.empty() ? PlacedSequence{} : images.front();
}

PlacedSequence NextSixel(FakeTerminal& terminal, std::size_t from) {
  return NextImage(terminal, SixelImagesIn, from);
}

PlacedSequence NextKittyImage(FakeTerminal& terminal, std::size_t from) {
  return NextImage(terminal, KittyImagesIn, from);
}

class GraphicsMode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SixelDecoderAvailable()) GTEST_SKIP() << "sixel2png is not installed";
  }
};

TEST_F(GraphicsMode, SixelPictureThenOneColumnOfCellsPerMoveThenTerminalBack) {
  FakeTerminal terminal({.answers = kSixelXtermAnswers});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  ExpectedPicture picture;
  terminal.Type("g");
  ASSERT_TRUE(terminal.WaitForLogLine("graphics"));
  // Sixel scrolling on, so that images go where the cursor is, then the whole picture.
  const std::size_t scrolling = terminal.WaitForText("\033[?80l");
  ASSERT_NE(scrolling, std::string::npos);
  const PlacedSequence whole = NextSixel(terminal, scrolling);
  ExpectImage(whole, DecodeSixel, kWholePicture, picture, kSixelTolerance, "whole picture");
  EXPECT_LT(whole.sequence.size(), 40u * 1024);

  // The line at 333, then moved to 334: each time only its column of cells.
  std::size_t from = whole.end;
  for (const char* move : {"line drawn", "line moved"}) {
    picture.MoveLine();
    terminal.Type("l");
    const PlacedSequence strip = NextSixel(terminal, from);
    ExpectImage(strip, DecodeSixel, kLineCellsInSixel, picture, kSixelTolerance, move);
    EXPECT_LT(strip.sequence.size(), kColumnChangeBudget);
    from = strip.end;
  }

  // The mouse moves in picture pixels: a cell is 10 x 20 of them at own size.
  terminal.Type("\033[<35;11;11M");
  terminal.Type("\033[<35;14;12M");
  ASSERT_TRUE(terminal.WaitForLogLine("mouse 1 30 20"));

  terminal.Type("\003");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_EQ(terminal.ExitStatus(), 0);
  const std::string tail = terminal.Output().substr(from);
  EXPECT_NE(tail.find("\033[?80h"), std::string::npos) << "sixel display mode put back";
  EXPECT_NE(tail.find("\033[2 q"), std::string::npos) << "cursor style 2 put back";
  EXPECT_EQ(terminal.ModesAfter(), terminal.ModesBefore());
}

// Inside tmux with allow-passthrough on, attached from the test's terminal: the frontend
// asks that terminal through tmux, and its images reach it unwrapped, at their cells.
TEST_F(GraphicsMode, SixelThroughTmuxToTheTerminalItRunsIn) {
  if (!TmuxServer::Available()) GTEST_SKIP() << "tmux is not installed";
  const TmuxServer server("set -g allow-passthrough on\n");
  // tmux asks its terminal for the second device attributes and the version: xterm's.
  FakeTerminal terminal(
      {.answers = kSixelXtermAnswers,
       .otherAnswers = {{"\033[>c", "\033[>41;379;0c"}, {"\033[>q", "\033P>|XTerm(379)\033\\"}},
       .around = server.Command() + " new-session -s passing"});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  ExpectedPicture picture;
  terminal.Type("g");
  const PlacedSequence whole = NextSixel(terminal, 0);
  ExpectImage(whole, DecodeSixel, kWholePicture, picture, kSixelTolerance, "whole picture");

  picture.MoveLine();
  terminal.Type("l");
  const PlacedSequence strip = NextSixel(terminal, whole.end);
  ExpectImage(strip, DecodeSixel, kLineCellsInSixel, picture, kSixelTolerance, "line");

  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_NE(terminal.Output().find("\033[?80h", strip.end), std::string::npos);
}

TEST_F(GraphicsMode, KittyImagesAndTheirRemoval) {
  FakeTerminal terminal({.term = "xterm-kitty", .answers = kPlainAnswers});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  ExpectedPicture picture;
  terminal.Type("g");
  const PlacedSequence whole = NextKittyImage(terminal, 0);
  ExpectImage(whole, DecodeKitty, kWholePicture, picture, 0, "whole picture");

  picture.MoveLine();
  terminal.Type("l");
  const PlacedSequence strip = NextKittyImage(terminal, whole.end);
  ExpectImage(strip, DecodeKitty, kLineCells, picture, 0, "line");
  // A later image, so that it lies over the whole picture.
  EXPECT_GT(std::stoi(KittyKey(strip.sequence, "i")), std::stoi(KittyKey(whole.sequence, "i")));

  terminal.Type("x");
  ASSERT_TRUE(terminal.WaitForLogLine("text"));
  const std::size_t removal = terminal.WaitForText("\033_Ga=d,d=A,q=2\033\\", strip.end);
  ASSERT_NE(removal, std::string::npos);
  // Then the text screen again, whole.
  EXPECT_NE(terminal.WaitForText("Terminal test pattern", removal), std::string::npos);
  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_EQ(terminal.ModesAfter(), terminal.ModesBefore());
}

// SIGTSTP in graphics mode gives the terminal back (sixel display mode, motion reporting
// off), and taking it again puts every mode and the picture back. Here nobody could
// continue a stopped harness (its shell has no job control), so it is not stopped at all:
// it takes the terminal again at once.
TEST_F(GraphicsMode, AStopInGraphicsModeGivesTheTerminalBackAndTakesItAgainWhole) {
  FakeTerminal terminal({.answers = kSixelXtermAnswers});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  ExpectedPicture picture;
  terminal.Type("g");
  ASSERT_TRUE(terminal.WaitForLogLine("graphics"));
  const PlacedSequence whole = NextSixel(terminal, 0);
  ASSERT_FALSE(whole.sequence.empty());

  kill(terminal.HarnessPid(), SIGTSTP);
  const std::size_t givenBack = terminal.WaitForText("\033[?80h", whole.end);
  ASSERT_NE(givenBack, std::string::npos) << "sixel display mode put back";
  const std::size_t motionOff = terminal.WaitForText("\033[?1003l", whole.end);
  ASSERT_NE(motionOff, std::string::npos) << "motion reporting off";
  const std::size_t motionOn = terminal.WaitForText("\033[?1003h", motionOff);
  ASSERT_NE(motionOn, std::string::npos) << "motion reporting on again";
  const std::size_t scrolling = terminal.WaitForText("\033[?80l", givenBack);
  ASSERT_NE(scrolling, std::string::npos) << "sixel scrolling on again";
  const PlacedSequence again = NextSixel(terminal, scrolling);
  ExpectImage(again, DecodeSixel, kWholePicture, picture, kSixelTolerance, "the picture again");
  // The mouse still moves in picture pixels.
  terminal.Type("\033[<35;11;11M");
  terminal.Type("\033[<35;14;12M");
  EXPECT_TRUE(terminal.WaitForLogLine("mouse 1 30 20"));

  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_EQ(terminal.ModesAfter(), terminal.ModesBefore());
}

TEST_F(GraphicsMode, ACrashOrSigtermInGraphicsModeGivesTheTerminalBack) {
  const struct {
    const char* name;
    int signal;
    int exitStatus;
  } cases[] = {{"sigterm", SIGTERM, 128 + SIGTERM}, {"sigsegv", SIGSEGV, 128 + SIGSEGV}};
  for (const auto& c : cases) {
    FakeTerminal terminal({.answers = kSixelXtermAnswers});
    ASSERT_TRUE(terminal.WaitForLogLine("ready")) << c.name;
    terminal.Type("g");
    ASSERT_TRUE(terminal.WaitForLogLine("graphics")) << c.name;
    const PlacedSequence whole = NextSixel(terminal, 0);
    ASSERT_FALSE(whole.sequence.empty()) << c.name;
    kill(terminal.HarnessPid(), c.signal);
    ASSERT_TRUE(terminal.WaitForExit()) << c.name;
    EXPECT_EQ(terminal.ExitStatus(), c.exitStatus) << c.name;
    const std::string tail = terminal.Output().substr(whole.end);
    EXPECT_NE(tail.find("\033[?80h"), std::string::npos) << c.name;
    EXPECT_NE(tail.find("\033[2 q"), std::string::npos) << c.name;
    EXPECT_EQ(terminal.ModesAfter(), terminal.ModesBefore()) << c.name;
  }
}

TEST(GraphicsModeWithoutAnswers, ATerminalThatSaysNothingGetsSymbolsAndTheHint) {
  FakeTerminal terminal({.answers = ""});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  terminal.Type("g");
  ASSERT_TRUE(terminal.WaitForLogLine("graphics"));
  EXPECT_NE(terminal.WaitForText("shows the chart in full"), std::string::npos);
  EXPECT_TRUE(SixelImagesIn(terminal.Output()).empty());
  EXPECT_EQ(terminal.Output().find("\033_G"), std::string::npos);
  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
}

// Cursor-style controls ("\e[N q") in the output from the given position.
std::vector<std::string> CursorStyles(const std::string& output, std::size_t from = 0) {
  std::vector<std::string> styles;
  for (std::size_t at = output.find(" q", from); at != std::string::npos;
       at = output.find(" q", at + 1)) {
    const std::size_t start = output.rfind("\033[", at);
    if (start == std::string::npos || at - start > 3) continue;
    styles.push_back(output.substr(start, at + 2 - start));
  }
  return styles;
}

TEST(CursorShape, UnderlineThenInsertModesBlockThenTheTerminalsOwnStyle) {
  FakeTerminal terminal({.answers = kPlainAnswers});  // the terminal's style is 4
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  const std::size_t underline = terminal.WaitForText("\033[3 q");
  ASSERT_NE(underline, std::string::npos);
  terminal.Type("i");
  const std::size_t block = terminal.WaitForText("\033[1 q", underline);
  ASSERT_NE(block, std::string::npos);
  terminal.Type("u");
  const std::size_t back = terminal.WaitForText("\033[3 q", block);
  ASSERT_NE(back, std::string::npos);
  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_EQ(CursorStyles(terminal.Output(), back + std::string("\033[3 q").size()),
            std::vector<std::string>{"\033[4 q"});
}

TEST(CursorShape, NothingSentToATerminalWithoutTheControl) {
  FakeTerminal terminal({.term = "vt100", .answers = kPlainAnswers});
  ASSERT_TRUE(terminal.WaitForLogLine("ready"));
  terminal.Type("i");
  ASSERT_TRUE(terminal.WaitForLogLine("105"));
  terminal.Type("q");
  ASSERT_TRUE(terminal.WaitForExit());
  EXPECT_TRUE(CursorStyles(terminal.Output()).empty());
}

}  // namespace
}  // namespace solunex::platform::terminal::testing
