// A clip cut off by the next one fades out over a few milliseconds instead of stopping mid-wave,
// which would click. The fade runs as a mixer effect on the cut clip's channel.
#pragma once

#include <SDL_audio.h>

namespace platform {

struct CutFade {
  static constexpr double kSeconds = 0.004;

  int done = 0;    // frames faded so far
  int length = 0;  // frames the fade takes; silence after them
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;

  // A fade from full level, for a device of this rate, format and channel count.
  static CutFade Starting(int frequency, SDL_AudioFormat format, int channels);
  // Scales the next `bytes` of interleaved samples along the fade.
  void Apply(void* samples, int bytes);
};

// The mixer effect: `fade` is the channel's CutFade.
void ApplyCutFade(int channel, void* samples, int bytes, void* fade);

}  // namespace platform
