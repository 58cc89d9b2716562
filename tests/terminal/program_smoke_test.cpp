// The whole program in a real terminal: tmux runs it, keys are typed, the screen is read
// with its colours, and every way out leaves the terminal as it was found.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tmux_session.h"

namespace solunex::platform::terminal::testing {
namespace {

constexpr int kYellow = 11;
constexpr int kRed = 1;

class ProgramInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxServer::Available()) GTEST_SKIP() << "tmux is not installed";
    server_ = std::make_unique<TmuxServer>();
  }

  // Starts the program and waits for its main menu.
  std::unique_ptr<HarnessSession> Start(const std::string& name) {
    auto session = std::make_unique<HarnessSession>(
        *server_, name, SessionOptions{}, std::string(SOLUNEX_PROGRAM) + " --now 1994-06-20T09:00");
    EXPECT_TRUE(WaitFor([&] { return session->Capture().Contains("╣ Solunex Predictions ╠"); }))
        << name << ": no main menu";
    return session;
  }

  static void ExpectTerminalGivenBack(const HarnessSession& session) {
    ASSERT_TRUE(session.WaitForExit());
    EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
    EXPECT_EQ(session.Format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0");
  }

  std::unique_ptr<TmuxServer> server_;
};

TEST_F(ProgramInTmux, ShowsTheMainMenuAndEscGivesTheShellBack) {
  const auto session = Start("menu");
  const StyledScreen screen = session->Capture();
  const char* items[] = {"A. Pick a location for predictions", "B. Set the date for the predictions",
                         "C. Graphically display the predictions",
                         "D. Search DataBase for a Specific name",
                         "E. Add or Remove a Special selection", "F. Assign a printer and output port",
                         "G. Read information about this program",
                         "H. ♦ Quit/Exit/End/Abort/Stop/Escape ♦"};
  for (int i = 0; i < 8; ++i)
    EXPECT_NE(screen.RowText(8 + i).find(items[i]), std::string::npos) << items[i];
  // Item C highlighted yellow on red, the others black on grey.
  EXPECT_EQ(screen.At(10, 20).look.foreground, kYellow);
  EXPECT_EQ(screen.At(10, 20).look.background, kRed);
  EXPECT_EQ(screen.At(9, 20).look.background, 7);
  EXPECT_TRUE(screen.Contains("Predictions for Aqua Vista on June 20, 1994"));

  session->SendKeys("Down");
  EXPECT_TRUE(WaitFor([&] { return session->Capture().At(11, 20).look.background == kRed; }));
  session->SendKeys("Escape");
  ExpectTerminalGivenBack(*session);
  EXPECT_EQ(session->ExitStatus(), 0);
  EXPECT_TRUE(std::filesystem::exists(server_->ConfigProfile()));
}

TEST_F(ProgramInTmux, TheChartShowsAndItsKeysAndCtrlCLeaveItForTheMenu) {
  const auto session = Start("chart");
  const auto inChart = [&] { return session->Capture().Contains("shows the chart in full"); };
  const auto inMenu = [&] { return session->Capture().Contains("╣ Solunex Predictions ╠"); };
  // Item C: tmux without passthrough shows the chart as symbols, with the hint.
  session->SendKeys("C");
  ASSERT_TRUE(WaitFor(inChart)) << "no chart";
  EXPECT_FALSE(session->Capture().Contains("Pick a location"));
  session->SendKeys("Left");
  session->SendKeys("Left");
  session->SendKeys("C-Left");
  EXPECT_TRUE(WaitFor(inChart));
  // Esc leaves the chart: the main menu is back, whole.
  session->SendKeys("Escape");
  ASSERT_TRUE(WaitFor(inMenu)) << "no menu after Esc";
  EXPECT_TRUE(session->Capture().Contains("Predictions for Aqua Vista on June 20, 1994"));
  // Ctrl+C in the chart is a user break: the menu again, and the program goes on.
  session->SendKeys("C");
  ASSERT_TRUE(WaitFor(inChart)) << "no chart the second time";
  session->SendKeys("C-c");
  ASSERT_TRUE(WaitFor(inMenu)) << "no menu after Ctrl+C";
  session->SendKeys("H");
  ExpectTerminalGivenBack(*session);
  EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ProgramInTmux, EveryWayOutRestoresTheTerminal) {
  struct Way {
    const char* name;
    const char* keys;  // typed, or empty to send a signal
    int signal;
  };
  const Way ways[] = {{"quit", "H", 0},         {"ctrlc", "C-c", 0},       {"term", "", SIGTERM},
                      {"hup", "", SIGHUP},       {"int", "", SIGINT},       {"quit-signal", "", SIGQUIT},
                      {"usr1", "", SIGUSR1},     {"pipe", "", SIGPIPE},     {"segv", "", SIGSEGV}};
  for (const Way& way : ways) {
    const auto session = Start(way.name);
    if (way.signal == 0) {
      session->SendKeys(way.keys);
    } else {
      const std::string pid = session->Format("#{pane_pid}");
      // The pane's shell runs the program as its child.
      std::system(("pkill -" + std::to_string(way.signal) + " -P " + pid).c_str());
    }
    ExpectTerminalGivenBack(*session);
    if (way.signal != SIGSEGV) {
      // A signal's end tells the signal: 128 + its number.
      EXPECT_EQ(session->ExitStatus(), way.signal == 0 ? 0 : 128 + way.signal) << way.name;
      // Ended as Quit does: the profile is written.
      std::ifstream profile(server_->ConfigProfile());
      std::string line;
      std::getline(profile, line);
      EXPECT_EQ(line.substr(0, 14), "A A A  46 LPT1") << way.name;
    }
  }
}

}  // namespace
}  // namespace solunex::platform::terminal::testing
