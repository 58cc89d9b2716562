#include "platform/window/tone.h"

#include <SDL.h>

#include <algorithm>

namespace solunex::platform::window {
namespace {

constexpr int kAmplitude = 6000;  // about a fifth of full scale
constexpr int kFadeMilliseconds = 5;

SDL_AudioDeviceID device = 0;
bool unavailable = false;

// Opens the default output; false when there is none.
bool OpenOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kToneSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  // No changes allowed: SDL converts to what the device takes.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

}  // namespace

void StopTone() {
  unavailable = false;
  if (device == 0) return;
  SDL_ClearQueuedAudio(device);
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundTone() {
  if (unavailable) return;
  if (device == 0 && !OpenOutput()) {
    unavailable = true;
    return;
  }
  const std::vector<std::int16_t> samples = ToneSamples();
  SDL_ClearQueuedAudio(device);
  SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0]));
}

std::vector<std::int16_t> ToneSamples() {
  const int count = kToneSampleRate * kToneMilliseconds / 1000;
  const int fade = kToneSampleRate * kFadeMilliseconds / 1000;
  const int halfPeriod = kToneSampleRate / (2 * kToneFrequency);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int sign = (i / halfPeriod) % 2 == 0 ? 1 : -1;
    // Linear rise over the first samples and fall over the last, reaching 0 at both ends.
    const int envelope = std::min({fade, i, count - 1 - i});
    samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(sign * kAmplitude * envelope / fade);
  }
  return samples;
}

}  // namespace solunex::platform::window
