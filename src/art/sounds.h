// The game's sound clips, synthesized: short, enveloped, mono 44100 Hz.
//
//  0 soft click   1 coin ping   2 light whoosh   3 crack   4 tap blip   7 rising chime
//  9 tick         10 start chord                 5, 6, 8 quiet spare blips (never played)
#pragma once

#include "engine/audio_clip.h"

namespace art {

inline constexpr int kSoundClipCount = 11;
inline constexpr int kSoundSampleRate = 44100;

// Clip `index` (0..kSoundClipCount-1), synthesized on first use and shared afterwards.
engine::AudioClipRef SoundClip(int index);

}  // namespace art
