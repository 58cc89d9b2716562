// The warning tone: a short square-wave beep on the default audio output through SDL.
// Each tone is a fixed run of samples queued on the device, so none is ever left
// sounding; a new tone replaces one still playing. Without an audio device there is no
// tone.
#pragma once

#include <cstdint>
#include <vector>

namespace solunex::platform::window {

constexpr int kToneFrequency = 880;  // Hz
constexpr int kToneMilliseconds = 100;
constexpr int kToneSampleRate = 44100;  // samples per second

// Opens the default audio output; false (and tones stay silent) when there is none.
bool StartTone();
// Silences any tone and closes the output.
void StopTone();
// Sounds one tone, or nothing when no output is open.
void SoundTone();

// The tone's samples, signed 16-bit mono at kToneSampleRate: kToneMilliseconds long,
// rising from and falling back to 0 over its first and last 5 ms so that it does not click.
std::vector<std::int16_t> ToneSamples();

}  // namespace solunex::platform::window
