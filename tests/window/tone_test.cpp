#include "platform/window/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace solunex::platform::window {
namespace {

TEST(ToneSamples, AShortSquareWaveThatStartsAndEndsSilent) {
  const std::vector<std::int16_t> samples = ToneSamples();
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kToneSampleRate / 10));
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
  const auto loudest = *std::max_element(samples.begin(), samples.end());
  EXPECT_GT(loudest, 3000);
  // The middle is a square wave: as many sign changes as the frequency gives.
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
  const int expected = 2 * kToneFrequency * kToneMilliseconds / 1000;
  EXPECT_NEAR(changes, expected, 4);
  // The envelope rises over 5 ms: a quarter of the way in, a quarter of the amplitude.
  const int quarter = kToneSampleRate * 5 / 1000 / 4;
  EXPECT_NEAR(std::abs(samples[quarter]), loudest / 4, loudest / 20);
}

}  // namespace
}  // namespace solunex::platform::window
