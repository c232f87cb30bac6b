// The mixer library opened by name through SDL, and its functions looked up.
#include <SDL_loadso.h>

#include <type_traits>

#include "platform/sdl/mixer_library.h"

namespace platform {

namespace {

// Fills the table of mixer functions at run time. Shared runs Load once and keeps the outcome, so
// a failure is not retried; MixerAudio logs the stored error when the table is not usable.
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

MixerLibrary Load() {
  MixerLibrary library;
  // Not unloaded after binding, because the table's pointers lead into the library's code.
  void* object = SDL_LoadObject(kLibraryFile);
  if (!object) {
    library.error = SDL_GetError();
    return library;
  }
  auto bind = [&](auto& function, const char* name) {
    // The cast takes its type from the field being filled, so one lambda serves every signature.
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(object, name));
    // Keeps the first failure's message; binding goes on.
    if (!function && library.error.empty()) library.error = SDL_GetError();
  };
  bind(library.openAudioDevice, "Mix_OpenAudioDevice");
  bind(library.querySpec, "Mix_QuerySpec");
  bind(library.allocateChannels, "Mix_AllocateChannels");
  bind(library.closeAudio, "Mix_CloseAudio");
  bind(library.quickLoadRaw, "Mix_QuickLoad_RAW");
  bind(library.freeChunk, "Mix_FreeChunk");
  bind(library.playChannel, "Mix_PlayChannel");
  bind(library.haltChannel, "Mix_HaltChannel");
  bind(library.volume, "Mix_Volume");
  bind(library.getChunk, "Mix_GetChunk");
  bind(library.registerEffect, "Mix_RegisterEffect");
  bind(library.unregisterAllEffects, "Mix_UnregisterAllEffects");
  return library;
}

}  // namespace

const MixerLibrary& MixerLibrary::Shared() {
  static const MixerLibrary library = Load();
  return library;
}

}  // namespace platform
