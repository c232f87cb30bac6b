// The fade of a cut-off clip: from full level to silence in its few milliseconds, every channel of a
// frame alike, across the mixer's blocks and in each sample format the device may have.
#include "platform/sdl/cut_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr int kFrequency = 44100, kChannels = 2, kFrames = 400;

template <typename Sample>
std::vector<double> FadedLevels(SDL_AudioFormat format, Sample full, int firstBlockFrames) {
  std::vector<Sample> samples(kFrames * kChannels, full);
  CutFade fade = CutFade::Starting(kFrequency, format, kChannels);
  const int split = firstBlockFrames * kChannels;
  fade.Apply(samples.data(), static_cast<int>(split * sizeof(Sample)));
  fade.Apply(samples.data() + split, static_cast<int>((samples.size() - split) * sizeof(Sample)));
  std::vector<double> levels;
  for (int frame = 0; frame < kFrames; ++frame) {
    EXPECT_EQ(samples[frame * kChannels], samples[frame * kChannels + 1]) << "frame " << frame;
    levels.push_back(static_cast<double>(samples[frame * kChannels]) / full);
  }
  return levels;
}

void ExpectFadeToSilence(const std::vector<double>& levels) {
  const int length = static_cast<int>(std::lround(kFrequency * CutFade::kSeconds));
  EXPECT_NEAR(levels[0], 1.0, 1e-3);
  for (int frame = 1; frame < kFrames; ++frame) {
    EXPECT_LE(levels[frame], levels[frame - 1]) << "frame " << frame;
    // No step larger than a smooth line's, so the cut makes no click.
    EXPECT_LT(levels[frame - 1] - levels[frame], 2.0 / length) << "frame " << frame;
  }
  EXPECT_NEAR(levels[length / 2], 0.5, 0.02);
  for (int frame = length; frame < kFrames; ++frame) EXPECT_EQ(levels[frame], 0.0) << "frame " << frame;
}

TEST(CutFadeTest, FadesToSilenceInEachFormatAndAcrossBlocks) {
  for (int firstBlock : {0, 1, 77, 300}) {
    SCOPED_TRACE("first block of " + std::to_string(firstBlock) + " frames");
    ExpectFadeToSilence(FadedLevels<int16_t>(AUDIO_S16SYS, 20000, firstBlock));
    ExpectFadeToSilence(FadedLevels<int32_t>(AUDIO_S32SYS, 1 << 30, firstBlock));
    ExpectFadeToSilence(FadedLevels<float>(AUDIO_F32SYS, 0.75f, firstBlock));
  }
}

TEST(CutFadeTest, AnOtherFormatFallsSilentAtOnce) {
  std::vector<uint8_t> samples(64, 200);
  CutFade fade = CutFade::Starting(kFrequency, AUDIO_U8, kChannels);
  fade.Apply(samples.data(), static_cast<int>(samples.size()));
  for (uint8_t sample : samples) EXPECT_EQ(sample, 0x80);
  EXPECT_EQ(fade.done, 32);
}

}  // namespace
}  // namespace platform
