/*
 * Ramps a cut clip linearly down to silence, in place, one buffer at a time. The effect callback
 * hands each buffer to Apply, which picks the sample type by format. The position is kept in the
 * CutFade, so a ramp continues across buffers.
 */
#include "platform/sdl/cut_fade.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

template <typename Sample>
void Scale(Sample* samples, int frames, CutFade& fade) {
  for (int frame = 0; frame < frames; ++frame, ++fade.done) {
    // Testing the end first also keeps a zero length from dividing.
    const double gain = fade.done >= fade.length ? 0.0 : 1.0 - static_cast<double>(fade.done) / fade.length;
    for (int channel = 0; channel < fade.channels; ++channel) {
      Sample& sample = samples[frame * fade.channels + channel];
      sample = static_cast<Sample>(std::lround(sample * gain));
    }
  }
}

// Float samples need their own version: rounding to whole numbers would ruin values between -1 and
// 1.
template <>
void Scale<float>(float* samples, int frames, CutFade& fade) {
  for (int frame = 0; frame < frames; ++frame, ++fade.done) {
    const float gain = fade.done >= fade.length ? 0.0f : 1.0f - static_cast<float>(fade.done) / fade.length;
    for (int channel = 0; channel < fade.channels; ++channel)
      samples[frame * fade.channels + channel] *= gain;
  }
}

}  // namespace

CutFade CutFade::Starting(int frequency, SDL_AudioFormat format, int channels) {
  // At 48000 Hz the fade takes 192 frames; frame 96 plays at half level.
  return {.done = 0,
          .length = static_cast<int>(std::lround(frequency * kSeconds)),
          .format = format,
          .channels = channels};
}

void CutFade::Apply(void* samples, int bytes) {
  // Stereo 16-bit frames take 4 bytes, so 2048 bytes hold 512.
  const int frames = bytes / (SDL_AUDIO_BITSIZE(format) / 8 * channels);
  switch (format) {
    case AUDIO_S16SYS:
      return Scale(static_cast<int16_t*>(samples), frames, *this);
    case AUDIO_S32SYS:
      return Scale(static_cast<int32_t*>(samples), frames, *this);
    case AUDIO_F32SYS:
      return Scale(static_cast<float*>(samples), frames, *this);
    default:  // a format the mixer rarely picks: the cut clip falls silent at once
      std::memset(samples, SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80, static_cast<size_t>(bytes));
      done += frames;
  }
}

void ApplyCutFade(int, void* samples, int bytes, void* fade) {
  static_cast<CutFade*>(fade)->Apply(samples, bytes);
}

}  // namespace platform
