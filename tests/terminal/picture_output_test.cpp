// How the terminal shows pictures: what its answers and tmux's mean, and the choice.
#include "platform/terminal/picture_output.h"

#include <gtest/gtest.h>

#include <string>

namespace solunex::platform::terminal {
namespace {

// Every row compares the whole struct, so a field that the expected value leaves out must have
// kept its default. In these rows answered is set just by a complete device attributes reply, the
// one ending in c: a cursor style of 4 alone keeps it false, and a list cut off before its c
// yields nothing. In the mode reply 1 means set, 2 reset and 0 unknown, which leaves the field
// empty. The cell size reply gives height before width, so 6;20;10 becomes CellSize{10, 20}.
TEST(ParseTerminalAnswers, ReadsEachAnswerAndSkipsTheRest) {
  const struct {
    const char* name;
    std::string replies;
    TerminalAnswers answers;
  } cases[] = {
      {"xterm -ti vt340, as it answers",
       "\033P1$r2 q\033\\\033[?80;2$y\033[?63;1;2;4;6;9;15;16;22;28c",
       {.answered = true, .sixel = true, .sixelDisplayMode = false, .cursorStyle = 2}},
      {"xterm without sixel",
       "\033P1$r2 q\033\\\033[?80;2$y\033[?64;1;2;6;9;15;16;17;18;21;22;28c",
       {.answered = true, .sixelDisplayMode = false, .cursorStyle = 2}},
      {"cell size, display mode set, keys typed between",
       "ab\033[6;20;10t\033[?80;1$y\033[A\033[?62;4c",
       {.answered = true, .sixel = true, .cell = CellSize{10, 20}, .sixelDisplayMode = true}},
      // A VT100's 4 is an option bit, not sixel.
      {"a VT100", "\033[?1;4c", {.answered = true}},
      {"tmux itself", "\033[?1;2c", {.answered = true}},
      {"cursor style unknown to the terminal", "\033P0$r\033\\\033[?65;1c", {.answered = true}},
      {"mode unknown", "\033[?80;0$y\033[?62c", {.answered = true}},
      {"no device attributes", "\033P1$r4 q\033\\", {.cursorStyle = 4}},
      {"cut off", "\033[?63;1;2;4", {}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTerminalAnswers(c.replies), c.answers) << c.name;
}

// A terminal answers questions in the order it gets them, and nearly every terminal answers the
// device attributes. Asked last, that answer also tells that no earlier one is still to come.
TEST(ProbeQuestions, AskTheDeviceAttributesLastAndOnlyThePixelTerminalThroughTmux) {
  const std::string direct = ProbeQuestions(ProbeRoute::kDirect);
  EXPECT_TRUE(direct.ends_with("\033[c"));
  EXPECT_NE(direct.find("\033P$q q\033\\"), std::string::npos);
  const std::string throughTmux = ProbeQuestions(ProbeRoute::kThroughTmux);
  // The wrapper doubles each inner ESC; the single one before the backslash closes it. Three
  // questions go through: display mode 80, the cell size and the device attributes. The cursor
  // style, which the direct route asks for, is not among them.
  EXPECT_EQ(throughTmux, "\033Ptmux;\033\033[?80$p\033\033[16t\033\033[c\033\\");
}

// The fields are passthrough, pane top, pane left, cell width, cell height and terminal name. The
// value all counts as on, the final newline may be missing, and an empty or zero cell size becomes
// nullopt while the rest is kept. One field too many, or a letter where a number belongs, rejects
// the whole answer.
TEST(ParseTmuxFacts, ReadsTheFormatsAnswer) {
  const struct {
    const char* answer;
    std::optional<TmuxFacts> facts;
  } cases[] = {
      {"1|0|0|7|14|xterm\n", TmuxFacts{true, 0, 0, CellSize{7, 14}, "xterm"}},
      {"0|3|41|10|20|xterm-kitty\n", TmuxFacts{false, 3, 41, CellSize{10, 20}, "xterm-kitty"}},
      {"all|0|0|8|16|foot", TmuxFacts{true, 0, 0, CellSize{8, 16}, "foot"}},
      // No client attached: no cell size, no terminal.
      {"1|0|0|||\n", TmuxFacts{true, 0, 0, std::nullopt, ""}},
      {"0|0|0|0|0|", TmuxFacts{false, 0, 0, std::nullopt, ""}},
      {"no server running on /tmp/tmux-0/default\n", std::nullopt},
      {"1|x|0|7|14|xterm", std::nullopt},
      {"1|0|0|7|14|xterm|extra", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTmuxFacts(c.answer), c.facts) << c.answer;
}

TEST(AbilitiesFromEnvironment, ChafasDatabaseKnowsTerminalsByName) {
  const struct {
    std::string variable;
    bool kitty, sixel, iterm2;
  } cases[] = {
      {"TERM=xterm-kitty", true, false, false},    {"TERM=foot", false, true, false},
      {"TERM=mlterm", false, true, false},         {"TERM=xterm-256color", false, false, false},
      {"TERM=tmux-256color", false, false, false},
  };
  for (const auto& c : cases) {
    // The environment is an array of writable char pointers, which the const row cannot supply, so
    // the variable is copied; the copy must outlive the call.
    std::string variable = c.variable;
    char* environment[] = {variable.data(), nullptr};
    const KnownAbilities known = AbilitiesFromEnvironment(environment);
    EXPECT_EQ(known.kitty, c.kitty) << c.variable;
    EXPECT_EQ(known.sixel, c.sixel) << c.variable;
    EXPECT_EQ(known.iterm2, c.iterm2) << c.variable;
  }
}

TEST(ChooseOutput, BestProtocolRouteAndCell) {
  // The answers give a cell of 9 x 18, the window 10 x 20 and tmux 7 x 14. As all three differ,
  // the cell in a result tells which source won: the window before the answers outside tmux, and
  // tmux before both inside it.
  const TerminalAnswers sixelAnswers{
      .answered = true, .sixel = true, .cell = CellSize{9, 18}, .sixelDisplayMode = true};
  const TmuxFacts passthrough{true, 2, 5, CellSize{7, 14}, "xterm"};
  const TmuxFacts closed{false, 0, 0, CellSize{7, 14}, "xterm"};
  const struct {
    const char* name;
    OutputClues clues;
    PictureOutput output;
  } cases[] = {
      {"nothing known", {}, {}},
      {"sixel answered; the window size's cell first",
       {.answers = sixelAnswers, .windowCell = CellSize{10, 20}},
       {.protocol = PictureProtocol::kSixel, .cell = {10, 20}, .sixelDisplayModeWasSet = true}},
      {"sixel answered, no window size",
       {.answers = sixelAnswers},
       {.protocol = PictureProtocol::kSixel, .cell = {9, 18}, .sixelDisplayModeWasSet = true}},
      {"kitty before sixel",
       {.known = {.kitty = true, .sixel = true}, .answers = sixelAnswers},
       {.protocol = PictureProtocol::kKitty, .cell = {9, 18}}},
      {"known sixel, no answers",
       {.known = {.sixel = true}},
       {.protocol = PictureProtocol::kSixel, .cell = kFallbackCell}},
      {"iTerm2 last", {.known = {.iterm2 = true}}, {.protocol = PictureProtocol::kIterm2}},
      {"inside tmux without passthrough",
       {.answers = sixelAnswers, .tmux = closed, .insideTmux = true},
       {.tmuxBlocksPassthrough = true}},
      {"inside tmux that did not answer", {.insideTmux = true}, {}},
      {"through tmux: tmux's cell size, the pane's place",
       {.answers = sixelAnswers,
        .tmux = passthrough,
        .insideTmux = true,
        .windowCell = CellSize{10, 20}},
       {.protocol = PictureProtocol::kSixel,
        .throughTmux = true,
        .paneTop = 2,
        .paneLeft = 5,
        .cell = {7, 14},
        .sixelDisplayModeWasSet = true}},
      {"through tmux to a terminal without pixels",
       {.answers = {.answered = true}, .tmux = passthrough, .insideTmux = true},
       {}},
  };
  // With passthrough closed the sixel answer goes unused and the result just reports
  // tmuxBlocksPassthrough. A tmux that did not answer gives the plain default, without that flag.
  for (const auto& c : cases) EXPECT_EQ(ChooseOutput(c.clues), c.output) << c.name;
}

}  // namespace
}  // namespace solunex::platform::terminal
