// Mixer audio on SDL's dummy sound driver: clips converted once, a clip cut off by the next one
// (which plays on the other channel while the cut one fades), volume applied; and a missing device
// leaving the game silent with one warning.
#include "platform/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

engine::AudioClip Tone(const std::string& name, float seconds) {
  engine::AudioClip clip;
  clip.name = name;
  clip.samples.resize(static_cast<size_t>(seconds * clip.sampleRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = 0.5f * std::sin(i * 0.06f);
  return clip;
}

// Bytes the device needs for `clip`: its frames at the device rate, times the frame size.
Uint32 DeviceBytes(const engine::AudioClip& clip) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const double frames = static_cast<double>(clip.samples.size()) * frequency / clip.sampleRate;
  return static_cast<Uint32>(frames) * channels * SDL_AUDIO_BITSIZE(format) / 8;
}

TEST(MixerAudioTest, PlaysEachClipConvertedOnceAndCutsOffTheLastOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  ASSERT_TRUE(audio.DeviceOpen());
  // Long enough to be still playing when checked, even on a loaded machine.
  const auto click = Tone("click", 5.0f), chime = Tone("chime", 15.0f);

  audio.Play(click, 0.5f);
  const int first = Mix_Playing(0) ? 0 : 1, second = 1 - first;
  EXPECT_EQ(Mix_Playing(-1), 1);
  Mix_Chunk* clickChunk = Mix_GetChunk(first);
  ASSERT_NE(clickChunk, nullptr);
  EXPECT_NEAR(clickChunk->alen, DeviceBytes(click), 16);
  EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME / 2);

  // The chime takes the other channel; the click fades out on its own.
  audio.Play(chime, 1.0f);
  EXPECT_EQ(Mix_Playing(second), 1);
  EXPECT_NEAR(Mix_GetChunk(second)->alen, DeviceBytes(chime), 16);
  EXPECT_EQ(Mix_Volume(second, -1), MIX_MAX_VOLUME);

  // A third clip ends the faded one and fades the chime.
  audio.Play(click, 2.0f);
  EXPECT_EQ(Mix_Playing(first), 1);
  EXPECT_EQ(Mix_GetChunk(first), clickChunk);
  EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Playing(second), 1);
}

TEST(MixerAudioTest, ChangedClipAtTheSameAddressIsConvertedAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  ASSERT_TRUE(audio.DeviceOpen());
  auto clip = Tone("short", 5.0f);
  audio.Play(clip, 1);
  const int cut = Mix_Playing(0) ? 0 : 1;
  clip = Tone("long", 10.0f);
  audio.Play(clip, 1);
  EXPECT_NEAR(Mix_GetChunk(1 - cut)->alen, DeviceBytes(clip), 16);
}

TEST(MixerAudioTest, MissingDeviceWarnsOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    MixerAudio audio;
    EXPECT_FALSE(audio.DeviceOpen());
    const auto click = Tone("click", 0.1f);
    for (int i = 0; i < 3; ++i) audio.Play(click, 1);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[warning]"), log.rfind("[warning]")) << log;
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform
