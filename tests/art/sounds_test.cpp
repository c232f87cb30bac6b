// Sound clips: every index exists, used clips are audible and alike in strength, all start and end
// silent and never clip.
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

bool IsPlayed(int index) { return index != 5 && index != 6 && index != 8; }

float Peak(const engine::AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float Rms(const engine::AudioClip& clip) {
  double sum = 0;
  for (float s : clip.samples) sum += s * s;
  return static_cast<float>(std::sqrt(sum / clip.samples.size()));
}

// The RMS of the loudest 50 ms, in dB of full scale: how strong a short clip sounds.
float LoudnessDb(const engine::AudioClip& clip) {
  const size_t window = std::min<size_t>(clip.samples.size(), clip.sampleRate / 20);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    sum += clip.samples[i] * clip.samples[i];
    if (i >= window) sum -= clip.samples[i - window] * clip.samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(10 * std::log10(loudest / window));
}

TEST(SoundClip, EveryClipIsShortEnvelopedAndBelowClipping) {
  for (int i = 0; i < art::kSoundClipCount; ++i) {
    const engine::AudioClipRef clip = art::SoundClip(i);
    ASSERT_TRUE(clip) << "clip " << i;
    EXPECT_EQ(clip->sampleRate, 44100);
    ASSERT_GT(clip->samples.size(), 400u) << "clip " << i;
    EXPECT_LT(clip->Seconds(), 2.0f) << "clip " << i;
    EXPECT_LT(Peak(*clip), 0.9f) << "clip " << i;
    EXPECT_LT(std::abs(clip->samples.front()), 1e-3f) << "clip " << i;
    EXPECT_LT(std::abs(clip->samples.back()), 1e-3f) << "clip " << i;
    // No jump at the ends: the first and last millisecond stay small.
    for (size_t k = 0; k < 44; ++k) {
      EXPECT_LT(std::abs(clip->samples[k]), 0.1f) << "clip " << i << " start";
      EXPECT_LT(std::abs(clip->samples[clip->samples.size() - 1 - k]), 0.05f) << "clip " << i << " end";
    }
  }
}

TEST(SoundClip, PlayedClipsAreAudibleAndSparesAreQuiet) {
  for (int i = 0; i < art::kSoundClipCount; ++i) {
    const engine::AudioClip& clip = *art::SoundClip(i);
    if (IsPlayed(i)) {
      EXPECT_GT(Peak(clip), 0.3f) << "clip " << i;
      EXPECT_GT(Rms(clip), 0.02f) << "clip " << i;
    } else {
      EXPECT_LT(Peak(clip), 0.2f) << "clip " << i;
      EXPECT_GT(Peak(clip), 0.0f) << "clip " << i;
    }
  }
}

// No played clip stands out: a coin ping as loud as a crack, the click and tick only a little under.
TEST(SoundClip, PlayedClipsSoundAlikeInStrength) {
  float quietest = 0, loudest = -100;
  for (int i = 0; i < art::kSoundClipCount; ++i) {
    if (!IsPlayed(i)) continue;
    const float db = LoudnessDb(*art::SoundClip(i));
    quietest = std::min(quietest, db);
    loudest = std::max(loudest, db);
  }
  EXPECT_LE(loudest - quietest, 6.0f);
  EXPECT_GE(quietest, -22.0f);
}

TEST(SoundClip, ClipsAreSharedAndOutOfRangeIsRefused) {
  EXPECT_EQ(art::SoundClip(3), art::SoundClip(3));
  EXPECT_NE(art::SoundClip(3)->samples, art::SoundClip(4)->samples);
  EXPECT_THROW(art::SoundClip(-1), std::out_of_range);
  EXPECT_THROW(art::SoundClip(art::kSoundClipCount), std::out_of_range);
}

}  // namespace
