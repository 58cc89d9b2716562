#include "platform/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/end_signals.h"
#include "platform/graphics/framebuffer.h"
#include "platform/input.h"
#include "platform/video.h"
#include "platform/window/display_watch.h"
#include "platform/window/key_translation.h"
#include "platform/window/tone.h"

namespace solunex::platform::window {
namespace {

// The PC's text screen runs at 70 frames a second; the cursor changes every 8 frames
// and blinking text every 16.
constexpr int kFramesPerSecond = 70;
constexpr int kCursorBlinkFrames = 8;
// Must stay a multiple of kCursorBlinkFrames: MillisecondsToNextBlink wakes only on multiples of
// that.
constexpr int kTextBlinkFrames = 16;
// Longest wait without a look at the screen, when nothing blinks.
constexpr int kLongestWaitMilliseconds = 1000;
// A poll that does not wait (the chart asks between steps of its work) shows the
// screen at most this often, so that drawing is seen without slowing the work down.
constexpr std::uint64_t kNoWaitPresentMilliseconds = 20;
// Upper bound on one sleep in Pause, so a close or resize is noticed within about this time.
constexpr int kPauseStepMilliseconds = 10;
// The text-mode mouse plane is 640 x 200: 8 of its rows to a text row.
constexpr int kMouseRowsPerTextRow = 8;
constexpr const char* kTitle = "Solunex";

// The frame number comes from the clock and is not counted, so late or skipped refreshes do not
// shift the blink. It rounds down: 114 ms is frame 7, 115 ms is frame 8.
std::uint64_t FrameNow() {
  return SDL_GetTicks64() * kFramesPerSecond / 1000;
}

// On for the first half of each period: with 8 frames per half, frames 0 to 7 are on, 8 to 15 off,
// 16 on again.
bool PhaseOn(std::uint64_t frame, int framesPerHalf) {
  return (frame / static_cast<std::uint64_t>(framesPerHalf)) % 2 == 0;
}

// A variable set to the empty string counts as not set.
bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

std::string ValueOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

// SDL's drivers for the displays the environment names, X11 first as SDL prefers.
std::string DesktopVideoDrivers() {
  // With both displays named the result is "x11,wayland", a list SDL tries in order; with neither
  // it is empty, which Start reports as an error.
  std::string drivers;
  if (Named("DISPLAY")) drivers = "x11";
  if (Named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

bool IsKeyEvent(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT;
}

// A request to end the program: the window closed, or SDL's quit.
bool IsEndEvent(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Returns 0 for a button the PC mouse events do not cover; Handle then drops the release.
int ReleaseMask(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return mouse_event::kLeftReleased;
    case SDL_BUTTON_RIGHT:
      return mouse_event::kRightReleased;
    case SDL_BUTTON_MIDDLE:
      return mouse_event::kMiddleReleased;
    default:
      return 0;
  }
}

}  // namespace

WindowFrontend::~WindowFrontend() {
  Stop();
}

bool WindowFrontend::Start(std::string& error) {
  if (running_) return true;
  // Only the desktop's own drivers: left to itself SDL would fall back to drawing
  // off screen, a window nobody sees. A driver named in SDL_VIDEODRIVER is the user's
  // choice and left to SDL.
  if (!Named("SDL_VIDEODRIVER")) {
    const std::string drivers = DesktopVideoDrivers();
    if (drivers.empty()) {
      error = "--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // SDL's own drawing into the window: the picture is small, needs no graphics driver,
  // and reads back exactly as shown. (Environment variables of the same names win.)
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Signals are ours (platform/end_signals.h): SDL would turn only SIGINT and SIGTERM
  // into a close, and leave SIGHUP and the others to end the process unsaved.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = "--window cannot open a window (DISPLAY=" + ValueOf("DISPLAY") +
            ", WAYLAND_DISPLAY=" + ValueOf("WAYLAND_DISPLAY") + "): " + SDL_GetError();
    SDL_Quit();
    return false;
  }
  SDL_Rect usable{0, 0, kPictureWidth, kPictureRows};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = StartScale(usable.w, usable.h, kPictureWidth, kPictureRows);
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPictureWidth * scale, kPictureRows * scale, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kPictureWidth, kPictureRows);
  }
  if (texture_ == nullptr) {
    error = std::string("--window cannot set up the window: ") + SDL_GetError();
    Release();
    return false;
  }
  WatchDisplay(window_);
  InstallEndSignalHandlers();
  SDL_SetWindowMinimumSize(window_, kPictureWidth, kPictureRows);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  SetMousePresent(true);

  picture_.assign(static_cast<std::size_t>(kPictureWidth) * kPictureRows, PcPixel(0));
  inGraphics_ = false;
  pictureStale_ = outputStale_ = true;
  paintedHeight_ = 0;
  closed_ = false;
  hideText_ = false;
  pointerEntering_ = false;
  motionCarry_ = {};
  running_ = true;
  Refresh();
  return true;
}

void WindowFrontend::Stop() {
  if (!running_) return;
  running_ = false;
  SetMousePresent(false);
  StopTone();
  RestoreEndSignalHandlers();
  StopWatchingDisplay();
  // A lost display or window is left alone: SDL's teardown would wait for answers that
  // never come. The process ends next.
  if (NotedDisplayLoss() == DisplayLoss::kNone) Release();
}

void WindowFrontend::Release() {
  // Destroyed in reverse order of creation, since the texture belongs to the renderer and the
  // renderer to the window.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

std::uint32_t WindowFrontend::WindowId() const {
  return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

void WindowFrontend::PollInput(bool wait) {
  if (!running_) {
    if (wait) throw QuitRequest{};
    return;
  }
  EndWhenAsked();
  if (closed_) throw QuitRequest{};
  if (!wait) {
    if (SDL_GetTicks64() - presentedAt_ >= kNoWaitPresentMilliseconds) Refresh();
    DeliverEvents();
    return;
  }
  for (;;) {
    Refresh();
    if (DeliverEvents()) return;
    SDL_WaitEventTimeout(nullptr, MillisecondsToNextBlink());
    EndWhenAsked();
  }
}

bool WindowFrontend::EndAsked() const {
  return EndSignal() != 0 || NotedDisplayLoss() != DisplayLoss::kNone;
}

void WindowFrontend::EndWhenAsked() const {
  if (const int signal = EndSignal(); signal != 0) throw QuitRequest{signal};
  if (NotedDisplayLoss() != DisplayLoss::kNone) throw QuitRequest{0, DisplayLossMessage()};
}

void WindowFrontend::Present() {
  Refresh();
}

bool WindowFrontend::EnterGraphics() {
  if (!running_) return false;
  inGraphics_ = true;
  pictureStale_ = true;
  motionCarry_ = {};
  Refresh();
  return true;
}

void WindowFrontend::LeaveGraphics() {
  inGraphics_ = false;
  pictureStale_ = true;
  motionCarry_ = {};
  Refresh();
}

void WindowFrontend::Beep() {
  if (running_) SoundTone();
}

void WindowFrontend::Pause(int milliseconds) {
  if (!running_) return;
  const std::uint64_t end =
      SDL_GetTicks64() + static_cast<std::uint64_t>(std::max(0, milliseconds));
  for (;;) {
    Refresh();
    // Only the window's own events: the rest stay queued for the next poll.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1) Close();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
      HandleWindowEvent(event);
    const std::uint64_t now = SDL_GetTicks64();
    if (closed_ || EndAsked() || now >= end) return;
    SDL_Delay(static_cast<Uint32>(std::min(
        {static_cast<int>(end - now), MillisecondsToNextBlink(), kPauseStepMilliseconds})));
  }
}

void WindowFrontend::Refresh() {
  if (!running_ || closed_ || EndAsked()) return;
  const bool changed = inGraphics_ ? UpdateGraphicsPicture() : UpdateTextPicture();
  if (!changed && !outputStale_) return;
  outputStale_ = false;
  const Placement placement = CurrentPlacement();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const SDL_Rect source{0, 0, kPictureWidth, PictureHeight()};
  const SDL_Rect target{placement.left, placement.top, placement.width, placement.height};
  SDL_RenderCopy(renderer_, texture_, &source, &target);
  SDL_RenderPresent(renderer_);
  presentedAt_ = SDL_GetTicks64();
}

bool WindowFrontend::UpdateTextPicture() {
  const std::uint64_t frame = FrameNow();
  const ScreenCells& cells = Screen();
  // Held at true when no cell blinks, so that a phase change alone does not cause a repaint.
  const bool blinkOn = !AnyCellBlinks(cells) || PhaseOn(frame, kTextBlinkFrames);
  const TextCursor cursor = CursorOfVideoMemory(PhaseOn(frame, kCursorBlinkFrames));
  // Skips the repaint only if everything that shapes the picture is as last painted: video memory
  // by its generation number, blink phase, cursor, and the height, which differs after a graphics
  // picture of another size.
  if (!pictureStale_ && paintedHeight_ == kTextPictureHeight &&
      paintedGeneration_ == VideoGeneration() && paintedBlinkOn_ == blinkOn &&
      paintedCursor_ == cursor) {
    return false;
  }
  PaintTextScreen(cells, cursor, blinkOn, picture_);
  const SDL_Rect rect{0, 0, kPictureWidth, kTextPictureHeight};
  SDL_UpdateTexture(texture_, &rect, picture_.data(), kPictureWidth * sizeof picture_[0]);
  pictureStale_ = false;
  paintedHeight_ = kTextPictureHeight;
  paintedGeneration_ = VideoGeneration();
  paintedBlinkOn_ = blinkOn;
  paintedCursor_ = cursor;
  return true;
}

bool WindowFrontend::UpdateGraphicsPicture() {
  graphics::Framebuffer& framebuffer = graphics::TheFramebuffer();
  graphics::PixelRect rect = framebuffer.changed;
  if (pictureStale_ || paintedHeight_ != framebuffer.height)
    rect = {0, 0, framebuffer.width - 1, framebuffer.height - 1};
  // Cleared once copied to rect, so drawing done after this refresh is collected for the next one.
  framebuffer.changed = {};
  if (rect.Empty()) return false;
  PaintGraphics(framebuffer, rect, picture_);
  const SDL_Rect area{rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1};
  // Index of the area's top left pixel. In a picture 640 wide, left 8 and top 2 give 2 x 640 + 8 =
  // 1288. The pitch passed to SDL stays a whole picture row, which steps over the pixels outside
  // the area.
  const std::size_t first = static_cast<std::size_t>(rect.top) * kPictureWidth + rect.left;
  SDL_UpdateTexture(texture_, &area, &picture_[first], kPictureWidth * sizeof picture_[0]);
  pictureStale_ = false;
  paintedHeight_ = framebuffer.height;
  return true;
}

int WindowFrontend::PictureHeight() const {
  return inGraphics_ ? graphics::TheFramebuffer().height : kTextPictureHeight;
}

Placement WindowFrontend::CurrentPlacement() const {
  int width = kPictureWidth;
  int height = kPictureRows;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return PlacePicture(width, height, kPictureWidth, PictureHeight());
}

int WindowFrontend::MillisecondsToNextBlink() const {
  if (inGraphics_ || (!AnyCellBlinks(Screen()) && !CursorOfVideoMemory(true).shown))
    return kLongestWaitMilliseconds;
  // Both change only on multiples of the cursor's frames.
  const std::uint64_t next = (FrameNow() / kCursorBlinkFrames + 1) * kCursorBlinkFrames;
  // Rounded up to the first millisecond at which FrameNow gives that frame: frame 8 gives (8000 +
  // 69) / 70 = 115. Rounding down to 114 would wake the loop while FrameNow still says 7.
  const std::uint64_t at = (next * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
  const std::uint64_t now = SDL_GetTicks64();
  return at > now ? static_cast<int>(std::min<std::uint64_t>(at - now, kLongestWaitMilliseconds))
                  : 1;
}

bool WindowFrontend::DeliverEvents() {
  keysThisPoll_ = mouseThisPoll_ = buttonThisPoll_ = false;
  SDL_PumpEvents();
  EndWhenAsked();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         FitsThisPoll(event)) {
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    Handle(event);
    EndWhenAsked();
    if (closed_) throw QuitRequest{};
  }
  return keysThisPoll_ || mouseThisPoll_;
}

// Keys may join keys and motions may join motions, but a release needs a poll with nothing
// delivered before it. A queue of key, motion, release is thus read in three polls, if the motion
// amounts to a mouse unit. A close waits until the input before it has been read. Other events
// always fit, as they post nothing.
bool WindowFrontend::FitsThisPoll(const SDL_Event& event) const {
  if (IsEndEvent(event)) return !keysThisPoll_ && !mouseThisPoll_;
  if (IsKeyEvent(event)) return !mouseThisPoll_;
  if (event.type == SDL_MOUSEMOTION) return !keysThisPoll_ && !buttonThisPoll_;
  if (event.type == SDL_MOUSEBUTTONUP) return !keysThisPoll_ && !mouseThisPoll_;
  return true;
}

void WindowFrontend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Close();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_SYSWMEVENT:
      NoteSystemEvent(event);
      break;
    case SDL_KEYDOWN: {
      const PcKey key = TranslateKeyDown(event.key.keysym.scancode, event.key.keysym.mod);
      hideText_ = KeyDownHidesText(event.key.keysym.mod, key);
      if (key.kind == PcKey::Kind::kNone) break;
      keysThisPoll_ = true;
      PostKeyPress(key);
      break;
    }
    case SDL_TEXTINPUT:
      if (std::exchange(hideText_, false)) break;
      for (const std::uint8_t byte : TypedKeys(event.text.text)) {
        PostKey(byte);
        keysThisPoll_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      HandleMotion(event.motion.xrel, event.motion.yrel);
      break;
    case SDL_MOUSEBUTTONUP: {
      const int mask = ReleaseMask(event.button.button);
      if (mask == 0) break;
      PostMouseButtonRelease(mask);
      mouseThisPoll_ = buttonThisPoll_ = true;
      break;
    }
    default:
      break;
  }
}

void WindowFrontend::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Close();
      break;
    case SDL_WINDOWEVENT_ENTER:
      pointerEntering_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The carried remainder was measured at the old scale and means nothing at the new one.
      motionCarry_ = {};
      outputStale_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      outputStale_ = true;
      break;
    default:
      break;
  }
}

void WindowFrontend::HandleMotion(int pixelsRight, int pixelsDown) {
  if (std::exchange(pointerEntering_, false)) return;
  const Placement placement = CurrentPlacement();
  // In text mode two picture rows make a row of the mouse plane; in graphics mode a unit
  // is a picture pixel, so that the chart's cursor line follows the pointer.
  const int rowsPerUnit = inGraphics_ ? 1 : kCellHeight / kMouseRowsPerTextRow;
  // The remainder too small for a whole unit stays in motionCarry_, so slow movement adds up over
  // several events. Until it does, the motion is zero and nothing is posted.
  const Motion motion = ToMouseUnits(motionCarry_, pixelsRight, pixelsDown, placement.scale,
                                     placement.scale * rowsPerUnit);
  if (motion == Motion{}) return;
  PostMouseMotion(motion.horizontal, motion.vertical);
  mouseThisPoll_ = true;
}

// Hides the window at once but destroys nothing; Release does that later, when Stop runs.
void WindowFrontend::Close() {
  closed_ = true;
  if (window_ != nullptr) SDL_HideWindow(window_);
}

}  // namespace solunex::platform::window

#if defined(__SANITIZE_ADDRESS__)
// The test build checks for leaks at exit. The system's D-Bus library, which SDL opens,
// keeps memory of its own until the process ends; that is not this program's to free.
extern "C" const char* __lsan_default_suppressions() {
  // The leak checker finds this function by its name, hence the C linkage. The pattern matches
  // leaks whose call stack passes through that library.
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  // Keeps the checker from listing the suppressions it matched at exit.
  return "print_suppressions=0";
}
#endif
