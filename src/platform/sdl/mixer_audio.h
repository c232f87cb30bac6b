// Sound output through SDL2_mixer: a new clip cuts off the one playing, which fades out in a few
// milliseconds on the second of two channels. The mixer library is opened with the device (see
// mixer_library.h).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "platform/sdl/cut_fade.h"
#include "platform/sdl/mixer_library.h"

namespace platform {

class MixerAudio : public engine::AudioOutput {
 public:
  enum class Opening {
    kOnThread,  // at once, on a thread of its own
    kOnCall,    // when OpenNow is called (a browser allows sound only after the player's first touch)
  };
  // Opens the default sound device on a thread of its own, so that a slow sound server holds up
  // nothing, or later on request; sounds played before it is open are left out. Without a device
  // the game still runs: a warning is logged once and every Play does nothing.
  explicit MixerAudio(Opening opening = Opening::kOnThread);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(const engine::AudioClip& clip, float volume) override;
  // Waits until the device is open or known to be missing; true when it is open.
  bool DeviceOpen();
  // Opens the device on this thread, once (kOnCall).
  void OpenNow();

 private:
  // A clip converted once to the device's format; the chunk plays from `bytes`, which it does not own.
  struct Converted {
    std::string name;
    const float* samples = nullptr;
    size_t count = 0;
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  bool Convert(const engine::AudioClip& clip, Converted& converted) const;
  void Free(Converted& converted);
  void OpenDevice();
  void WarnOnce(const std::string& message);
  void FadeOut(int channel);

  std::thread opener_;
  const MixerLibrary* mixer_ = nullptr;  // set before open_
  std::atomic<bool> open_ = false;
  bool tried_ = false;  // OpenNow has run
  bool warned_ = false;
  int frequency_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  int playing_ = 0;   // the channel of the newest clip
  CutFade fades_[2];  // each channel's fade while it is cut off
  std::unordered_map<const engine::AudioClip*, Converted> chunks_;
};

}  // namespace platform
