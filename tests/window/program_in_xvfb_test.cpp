// The whole program with --window: on a private Xvfb display, driven by real X events
// (xdotool), seen through screenshots of the display (ImageMagick's import); and
// without a display, where it must say so and stop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/layout.h"
#include "screen_reading.h"
#include "support/command_output.h"

extern char** environ;

namespace solunex::platform::window::testing {
namespace {

namespace fs = std::filesystem;
using solunex::testing::RunCommand;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr auto kLongestWait = std::chrono::seconds(20);
constexpr auto kWaitStep = std::chrono::milliseconds(20);
constexpr int kYellow = 14;
constexpr int kBrown = 6;
constexpr int kRed = 4;
constexpr int kWhite = 15;

// The exit status of the shell's own lookup is the answer. The name goes into the command
// unquoted, so it must be a plain program name.
bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Waits (bounded) until the condition holds; false when it never did.
bool WaitFor(const std::function<bool()>& condition) {
  // The steady clock keeps the limit right if the system time is changed. The condition is tested
  // before the deadline, so it runs at least once, and a slow one (a screenshot, say) can overrun
  // the limit by its own duration.
  const auto end = std::chrono::steady_clock::now() + kLongestWait;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kWaitStep);
  }
  return true;
}

// The environment of this process with some variables set (or, for an empty value,
// removed).
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  // Entries whose name is in the changes are left out here and the non-empty ones appended below,
  // so a changed name never stands twice in the result. With DISPLAY mapped to ":5", the old
  // DISPLAY entry goes and "DISPLAY=:5" is added at the end.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (changes.count(text.substr(0, text.find('='))) == 0) entries.push_back(text);
  }
  for (const auto& [name, value] : changes)
    if (!value.empty()) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the strings themselves, so the strings must outlive them and stay
// unchanged. The closing null is what exec-style argument and environment arrays end with.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Where a program started by Process keeps its profile: the configuration folder that
// Process gives it in its folder.
const char* const kConfigProfile = "config/solunex/userpro.fil";

// A program started in a folder with its output in files there, HOME and XDG_CONFIG_HOME
// in that folder too unless the environment names them; ended and reaped when the test
// ends with it still running.
class Process {
 public:
  Process(std::vector<std::string> arguments, const fs::path& folder,
          std::map<std::string, std::string> environment) {
    environment.emplace("HOME", (folder / "home").string());
    environment.emplace("XDG_CONFIG_HOME", (folder / "config").string());
    std::vector<std::string> variables = EnvironmentWith(environment);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "stdout.txt",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "stderr.txt",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  // Asked to end first, so that Xvfb removes its socket and lock; killed if it will not.
  ~Process() {
    if (pid_ <= 0 || Ended()) return;
    kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!Ended() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(kWaitStep);
    if (Ended()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) const { kill(pid_, signal); }
  bool Ended() {
    if (status_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    return true;
  }
  // The exit status once ended normally, -1 for a signal.
  int ExitStatus() const { return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1; }

 private:
  pid_t pid_ = 0;
  std::optional<int> status_;
};

// A scratch folder, removed again.
class Folder {
 public:
  Folder() {
    // mkdtemp replaces the X's in place, which is why the pattern is a local, writable string.
    std::string pattern = (fs::temp_directory_path() / "solunex-window-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }
  // A file that does not exist reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  fs::path path_;
};

// An Xvfb server of its own; it picks a free display number and tells it. It never resets:
// by default the server resets whenever its last client leaves, and the test's short-lived
// xdotool clients would then refuse a program that connects during such a reset.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string screen =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    process_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                              "-screen", "0", screen, "-nolisten", "tcp",
                                              "-noreset"},
                     folder_.Path(), std::map<std::string, std::string>{});
    close(fds[1]);
    std::string number;
    pollfd reader{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&reader, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  const std::string& Display() const { return display_; }
  // Ends the server, as when the display goes away under its clients.
  void Stop() { process_.reset(); }

  // Runs an X client on this display and returns its standard output.
  std::string Run(const std::string& command) const {
    return RunCommand("DISPLAY=" + display_ + " " + command);
  }

  Shot Screenshot() const {
    // The rgb format has no header: 1280 x 1024 pixels of three bytes make 3,932,160 bytes. If
    // import fails and gives fewer, ShotFromRgb returns an empty shot, which matches nothing, and
    // a waiting caller tries again.
    const std::string bytes = Run("import -window root -depth 8 rgb:-");
    return ShotFromRgb(kScreenWidth, kScreenHeight,
                       std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }
  void SaveScreenshot(const std::string& name) const {
    fs::create_directories(SOLUNEX_SCREENSHOTS);
    Run("import -window root " + (fs::path(SOLUNEX_SCREENSHOTS) / name).string());
  }

 private:
  // Declared before process_, so it is destroyed after it: the server has ended before its folder
  // is removed.
  Folder folder_;
  std::optional<Process> process_;
  std::string display_;
};

// A PNG file's pixels, through ImageMagick.
Shot ReadPng(const fs::path& file) {
  const std::string size = RunCommand("identify -format '%w %h' " + file.string());
  int width = 0;
  int height = 0;
  // When identify prints no size, both stay 0 and the result is an empty shot.
  std::istringstream(size) >> width >> height;
  const std::string bytes =
      RunCommand("stream -map rgb -storage-type char " + file.string() + " -");
  return ShotFromRgb(width, height, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// The program's window on the screen: its place, from xdotool.
struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// The program's window's X id; empty when it has none.
std::string WindowId(const Xvfb& xvfb) {
  std::istringstream ids(xvfb.Run("xdotool search --name '^Solunex$'"));
  std::string id;
  ids >> id;
  return id;
}

std::optional<WindowGeometry> FindWindow(const Xvfb& xvfb) {
  const std::string id = WindowId(xvfb);
  if (id.empty()) return std::nullopt;
  std::istringstream shell(xvfb.Run("xdotool getwindowgeometry --shell " + id));
  std::map<std::string, int> values;
  for (std::string line; std::getline(shell, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos)
      values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  }
  if (values["WIDTH"] <= 0) return std::nullopt;
  return WindowGeometry{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

// The environment of the program on the display: X11 only, SDL's own drivers, no sound.
std::map<std::string, std::string> WindowEnvironment(const Xvfb& xvfb) {
  return {{"DISPLAY", xvfb.Display()}, {"WAYLAND_DISPLAY", ""},      {"SDL_VIDEODRIVER", ""},
          {"SDL_RENDER_DRIVER", ""},   {"SDL_AUDIODRIVER", "dummy"}, {"TZ", "EST5EDT"}};
}

// Waits (bounded) for the started program's window; nullopt when the program ended or no
// window came.
std::optional<WindowGeometry> WaitForWindow(const Xvfb& xvfb, Process& program) {
  std::optional<WindowGeometry> window;
  WaitFor([&] { return (window = FindWindow(xvfb)).has_value() || program.Ended(); });
  return window;
}

TEST(ProgramInAWindow, MenuAndChartDrivenByRealKeysAndMouseThenQuit) {
  if (!OnPath("Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
  ASSERT_TRUE(OnPath("xdotool") && OnPath("import"))
      << "xdotool and ImageMagick's import are needed; scripts/install-deps.sh installs them";
  const Xvfb xvfb;
  ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
  const Folder work;
  Process program({SOLUNEX_PROGRAM, "--window", "--now", "1994-06-20T09:00"}, work.Path(),
                  WindowEnvironment(xvfb));
  ASSERT_TRUE(program.Started());

  const std::optional<WindowGeometry> window = WaitForWindow(xvfb, program);
  ASSERT_TRUE(window) << "no window; the program said: " << work.Read("stderr.txt");
  // The largest whole scale of 640 x 480 that fits the screen, centred on it.
  EXPECT_EQ(window->width, 1280);
  EXPECT_EQ(window->height, 960);
  Placement placement = PlacePicture(window->width, window->height, 640, 400);
  placement.left += window->x;
  placement.top += window->y;

  auto rowText = [&](int row, int ink, int paper) {
    return ReadTextRow(xvfb.Screenshot(), placement, row, ink, paper);
  };
  auto highlighted = [&](int row, const std::string& item) {
    return rowText(row, kYellow, kRed).find(item) != std::string::npos;
  };
  ASSERT_TRUE(WaitFor([&] { return highlighted(10, "C. Graphically display the predictions"); }))
      << rowText(10, kYellow, kRed);
  EXPECT_NE(rowText(7, kYellow, kBrown).find(" Solunex Predictions "), std::string::npos);
  xvfb.SaveScreenshot("main-menu.png");

  xvfb.Run("xdotool key Down");
  EXPECT_TRUE(WaitFor([&] { return highlighted(11, "D. Search DataBase for a Specific name"); }));
  // A motion of 40 screen pixels down is 20 picture rows at scale 2, 10 rows of the
  // mouse plane: one arrow. (A pixel across first, so that the pointer is known.)
  xvfb.Run("xdotool mousemove_relative -- 1 0");
  xvfb.Run("xdotool mousemove_relative -- 0 40");
  EXPECT_TRUE(WaitFor([&] { return highlighted(12, "E. Add or Remove a Special selection"); }));
  xvfb.SaveScreenshot("main-menu-after-mouse.png");

  // The chart (item C) shows the picture a headless run of the same day draws.
  const Folder headless;
  Process reference({SOLUNEX_PROGRAM, "--headless", "--now", "1994-06-20T09:00", "--keys-text", "C",
                     "--png", "chart.png"},
                    headless.Path(), {{"TZ", "EST5EDT"}});
  ASSERT_TRUE(WaitFor([&] { return reference.Ended(); }) && reference.ExitStatus() == 0);
  const Shot chart = ReadPng(headless.Path() / "chart.png");
  ASSERT_EQ(chart.width, 640);
  ASSERT_EQ(chart.height, 480);
  xvfb.Run("xdotool key c");
  Placement chartPlacement = PlacePicture(window->width, window->height, 640, 480);
  chartPlacement.left += window->x;
  chartPlacement.top += window->y;
  const bool chartShown =
      WaitFor([&] { return ShowsPicture(xvfb.Screenshot(), chartPlacement, chart); });
  xvfb.SaveScreenshot("chart.png");
  EXPECT_TRUE(chartShown) << "the window's chart differs from the headless one";
  xvfb.Run("xdotool key Escape");
  EXPECT_TRUE(WaitFor([&] { return highlighted(8, "A. Pick a location for predictions"); }));

  xvfb.Run("xdotool key Escape");
  ASSERT_TRUE(WaitFor([&] { return program.Ended(); })) << "the program did not end";
  EXPECT_EQ(program.ExitStatus(), 0) << work.Read("stderr.txt");
  EXPECT_EQ(work.Read(kConfigProfile).substr(0, 14), "A A A  46 LPT1");
}

// A signal, the display gone or the window destroyed from outside, after the printer
// choice was changed: the profile keeps the change, and the end is told by the exit
// status (128 + the signal; 1 with one line of our own for a lost display or window).
TEST(ProgramInAWindow, SignalsAndALostDisplayOrWindowSaveTheProfile) {
  if (!OnPath("Xvfb"))
    GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
  ASSERT_TRUE(OnPath("xdotool") && OnPath("import"))
      << "xdotool and ImageMagick's import are needed; scripts/install-deps.sh installs them";
  enum class Way { kSignal, kStopServer, kKillClient, kDestroyWindow };
  struct Case {
    const char* name;
    Way way;
    int signal;
    int exitStatus;
    const char* message;  // what standard error says, or empty for nothing at all
  };
  const Case cases[] = {
      {"SIGHUP", Way::kSignal, SIGHUP, 128 + SIGHUP, ""},
      {"SIGTERM", Way::kSignal, SIGTERM, 128 + SIGTERM, ""},
      {"SIGINT", Way::kSignal, SIGINT, 128 + SIGINT, ""},
      {"SIGUSR1", Way::kSignal, SIGUSR1, 128 + SIGUSR1, ""},
      {"X server ended", Way::kStopServer, 0, 1, "solunex: the connection to the display "},
      {"xdotool windowkill", Way::kKillClient, 0, 1, "solunex: the connection to the display "},
      {"window destroyed", Way::kDestroyWindow, 0, 1,
       "solunex: the window was destroyed from outside"},
  };
  for (const Case& c : cases) {
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const Folder work;
    Process program({SOLUNEX_PROGRAM, "--window", "--now", "1994-06-20T09:00"}, work.Path(),
                    WindowEnvironment(xvfb));
    ASSERT_TRUE(program.Started());
    const std::optional<WindowGeometry> window = WaitForWindow(xvfb, program);
    ASSERT_TRUE(window) << c.name << ": no window; the program said: " << work.Read("stderr.txt");
    Placement placement = PlacePicture(window->width, window->height, 640, 400);
    placement.left += window->x;
    placement.top += window->y;
    // Item F, the second printer model (ATT 475), the second port (LPT2).
    const auto printerLineShows = [&](const std::string& text) {
      const Shot shot = xvfb.Screenshot();
      for (int row = 0; row < 25; ++row) {
        if (ReadTextRow(shot, placement, row, kWhite, kBrown).find(text) != std::string::npos)
          return true;
      }
      return false;
    };
    ASSERT_TRUE(WaitFor([&] { return printerLineShows("Epson MX-80"); })) << c.name;
    xvfb.Run("xdotool key f b b");
    ASSERT_TRUE(WaitFor([&] { return printerLineShows("ATT 475 \xAF LPT2"); })) << c.name;

    switch (c.way) {
      case Way::kSignal:
        program.Signal(c.signal);
        break;
      case Way::kStopServer:
        xvfb.Stop();
        break;
      case Way::kKillClient:
        xvfb.Run("xdotool windowkill " + WindowId(xvfb));
        break;
      case Way::kDestroyWindow:
        xvfb.Run(std::string(DESTROY_WINDOW) + " " + WindowId(xvfb));
        break;
    }
    ASSERT_TRUE(WaitFor([&] { return program.Ended(); })) << c.name << ": the program did not end";
    EXPECT_EQ(program.ExitStatus(), c.exitStatus) << c.name;
    const std::string error = work.Read("stderr.txt");
    if (c.message[0] == '\0') {
      EXPECT_EQ(error, "") << c.name;
    } else {
      EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.name << ": " << error;
      EXPECT_EQ(error.find('\n'), error.size() - 1) << c.name << ": not one line: " << error;
    }
    EXPECT_EQ(work.Read(kConfigProfile).substr(0, 14), "A A A   1 LPT2") << c.name;
  }
}

TEST(ProgramInAWindow, WithoutADisplaySaysSoAndEndsWithStatus2) {
  // A display number nobody serves.
  int unused = 900;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(unused))) ++unused;
  char display[16];
  std::snprintf(display, sizeof display, ":%d", unused);
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
  };
  const Case cases[] = {
      {"no display named", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}},
      {"a display nobody serves",
       {{"DISPLAY", display},
        {"WAYLAND_DISPLAY", ""},
        {"SDL_VIDEODRIVER", ""}}},
  };
  for (const Case& c : cases) {
    const Folder work;
    Process program({SOLUNEX_PROGRAM, "--window"}, work.Path(), c.environment);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended(); })) << c.what;
    EXPECT_EQ(program.ExitStatus(), 2) << c.what;
    const std::string message = work.Read("stderr.txt");
    EXPECT_EQ(message.rfind("solunex: ", 0), 0u) << message;
    EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
    EXPECT_NE(message.find("WAYLAND_DISPLAY"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << c.what << ": not one line: " << message;
    EXPECT_FALSE(fs::exists(work.Path() / "userpro.fil")) << c.what;
    EXPECT_FALSE(fs::exists(work.Path() / kConfigProfile)) << c.what;
  }
}

}  // namespace
}  // namespace solunex::platform::window::testing
