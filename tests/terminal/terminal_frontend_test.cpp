// The terminal frontend in a real terminal: the harness runs in tmux, which shows what
// reached the terminal (glyphs, colours, modes) and types keys and mouse reports.
#include "platform/terminal/terminal_frontend.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "platform/terminal/graphics_screen.h"
#include "tmux_session.h"

namespace solunex::platform::terminal::testing {
namespace {

// tmux's view of the modes a program can leave behind, in this order: alternate screen,
// cursor shown, any mouse reporting, motion reporting, keypad modes.
constexpr const char* kModesFormat =
    "#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_all_flag} #{keypad_flag} "
    "#{keypad_cursor_flag}";
// In the order of kModesFormat: only the cursor is on. A running harness shows 1 for all six, so
// each mode is seen to change and to come back.
constexpr const char* kModesAsFound = "0 1 0 0 0 0";

// One tmux server serves the whole suite, and each test opens its own sessions on it under names
// of their own. Without tmux the server stays null and SetUp skips every test before it can use
// it.
class TerminalFrontendInTmux : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (TmuxServer::Available()) server = std::make_unique<TmuxServer>();
  }
  // Ends the server with the suite instead of leaving it to the destruction of static objects at
  // program exit.
  static void TearDownTestSuite() { server.reset(); }
  void SetUp() override {
    if (!server) GTEST_SKIP() << "tmux is not installed";
  }

  // A harness session that has drawn its pattern.
  static std::unique_ptr<HarnessSession> Session(const std::string& name,
                                                 SessionOptions options = {}) {
    auto session = std::make_unique<HarnessSession>(*server, name, options);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A session that
    // never became ready is therefore still returned, and the test goes on with the failure
    // recorded.
    EXPECT_TRUE(session->WaitUntilReady()) << name << " never became ready";
    return session;
  }

  static std::unique_ptr<TmuxServer> server;
};

std::unique_ptr<TmuxServer> TerminalFrontendInTmux::server;

TEST_F(TerminalFrontendInTmux, DrawsGlyphsColoursBlinkAndCursor) {
  const auto session = Session("pattern");
  // Output reaches tmux's screen some time after the harness writes it, so the test polls for one
  // row before it takes the capture that all later checks read.
  ASSERT_TRUE(WaitFor([&] { return session->Capture().RowText(1) == "║☺►◄║"; }));
  const StyledScreen screen = session->Capture();
  EXPECT_EQ(screen.RowText(0), "╔═══╗");
  EXPECT_EQ(screen.RowText(2), "╚═══╝");
  EXPECT_EQ(screen.At(1, 1).look.foreground, 15);
  EXPECT_EQ(screen.At(1, 1).look.background, 4);

  // Row 4: PC colours 1..15 on black; brown (6) is the terminal's dark yellow (3).
  const int terminalColour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // Starts at 1 because column 0 is drawn black on grey, checked below. Bright colours must come
  // as numbers of their own and not as bold: PC colour 14, yellow, is terminal colour 11.
  for (int pc = 1; pc < 16; ++pc) {
    EXPECT_EQ(screen.At(4, pc).look.foreground, terminalColour[pc]) << "PC colour " << pc;
    EXPECT_EQ(screen.At(4, pc).look.background, 0) << "PC colour " << pc;
    EXPECT_FALSE(screen.At(4, pc).look.bold) << "PC colour " << pc;
  }
  EXPECT_EQ(screen.At(4, 0).look.foreground, 0);
  EXPECT_EQ(screen.At(4, 0).look.background, 7);
  // Only eight backgrounds: a PC attribute has three bits for the background colour, and the
  // fourth bit makes the cell blink, as row 6 shows.
  for (int pc = 0; pc < 8; ++pc) {
    EXPECT_EQ(screen.At(5, pc).look.background, terminalColour[pc]) << "PC background " << pc;
  }
  EXPECT_TRUE(screen.At(6, 0).look.blink);
  EXPECT_EQ(screen.At(6, 0).look.foreground, 11);
  EXPECT_FALSE(screen.At(6, 1).look.blink);
  // The highlighted first item of the menu: yellow on red.
  EXPECT_EQ(screen.At(12, 11).glyph, "A");
  EXPECT_EQ(screen.At(12, 11).look.foreground, 11);
  EXPECT_EQ(screen.At(12, 11).look.background, 1);
  // The bottom right corner needs its own check, since writing a character there can make a
  // terminal scroll.
  EXPECT_EQ(screen.At(24, 79).glyph, "*");

  EXPECT_EQ(session->Format("#{cursor_x} #{cursor_y} #{cursor_flag}"), "5 10 1");
  EXPECT_EQ(session->Format(kModesFormat), "1 1 1 1 1 1");
}

TEST_F(TerminalFrontendInTmux, KeysArriveAsPcCodes) {
  const auto session = Session("keys");
  const struct {
    const char* key;
    const char* logged;
  } cases[] = {
      {"Up", "0 72"},   {"Down", "0 80"}, {"Left", "0 75"},    {"Right", "0 77"},
      {"Home", "0 71"}, {"End", "0 79"},  {"PPage", "0 73"},   {"NPage", "0 81"},
      {"IC", "0 82"},   {"DC", "0 83"},   {"C-Left", "0 115"}, {"C-Right", "0 116"},
      {"M-x", "0 45"},  {"M-Q", "0 16"},  {"F1", "0 59"},      {"F10", "0 68"},
      {"Escape", "27"}, {"Enter", "13"},  {"BSpace", "8"},     {"Tab", "9"},
      {"BTab", "0 15"}, {"a", "97"},      {"Z", "90"},         {"'~'", "126"},
      {"Escape", "27"}, {"x", "120"},     {"'ñ'", "164"},
  };
  for (const auto& c : cases) EXPECT_EQ(session->Press(c.key), c.logged) << "key " << c.key;
}

TEST_F(TerminalFrontendInTmux, RedrawsWhatChangesCursorAndBell) {
  const auto session = Session("redraw");
  ASSERT_EQ(session->Press("Down"), "0 80");
  ASSERT_TRUE(WaitFor([&] { return session->Capture().At(13, 11).look.background == 1; }));
  const StyledScreen screen = session->Capture();
  // The old highlight must be gone too, back to black on grey, and rows that did not change must
  // still be whole.
  EXPECT_EQ(screen.At(12, 11).look.background, 7);
  EXPECT_EQ(screen.At(12, 11).look.foreground, 0);
  EXPECT_EQ(screen.RowText(1), "║☺►◄║");

  ASSERT_EQ(session->Press("h"), "104");
  // The key h makes the harness hide the cursor and b makes it ring the bell. Both are polled in
  // tmux, as the key may be logged before the effect is visible there.
  EXPECT_TRUE(WaitFor([&] { return session->Format("#{cursor_flag}") == "0"; }));
  ASSERT_EQ(session->Press("b"), "98");
  EXPECT_TRUE(WaitFor([&] { return session->Format("#{window_bell_flag}") == "1"; }));
}

// An X10 mouse report (the form tmux-256color asks for): button code, column, row.
std::string MouseReport(int button, int column, int row) {
  // The protocol adds 32 to each value and counts cells from 1, hence 33 for the zero-based column
  // and row. Motion at column 11, row 10 gives 1b 5b 4d 43 2c 2b.
  char hex[32];
  std::snprintf(hex, sizeof hex, "1b 5b 4d %x %x %x", 32 + button, 33 + column, 33 + row);
  return hex;
}

TEST_F(TerminalFrontendInTmux, MouseMotionInPixelsAndButtonReleases) {
  constexpr int kMotion = 35;  // motion without a button
  constexpr int kRelease = 3;
  const auto session = Session("mouse");
  // The first report only places the pointer.
  session->SendBytes(MouseReport(kMotion, 10, 10));
  const struct {
    std::vector<std::string> reports;
    const char* logged;
  } cases[] = {
      {{MouseReport(kMotion, 11, 10)}, "mouse 1 8 0"},  // a cell is 8 pixels wide
      {{MouseReport(kMotion, 11, 12)}, "mouse 1 0 16"},
      {{MouseReport(kMotion, 8, 11)}, "mouse 1 -24 -8"},
      {{MouseReport(0, 8, 11), MouseReport(kRelease, 8, 11)}, "mouse 4 0 0"},
      {{MouseReport(2, 8, 11), MouseReport(kRelease, 8, 11)}, "mouse 16 0 0"},
      {{MouseReport(1, 8, 11), MouseReport(kRelease, 8, 11)}, "mouse 64 0 0"},
      // Press and release in one write, read at once: curses makes them a click.
      {{MouseReport(0, 8, 11) + " " + MouseReport(kRelease, 8, 11)}, "mouse 4 0 0"},
  };
  for (const auto& c : cases) {
    const std::size_t seen = session->Log().size();
    for (const std::string& report : c.reports) session->SendBytes(report);
    EXPECT_EQ(session->NextLogLine(seen), c.logged);
  }
}

// The second size is wide enough but one row short, so both dimensions are seen to count. At
// exactly 80 x 25 the screen must be drawn again in full, and the last key shows that input still
// works after the resizing.
TEST_F(TerminalFrontendInTmux, SmallTerminalShowsMessageUntilEnlarged) {
  const auto session = Session("small");
  const struct {
    int columns;
    int rows;
    const char* size;
  } smallSizes[] = {{60, 20, "This terminal is 60 x 20."}, {100, 24, "This terminal is 100 x 24."}};
  for (const auto& small : smallSizes) {
    session->Resize(small.columns, small.rows);
    EXPECT_TRUE(WaitFor([&] { return session->Capture().Contains(small.size); })) << small.size;
    const StyledScreen screen = session->Capture();
    EXPECT_TRUE(screen.Contains("Solunex needs at least 80 x 25.")) << small.size;
    EXPECT_FALSE(screen.Contains("Terminal test pattern")) << small.size;
  }
  session->Resize(80, 25);
  EXPECT_TRUE(WaitFor([&] { return session->Capture().RowText(1) == "║☺►◄║"; }));
  EXPECT_FALSE(session->Capture().Contains("needs at least"));
  EXPECT_EQ(session->Press("z"), "122");
}

// There are two ways to monochrome: a request for no colour, and a terminal type that has none.
// Both must report video mode 7 and turn PC attributes into bold, reverse and underline.
TEST_F(TerminalFrontendInTmux, MonochromeWithoutColours) {
  const struct {
    const char* name;
    SessionOptions options;
  } cases[] = {
      {"no-colour", {.noColour = true}},
      {"vt100", {.term = "vt100"}},
  };
  for (const auto& c : cases) {
    const auto session = Session(c.name, c.options);
    EXPECT_EQ(session->VideoMode(), 7) << c.name;
    ASSERT_TRUE(WaitFor([&] { return session->Capture().RowText(7) == "nbru"; })) << c.name;
    const StyledScreen screen = session->Capture();
    EXPECT_EQ(screen.At(7, 0).look, CellLook{}) << c.name;
    EXPECT_TRUE(screen.At(7, 1).look.bold) << c.name;
    EXPECT_TRUE(screen.At(7, 2).look.reverse) << c.name;
    EXPECT_TRUE(screen.At(7, 3).look.underline) << c.name;
    EXPECT_EQ(screen.At(4, 8).glyph, " ") << c.name << ": 08h is black on black";
    for (int row = 0; row < screen.Rows(); ++row) {
      for (int column = 0; column < 80; ++column) {
        // -1 is the terminal's default colour. Finding it in every cell proves that no colour was
        // sent at all, not even black or grey.
        const CellLook look = screen.At(row, column).look;
        ASSERT_EQ(look.foreground, -1) << c.name << " at " << row << "," << column;
        ASSERT_EQ(look.background, -1) << c.name << " at " << row << "," << column;
      }
    }
  }
}

// With eight colours the bright half has no numbers of its own, so a bright colour is its dark
// partner in bold: brown (6) and yellow (14) are both terminal colour 3, and just the latter is
// bold.
TEST_F(TerminalFrontendInTmux, EightColourTerminalShowsBrightColoursBold) {
  const auto session = Session("eight", {.term = "screen"});
  EXPECT_EQ(session->VideoMode(), 3);
  ASSERT_TRUE(WaitFor([&] { return session->Capture().RowText(4) == std::string(16, '#'); }));
  const StyledScreen screen = session->Capture();
  const struct {
    int pc;
    int foreground;
    bool bold;
  } cases[] = {{6, 3, false}, {14, 3, true}, {1, 4, false}, {9, 4, true}, {15, 7, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(screen.At(4, c.pc).look.foreground, c.foreground) << "PC colour " << c.pc;
    EXPECT_EQ(screen.At(4, c.pc).look.bold, c.bold) << "PC colour " << c.pc;
  }
}

TEST_F(TerminalFrontendInTmux, EveryWayOutGivesTheTerminalBack) {
  const struct {
    const char* name;
    const char* key;  // typed, or
    int signal;       // sent to the harness
    const char* lastLogLine;
    int exitStatus;
  } cases[] = {
      {"quit-key", "q", 0, "end", 0},
      {"exit", "e", 0, "101", 5},
      {"ctrl-c", "C-c", 0, "quit", 0},
      // Every signal whose default action ends the process asks the run to end.
      {"sigterm", nullptr, SIGTERM, "quit", 128 + SIGTERM},
      {"sighup", nullptr, SIGHUP, "quit", 128 + SIGHUP},
      {"sigint", nullptr, SIGINT, "quit", 128 + SIGINT},
      {"sigquit", nullptr, SIGQUIT, "quit", 128 + SIGQUIT},
      {"sigusr1", nullptr, SIGUSR1, "quit", 128 + SIGUSR1},
      {"sigusr2", nullptr, SIGUSR2, "quit", 128 + SIGUSR2},
      {"sigalrm", nullptr, SIGALRM, "quit", 128 + SIGALRM},
      {"sigpipe", nullptr, SIGPIPE, "quit", 128 + SIGPIPE},
      {"sigxcpu", nullptr, SIGXCPU, "quit", 128 + SIGXCPU},
      {"sigrtmin", nullptr, SIGRTMIN, "quit", 128 + SIGRTMIN},
      // A crash gives the terminal back and ends as the signal would have.
      {"sigsegv", nullptr, SIGSEGV, "104", 128 + SIGSEGV},
      {"sigabrt", nullptr, SIGABRT, "104", 128 + SIGABRT},
      {"sigtrap", nullptr, SIGTRAP, "104", 128 + SIGTRAP},
  };
  // All sessions run side by side; each hides the cursor first, so that showing it again
  // is part of giving the terminal back.
  std::vector<std::unique_ptr<HarnessSession>> sessions;
  for (const auto& c : cases) sessions.push_back(std::make_unique<HarnessSession>(*server, c.name));
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    ASSERT_TRUE(sessions[i]->WaitUntilReady()) << cases[i].name;
    ASSERT_EQ(sessions[i]->Press("h"), "104") << cases[i].name;
    ASSERT_TRUE(WaitFor([&] { return sessions[i]->Format("#{cursor_flag}") == "0"; }));
  }
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    if (cases[i].key != nullptr) sessions[i]->SendKeys(cases[i].key);
    if (cases[i].signal != 0) kill(sessions[i]->Pid(), cases[i].signal);
  }
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const HarnessSession& session = *sessions[i];
    ASSERT_TRUE(session.WaitForExit()) << cases[i].name;
    EXPECT_EQ(session.ExitStatus(), cases[i].exitStatus) << cases[i].name;
    EXPECT_EQ(session.Log().back(), cases[i].lastLogLine) << cases[i].name;
    // Where the frontend was stopped, it also gave back the signals and the locale.
    const std::vector<std::string> log = session.Log();
    if (cases[i].lastLogLine == std::string("end") || cases[i].lastLogLine == std::string("quit")) {
      ASSERT_GE(log.size(), 2u) << cases[i].name;
      EXPECT_EQ(log[log.size() - 2], "process as found") << cases[i].name;
    }
    EXPECT_EQ(session.ModesAfter(), session.ModesBefore()) << cases[i].name;
    EXPECT_EQ(session.Format(kModesFormat), kModesAsFound) << cases[i].name;
  }
}

// Inside tmux with passthrough off: the picture as symbols over all rows but the last,
// which has the hint; the mouse in picture pixels (640 / 80 columns, 480 / 24 rows).
TEST_F(TerminalFrontendInTmux, GraphicsAsSymbolsWithTheHintThenTheTextScreenWhole) {
  constexpr int kMotion = 35;
  const auto session = Session("symbols");
  const std::size_t seen = session->Log().size();
  ASSERT_EQ(session->Press("g"), "103");
  ASSERT_EQ(session->NextLogLine(seen + 1), "graphics");
  ASSERT_TRUE(
      WaitFor([&] { return session->Capture().RowText(24).starts_with(kTmuxSymbolsHint); }));
  const StyledScreen screen = session->Capture();
  // The colour bars fill the top quarter: cells of one colour, every colour there.
  std::set<int> colours;
  for (int column = 0; column < 80; ++column) {
    const CellLook look = screen.At(2, column).look;
    if (look.background >= 0 && look.foreground == look.background) colours.insert(look.background);
  }
  EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Below them lines on black: glyphs that are not blanks.
  int glyphs = 0;
  for (int row = 6; row < 24; ++row) {
    for (int column = 0; column < 80; ++column) glyphs += screen.At(row, column).glyph != " ";
  }
  EXPECT_GT(glyphs, 100);

  session->SendBytes(MouseReport(kMotion, 10, 10));
  const struct {
    std::string report;
    const char* logged;
  } moves[] = {{MouseReport(kMotion, 11, 10), "mouse 1 8 0"},
               {MouseReport(kMotion, 11, 12), "mouse 1 0 40"}};
  for (const auto& move : moves) {
    const std::size_t seen = session->Log().size();
    session->SendBytes(move.report);
    EXPECT_EQ(session->NextLogLine(seen), move.logged);
  }

  // A larger terminal: the picture again over all of it, the hint on its new last row.
  session->Resize(100, 30);
  EXPECT_TRUE(
      WaitFor([&] { return session->Capture().RowText(29).starts_with(kTmuxSymbolsHint); }));

  // Back to the text screen in the larger terminal: nothing of the picture stays beside
  // or below the 80 x 25 screen.
  ASSERT_EQ(session->Press("x"), "120");
  ASSERT_TRUE(WaitFor([&] { return session->Capture().RowText(1) == "║☺►◄║"; }));
  const StyledScreen larger = session->Capture();
  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 100; ++column) {
      if (row < 25 && column < 80) continue;
      ASSERT_EQ(larger.At(row, column).glyph, " ") << "at " << row << "," << column;
    }
  }
  EXPECT_EQ(larger.At(24, 79).glyph, "*");

  session->Resize(80, 25);
  ASSERT_TRUE(WaitFor([&] { return session->Capture().RowText(1) == "║☺►◄║"; }));
  const StyledScreen text = session->Capture();
  EXPECT_FALSE(text.Contains(kTmuxSymbolsHint));
  EXPECT_TRUE(text.Contains("Terminal test pattern"));
  EXPECT_EQ(text.At(24, 79).glyph, "*");
}

// Stopped (SIGTSTP) under a shell with job control and continued with fg: the terminal is
// the shell's while the harness is stopped, and every mode comes back after.
TEST_F(TerminalFrontendInTmux, AStopGivesTheTerminalBackAndFgTakesItAgainWhole) {
  constexpr int kMotion = 35;
  constexpr const char* kModesTaken = "1 1 1 1 1 1";
  HarnessSession session(*server, "stop", {}, "bash --norc --noprofile -i");
  // The harness's command line, typed to the shell as one word for tmux.
  std::string typed = "'";
  typed.append(TERMINAL_HARNESS).append(" ").append((server->Folder() / "stop.log").string());
  session.SendKeys(typed.append("' Enter"));
  ASSERT_TRUE(session.WaitUntilReady());
  ASSERT_TRUE(WaitFor([&] { return session.Format(kModesFormat) == kModesTaken; }));

  kill(session.Pid(), SIGTSTP);
  EXPECT_TRUE(WaitFor([&] { return session.Format(kModesFormat) == kModesAsFound; }))
      << session.Format(kModesFormat);
  EXPECT_TRUE(WaitFor([&] { return session.Capture().Contains("Stopped"); }));

  session.SendKeys("fg Enter");
  EXPECT_TRUE(WaitFor([&] { return session.Format(kModesFormat) == kModesTaken; }))
      << session.Format(kModesFormat);
  EXPECT_TRUE(WaitFor([&] { return session.Capture().RowText(1) == "║☺►◄║"; }));
  EXPECT_EQ(session.Capture().At(24, 79).glyph, "*");
  EXPECT_EQ(session.Press("Down"), "0 80");
  // Motion without a button is reported again.
  session.SendBytes(MouseReport(kMotion, 10, 10));
  const std::size_t seen = session.Log().size();
  session.SendBytes(MouseReport(kMotion, 11, 10));
  EXPECT_EQ(session.NextLogLine(seen), "mouse 1 8 0");
  EXPECT_EQ(session.Press("q"), "113");
}

// Here the interrupt arrives while a picture is shown, so ending must undo graphics mode as well
// as the text screen's modes.
TEST_F(TerminalFrontendInTmux, CtrlCInGraphicsModeGivesTheTerminalBack) {
  const auto session = Session("graphics-ctrl-c");
  ASSERT_EQ(session->Press("g"), "103");
  ASSERT_TRUE(WaitFor([&] { return session->Capture().Contains(kTmuxSymbolsHint); }));
  session->SendKeys("C-c");
  ASSERT_TRUE(session->WaitForExit());
  EXPECT_EQ(session->ExitStatus(), 0);
  EXPECT_EQ(session->Log().back(), "quit");
  EXPECT_EQ(session->ModesAfter(), session->ModesBefore());
  EXPECT_EQ(session->Format(kModesFormat), kModesAsFound);
}

TEST_F(TerminalFrontendInTmux, RefusesAnUnknownTerminalType) {
  const HarnessSession session(*server, "unknown", {.term = "no-such-terminal"});
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 1);
  const std::vector<std::string> log = session.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "error cannot set up the terminal of type \"no-such-terminal\"");
  // What was taken before curses failed (signals, crash handlers, locale) is given back.
  EXPECT_EQ(log[1], "process as found");
  EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
}

// Needs no tmux and so runs without the fixture. Both standard streams are redirected, so the
// reason for refusing can be read only from the log file.
TEST(TerminalFrontendStart, RefusesWhenNotATerminal) {
  const std::string log = ::testing::TempDir() + "terminal-harness-refused.log";
  const std::string command =
      std::string(TERMINAL_HARNESS) + " " + log + " < /dev/null > /dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, and WEXITSTATUS has a meaning only when the process ended
  // normally, so that is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "error standard input and output are not a terminal");
}

}  // namespace
}  // namespace solunex::platform::terminal::testing
