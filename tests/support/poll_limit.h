// A frontend that hands everything on to another, but ends the run as a quit does once
// the program has polled for input a given number of times: a test of a run that
// should end fails (Exceeded) instead of hanging when the run would not end.
#pragma once

#include "platform/frontend.h"

namespace solunex::testing {

class PollLimit final : public platform::Frontend {
 public:
  PollLimit(platform::Frontend& inner, long polls) : inner_(inner), left_(polls) {}

  void PollInput(bool wait) override {
    if (left_-- <= 0) {
      exceeded_ = true;
      throw platform::QuitRequest{};
    }
    inner_.PollInput(wait);
  }
  void Present() override { inner_.Present(); }
  bool EnterGraphics() override { return inner_.EnterGraphics(); }
  void LeaveGraphics() override { inner_.LeaveGraphics(); }
  void Beep() override { inner_.Beep(); }
  void Pause(int milliseconds) override { inner_.Pause(milliseconds); }

  // Whether the limit was reached.
  bool Exceeded() const { return exceeded_; }

 private:
  platform::Frontend& inner_;
  long left_;
  bool exceeded_ = false;
};

}  // namespace solunex::testing
