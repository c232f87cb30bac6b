// The SDL2_mixer functions the sound output uses, reached through one table. The desktop opens the
// library the first time sound starts, on the thread that opens the device: it and the thirty-odd
// libraries it brings then load beside the window instead of before it. The browser build links it.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_GetChunk) getChunk = nullptr;
  decltype(&Mix_RegisterEffect) registerEffect = nullptr;
  decltype(&Mix_UnregisterAllEffects) unregisterAllEffects = nullptr;
  std::string error;  // why the library cannot be used; empty when every function is there

  bool Usable() const { return error.empty(); }
  // The process's one table, made on the first call (from any thread); the library stays loaded.
  static const MixerLibrary& Shared();
};

}  // namespace platform
