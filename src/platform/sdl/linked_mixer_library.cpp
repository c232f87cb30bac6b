// The mixer linked into the program: its functions as they are.
#include "platform/sdl/mixer_library.h"

namespace platform {

// Hands out one constant table of pointers to the linked SDL2_mixer functions, built on the first
// call and kept until the program ends. Its error stays empty, as there is no lookup that could
// fail.
const MixerLibrary& MixerLibrary::Shared() {
  static const MixerLibrary library{
      .openAudioDevice = &Mix_OpenAudioDevice,
      .querySpec = &Mix_QuerySpec,
      .allocateChannels = &Mix_AllocateChannels,
      .closeAudio = &Mix_CloseAudio,
      .quickLoadRaw = &Mix_QuickLoad_RAW,
      .freeChunk = &Mix_FreeChunk,
      .playChannel = &Mix_PlayChannel,
      .haltChannel = &Mix_HaltChannel,
      .volume = &Mix_Volume,
      .getChunk = &Mix_GetChunk,
      .registerEffect = &Mix_RegisterEffect,
      .unregisterAllEffects = &Mix_UnregisterAllEffects,
      .error = {},
  };
  return library;
}

}  // namespace platform
