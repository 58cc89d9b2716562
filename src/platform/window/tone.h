// The warning tone: a short square-wave beep on the default audio output through SDL.
// Each tone is a fixed run of samples queued on the device, so none is ever left
// sounding; a new tone replaces one still playing. The output is opened at the first
// tone (a run without warnings never touches the sound system); without an audio device
// there is no tone.
#pragma once

#include <cstdint>
#include <vector>

namespace solunex::platform::window {

constexpr int kToneFrequency = 880;  // Hz, nearly: a whole number of samples a half wave
constexpr int kToneMilliseconds = 100;
constexpr int kToneSampleRate = 44100;  // samples per second

// Sounds one tone, opening the default audio output first if need be; nothing when
// there is no output (then later tones do not try again until StopTone).
void SoundTone();
// Silences any tone and closes the output.
void StopTone();

// The tone's samples, signed 16-bit mono at kToneSampleRate: kToneMilliseconds long,
// rising from and falling back to 0 over its first and last 5 ms so that it does not click.
std::vector<std::int16_t> ToneSamples();

}  // namespace solunex::platform::window
