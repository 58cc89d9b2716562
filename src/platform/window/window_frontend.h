// The window frontend: the program in a desktop window through SDL. It shows the text
// screen with the 8 x 16 font (640 x 400) or, in graphics mode, the framebuffer at its own
// size, scaled by the largest whole number that fits the window and centred; it turns
// keys, typed text, pointer motion and button releases into PC keys and mouse events,
// sounds the warning as a short tone, and ends the program as Quit does when the window is
// closed, on a signal that asks the program to end (platform/end_signals.h), and when the
// display's connection or the window itself is lost (display_watch.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/window/layout.h"
#include "platform/window/picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace solunex::platform::window {

class WindowFrontend final : public Frontend {
 public:
  WindowFrontend() = default;
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;
  ~WindowFrontend() override;

  // Opens the window. False, with a one-line message in error, when there is no display:
  // neither DISPLAY nor WAYLAND_DISPLAY is set (unless SDL_VIDEODRIVER names a driver), or
  // SDL cannot open one.
  bool Start(std::string& error);
  // Closes the window and gives SDL back. Does nothing when not started.
  void Stop();

  // Throws QuitRequest once the window has been closed; with the signal after a signal
  // that asks the program to end; with the message once the display's connection or the
  // window was lost. Ctrl+C is a user break. Keys typed together arrive in one
  // poll, but each mouse event in a poll of its own, after the keys before it, so that a
  // menu sees every motion and release; a close ends the program after the input that
  // came before it has been read. A poll that does not wait returns at once.
  void PollInput(bool wait) override;
  void Present() override;
  bool EnterGraphics() override;
  void LeaveGraphics() override;
  void Beep() override;
  // Waits while keeping the window drawn and following its size; keys and mouse events
  // wait for the next poll.
  void Pause(int milliseconds) override;

  // SDL's number for the window, for events sent to it.
  std::uint32_t WindowId() const;

 private:
  // Destroys the window and what draws into it, and gives SDL back.
  void Release();
  // Whether a signal asked the run to end or the display or window was lost; the throw
  // of the QuitRequest that ends the run then.
  bool EndAsked() const;
  void EndWhenAsked() const;
  // Brings the window up to date with video memory or the framebuffer.
  void Refresh();
  bool UpdateTextPicture();
  bool UpdateGraphicsPicture();
  int PictureHeight() const;
  Placement CurrentPlacement() const;
  // Milliseconds until the text screen's blink or the cursor's next changes (bounded).
  int MillisecondsToNextBlink() const;
  // Takes the events that have arrived and delivers them; true when anything reached the
  // program.
  bool DeliverEvents();
  // Whether the event may join the ones already delivered in this poll.
  bool FitsThisPoll(const SDL_Event& event) const;
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleMotion(int pixelsRight, int pixelsDown);
  void Close();

  bool running_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The picture as last put into the texture.
  std::vector<std::uint32_t> picture_;
  bool inGraphics_ = false;
  bool pictureStale_ = true;  // repaint the whole picture at the next refresh
  bool outputStale_ = true;   // draw the texture into the window at the next refresh
  std::uint64_t paintedGeneration_ = 0;
  bool paintedBlinkOn_ = true;
  TextCursor paintedCursor_;
  int paintedHeight_ = 0;
  std::uint64_t presentedAt_ = 0;  // SDL's milliseconds at the last drawing into the window
  bool closed_ = false;
  // In this poll: keys delivered, any mouse event delivered, a button release delivered.
  bool keysThisPoll_ = false;
  bool mouseThisPoll_ = false;
  bool buttonThisPoll_ = false;
  // The text SDL sends for the key that just went down is dropped.
  bool hideText_ = false;
  // The first motion after the pointer enters the window is a jump, not a movement.
  bool pointerEntering_ = true;
  MotionCarry motionCarry_;
};

}  // namespace solunex::platform::window
