// What the game needs from the machine it runs on, as small interfaces: sound output and the
// desktop's URL opener. Back ends implement them; headless runs use the recording versions.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_clip.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays the clip, cutting off whatever plays: one sound is heard at a time.
  virtual void Play(const AudioClip& clip, float volume) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

// Headless stand-ins that keep what was asked of them, for checks.
class SilentAudio : public AudioOutput {
 public:
  void Play(const AudioClip& clip, float) override { played.push_back(clip.name); }
  std::vector<std::string> played;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace engine
