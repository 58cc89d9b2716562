// The window frontend on SDL's dummy video driver: events pushed into SDL's queue reach
// the program as PC keys and mouse events, and the window's pixels are read back from
// its renderer.
#include "platform/window/window_frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "platform/graphics/framebuffer.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "platform/window/tone.h"
#include "screen_reading.h"
#include "shell/shell.h"
#include "support/program_state.h"
#include "support/scratch_directory.h"
#include "ui/input.h"
#include "ui/menu.h"

namespace solunex::platform::window {
namespace {

using testing::ReadTextRow;
using testing::Shot;

constexpr int kYellow = 14;
constexpr int kBrown = 6;
constexpr int kRed = 4;
constexpr int kBlack = 0;
constexpr int kLightGrey = 7;

class WindowFrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    solunex::testing::ResetProgramState();
    std::string error;
    ASSERT_TRUE(frontend_.Start(error)) << error;
    SetFrontend(&frontend_);
  }
  void TearDown() override {
    SetFrontend(nullptr);
    frontend_.Stop();
    solunex::testing::ResetProgramState();
  }

  SDL_Window* Window() const { return SDL_GetWindowFromID(frontend_.WindowId()); }

  // Gives the window this size and lets the frontend see the change.
  void Resize(int width, int height) {
    SDL_SetWindowSize(Window(), width, height);
    frontend_.PollInput(false);
  }

  void Push(SDL_Event event) const { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void PushKeyDown(SDL_Scancode scancode, std::uint16_t modifiers = KMOD_NONE) const {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = frontend_.WindowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    Push(event);
  }
  void PushText(const char* utf8) const {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = frontend_.WindowId();
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    Push(event);
  }
  void PushMotion(int right, int down) const {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = frontend_.WindowId();
    event.motion.xrel = right;
    event.motion.yrel = down;
    Push(event);
  }
  void PushButtonUp(std::uint8_t button) const {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.windowID = frontend_.WindowId();
    event.button.button = button;
    event.button.state = SDL_RELEASED;
    Push(event);
  }
  void PushWindowEvent(SDL_WindowEventID what) const {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = frontend_.WindowId();
    event.window.event = what;
    Push(event);
  }

  // Every key byte delivered so far.
  static std::vector<int> KeyBytes() {
    std::vector<int> bytes;
    while (KeyWaiting()) bytes.push_back(ReadKeyByte());
    return bytes;
  }

  Shot ReadBack() const {
    SDL_Renderer* renderer = SDL_GetRenderer(Window());
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, bytes.data(), width * 3), 0)
        << SDL_GetError();
    return testing::ShotFromRgb(width, height, bytes);
  }

  WindowFrontend frontend_;
};

TEST_F(WindowFrontendTest, KeysReachTheProgramAsPcCodes) {
  struct Case {
    const char* what;
    std::function<void()> push;
    std::vector<int> bytes;
  };
  const Case cases[] = {
      {"Up", [&] { PushKeyDown(SDL_SCANCODE_UP); }, {0, scan::kUp}},
      {"Down", [&] { PushKeyDown(SDL_SCANCODE_DOWN); }, {0, scan::kDown}},
      {"Ctrl+Left", [&] { PushKeyDown(SDL_SCANCODE_LEFT, KMOD_LCTRL); }, {0, scan::kCtrlLeft}},
      {"Alt+X, its text dropped",
       [&] {
         PushKeyDown(SDL_SCANCODE_X, KMOD_LALT);
         PushText("x");
       },
       {0, scan::kAltX}},
      {"Enter", [&] { PushKeyDown(SDL_SCANCODE_RETURN); }, {key::kEnter}},
      {"Esc", [&] { PushKeyDown(SDL_SCANCODE_ESCAPE); }, {key::kEscape}},
      {"F10", [&] { PushKeyDown(SDL_SCANCODE_F10); }, {0, scan::kF10}},
      {"typed a and e-acute",
       [&] {
         PushKeyDown(SDL_SCANCODE_A);
         PushText("a");
         PushText("\xC3\xA9");
       },
       {'a', 130}},
      {"a key after Alt+X types again",
       [&] {
         PushKeyDown(SDL_SCANCODE_X, KMOD_LALT);
         PushKeyDown(SDL_SCANCODE_B, KMOD_LSHIFT);
         PushText("B");
       },
       {0, scan::kAltX, 'B'}},
  };
  for (const Case& c : cases) {
    c.push();
    EXPECT_EQ(KeyBytes(), c.bytes) << c.what;
  }
}

TEST_F(WindowFrontendTest, CtrlCIsAUserBreak) {
  SetBreakHandlerInstalled(true);
  PushKeyDown(SDL_SCANCODE_C, KMOD_LCTRL);
  frontend_.PollInput(false);
  EXPECT_TRUE(TakeUserBreak());
  SetBreakHandlerInstalled(false);
  // Outside the chart it ends the program as Quit does.
  PushKeyDown(SDL_SCANCODE_C, KMOD_LCTRL);
  EXPECT_THROW(frontend_.PollInput(false), QuitRequest);
}

TEST_F(WindowFrontendTest, MotionOfMoreThanACellMovesTheMenuOneItem) {
  Resize(1280, 960);  // scale 2: a text cell is 16 x 32 window pixels
  ui::MouseInit(mouse_event::kMoved | mouse_event::kLeftReleased | mouse_event::kRightReleased);
  const char* items[] = {"One", "Two", "Three"};
  const int menu = ui::MenuCreate(2, 10, "", 3, items, 1);
  ASSERT_GE(menu, 0);
  struct Case {
    int right, down;
    int chosen;  // starting from item 1
  };
  const Case cases[] = {
      {0, 16, 1},   // half a cell: no arrow
      {0, 33, 2},   // a little more than a cell: one down
      {0, -33, 0},  // and up
      {0, 23, 1},   // 5 rows of the mouse plane are 30 mickeys: not more than 30
  };
  for (const Case& c : cases) {
    PushMotion(c.right, c.down);
    PushKeyDown(SDL_SCANCODE_RETURN);
    EXPECT_EQ(ui::MenuRun(menu, 1), c.chosen) << c.down;
  }
  // The buttons: left chooses, right backs out.
  PushMotion(0, 40);
  PushButtonUp(SDL_BUTTON_LEFT);
  EXPECT_EQ(ui::MenuRun(menu, 0), 1);
  PushButtonUp(SDL_BUTTON_RIGHT);
  EXPECT_EQ(ui::MenuRun(menu, 0), ui::kMenuEscape);
}

TEST_F(WindowFrontendTest, MotionInMousePlanePixels) {
  Resize(1280, 960);
  MouseReset();
  MouseSetRatio(8, 8);  // mickeys = pixels
  int right = 0;
  int down = 0;
  // Text mode: the plane is 640 x 200, so half the picture's rows.
  PushMotion(21, 21);
  frontend_.PollInput(false);
  MouseMotion(right, down);
  EXPECT_EQ(right, 10);
  EXPECT_EQ(down, 5);
  // Graphics mode: picture pixels both ways; what was left over is forgotten.
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  framebuffer.height = 480;
  ASSERT_TRUE(frontend_.EnterGraphics());
  PushMotion(-14, 7);
  frontend_.PollInput(false);
  MouseMotion(right, down);
  EXPECT_EQ(right, -7);
  EXPECT_EQ(down, 3);
  frontend_.LeaveGraphics();
}

// Passes everything on to the window frontend, and once the program first waits for
// input (the screen is then complete and shown) calls the hook.
class FirstWaitWatcher final : public Frontend {
 public:
  FirstWaitWatcher(WindowFrontend& window, std::function<void()> atFirstWait)
      : window_(window), atFirstWait_(std::move(atFirstWait)) {}
  void PollInput(bool wait) override {
    if (wait && atFirstWait_) {
      window_.Present();
      std::exchange(atFirstWait_, nullptr)();
    }
    window_.PollInput(wait);
  }
  void Present() override { window_.Present(); }
  bool EnterGraphics() override { return window_.EnterGraphics(); }
  void LeaveGraphics() override { window_.LeaveGraphics(); }
  void Beep() override { window_.Beep(); }
  void Pause(int milliseconds) override { window_.Pause(milliseconds); }

 private:
  WindowFrontend& window_;
  std::function<void()> atFirstWait_;
};

TEST_F(WindowFrontendTest, TheMainMenuInItsColoursAtItsPlaces) {
  std::optional<solunex::testing::ScratchDirectory> scratch(std::in_place);
  Resize(1400, 1000);  // scale 2 with the picture at 60, 100
  PushKeyDown(SDL_SCANCODE_DOWN);
  // The program waits for a key once it has taken Down: then the window is read, and
  // closed.
  Shot shot;
  FirstWaitWatcher watcher(frontend_, [&] {
    shot = ReadBack();
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  });
  SetFrontend(&watcher);
  const shell::ShellOutcome outcome = shell::RunShell();
  SetFrontend(&frontend_);
  // Closed as Quit ends: the profile written.
  EXPECT_EQ(outcome.exitStatus, 0);
  std::ifstream profile(scratch->ConfigProfile());
  std::string line;
  std::getline(profile, line);
  EXPECT_EQ(line.substr(0, 5), "A A A");
  profile.close();
  scratch.reset();

  // Item D highlighted after Down.
  ASSERT_EQ(shot.width, 1400);
  ASSERT_EQ(shot.height, 1000);
  const Placement placement{2, 60, 100, 1280, 800};
  EXPECT_NE(ReadTextRow(shot, placement, 7, kYellow, kBrown).find(" Solunex Predictions "),
            std::string::npos)
      << ReadTextRow(shot, placement, 7, kYellow, kBrown);
  const std::string highlighted = ReadTextRow(shot, placement, 11, kYellow, kRed);
  EXPECT_NE(highlighted.find("D. Search DataBase for a Specific name"), std::string::npos)
      << highlighted;
  const std::string plain = ReadTextRow(shot, placement, 10, kBlack, kLightGrey);
  EXPECT_NE(plain.find("C. Graphically display the predictions"), std::string::npos) << plain;
  // The bands around the picture are black.
  EXPECT_EQ(shot.At(59, 500), (graphics::Rgb{0, 0, 0}));
  EXPECT_EQ(shot.At(700, 99), (graphics::Rgb{0, 0, 0}));
  EXPECT_EQ(shot.At(700, 900), (graphics::Rgb{0, 0, 0}));
  EXPECT_EQ(shot.At(60, 100), graphics::kPcPalette[1]);  // the desktop above its frame
}

TEST_F(WindowFrontendTest, TheGraphicsScreenIsTheFramebuffer) {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  for (const int height : {350, 480, 200}) {
    framebuffer.height = height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < framebuffer.width; ++x)
        framebuffer.pixels[y * graphics::kFramebufferWidth + x] =
            static_cast<std::uint8_t>((x / 3 + y * 5 + x * y) % 16);
    ASSERT_TRUE(frontend_.EnterGraphics());
    frontend_.Present();
    const Placement placement = PlacePicture(640, 480, 640, height);
    EXPECT_TRUE(
        testing::ShowsPicture(ReadBack(), placement, testing::ShotOfFramebuffer(framebuffer)))
        << height;

    // A change shows once presented.
    for (int y = 10; y <= 20; ++y)
      for (int x = 600; x <= 639; ++x) framebuffer.pixels[y * graphics::kFramebufferWidth + x] = 9;
    framebuffer.MarkChanged({600, 10, 639, 20});
    frontend_.Present();
    EXPECT_TRUE(framebuffer.changed.Empty());
    EXPECT_TRUE(
        testing::ShowsPicture(ReadBack(), placement, testing::ShotOfFramebuffer(framebuffer)))
        << height;
    frontend_.LeaveGraphics();
  }
  // The text screen comes back whole (the cursor is in cell 0, 0).
  WriteCell(0, 1, {'Q', 0x1E});
  frontend_.Present();
  EXPECT_EQ(ReadTextRow(ReadBack(), PlacePicture(640, 480, 640, 400), 0, kYellow, 1)[1], 'Q');
}

TEST_F(WindowFrontendTest, ClosingTheWindowEndsTheProgram) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_THROW(frontend_.PollInput(true), QuitRequest);
  // And keeps ending it, however often the program asks.
  EXPECT_THROW(frontend_.PollInput(false), QuitRequest);
  EXPECT_THROW(ReadKeyByte(), QuitRequest);
}

TEST_F(WindowFrontendTest, QuitEventEndsTheProgramToo) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_THROW(frontend_.PollInput(true), QuitRequest);
}

TEST_F(WindowFrontendTest, KeysTypedDuringAPauseWaitForTheNextPoll) {
  PushKeyDown(SDL_SCANCODE_ESCAPE);
  frontend_.Pause(30);
  EXPECT_FALSE(InputPending());
  EXPECT_EQ(KeyBytes(), std::vector<int>{key::kEscape});
  // A close cuts a pause short and ends the program at the next poll.
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  const auto start = std::chrono::steady_clock::now();
  frontend_.Pause(20000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_THROW(frontend_.PollInput(false), QuitRequest);
}

// SDL's disk driver writes what the device plays to a file, quickly with a short delay
// between buffers: the tone must be there, sample for sample, and silence after it.
TEST_F(WindowFrontendTest, TheWarningIsOneShortToneThenSilence) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("solunex-tone-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  frontend_.Beep();
  const std::vector<std::int16_t> tone = ToneSamples();
  // Room for the tone after the buffers played before it came, and a good stretch after.
  const std::uintmax_t wanted = (tone.size() + 3 * kToneSampleRate / 10) * sizeof(std::int16_t);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::error_code ignored;
  while (std::filesystem::file_size(file, ignored) < wanted &&
         std::chrono::steady_clock::now() < end)
    SDL_Delay(5);
  frontend_.Stop();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");

  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> played(std::filesystem::file_size(file, ignored) /
                                   sizeof(std::int16_t));
  in.read(reinterpret_cast<char*>(played.data()),
          static_cast<std::streamsize>(played.size() * sizeof(std::int16_t)));
  std::filesystem::remove(file, ignored);
  ASSERT_GE(played.size() * sizeof(std::int16_t), wanted);
  // The tone's first sample is 0: it starts one before the first sound.
  const auto firstSound =
      std::find_if(played.begin(), played.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_NE(firstSound, played.end()) << "no tone played";
  const auto start = firstSound - 1;
  ASSERT_GE(played.end() - start, static_cast<std::ptrdiff_t>(tone.size()));
  EXPECT_TRUE(std::equal(tone.begin(), tone.end(), start));
  EXPECT_TRUE(std::all_of(start + static_cast<std::ptrdiff_t>(tone.size()), played.end(),
                          [](std::int16_t v) { return v == 0; }))
      << "the tone was left on";
}

TEST_F(WindowFrontendTest, NoToneWithoutAnAudioDevice) {
  frontend_.Stop();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  ASSERT_TRUE(frontend_.Start(error)) << error;
  frontend_.Beep();
  frontend_.Beep();
  // The program goes on as before.
  PushKeyDown(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(KeyBytes(), std::vector<int>{key::kEscape});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(WindowFrontendStart, NamesTheMissingDisplay) {
  const char* variables[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* variable : variables) {
    if (const char* value = std::getenv(variable)) saved.emplace_back(variable, value);
    unsetenv(variable);
  }
  WindowFrontend frontend;
  std::string error;
  EXPECT_FALSE(frontend.Start(error));
  EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
  EXPECT_NE(error.find("WAYLAND_DISPLAY"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  for (const auto& [variable, value] : saved) setenv(variable.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace solunex::platform::window
