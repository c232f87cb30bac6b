// Copies of textures at the size they are shown, for renderers that scale on the processor: a
// scaled copy is made once and then drawn pixel for pixel, rather than scaled into a scratch
// picture on every draw.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace platform {

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `source` to be shown on `shown`, in output pixels: itself when it has that size, when `bounds`
  // cut it inside the output, when that size was not asked for in a few frames in a row before, or when
  // copies are not worth making (a renderer that scales on a GPU); else a copy, made now when missing,
  // blended as the source is and untinted. `frame` counts the caller's frames; copies of this frame stay.
  SDL_Texture* At(SDL_Texture* source, const SDL_FRect& shown, const SDL_Rect& bounds, uint64_t frame);
  // Makes the copy At would draw for `shown` now, steady or not, for a picture about to show.
  // True when it made one.
  bool Prepare(SDL_Texture* source, const SDL_FRect& shown, const SDL_Rect& bounds, uint64_t frame);
  // Drops the copies of a texture about to be destroyed.
  void Forget(SDL_Texture* source);
  // Drops copies not drawn for a while, and the least recently drawn beyond the byte budget.
  void Trim(uint64_t frame);
  // How many copies were dropped so far.
  uint64_t Dropped() const { return dropped_; }

 private:
  using Key = std::tuple<SDL_Texture*, int, int>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };

  std::optional<Key> Wanted(SDL_Texture* source, const SDL_FRect& shown, const SDL_Rect& bounds) const;
  std::map<Key, Copy>::iterator Made(const Key& key);
  SDL_Texture* Make(SDL_Texture* source, int width, int height);
  SDL_Texture* ScaledHere(SDL_Texture* source, int width, int height);
  SDL_Texture* Lockable(SDL_Texture* drawn, Uint32 format, int width, int height);
  void Drop(std::map<Key, Copy>::iterator copy);

  SDL_Renderer* renderer_;
  bool scalesOnProcessor_;
  std::map<Key, Copy> copies_;
  struct Sighting {
    uint64_t frame = 0;  // the last frame that asked for the size
    int frames = 0;      // frames in a row before that one that did
  };
  std::map<Key, Sighting> seen_;  // sizes without a copy asked for in the last frame
  size_t bytes_ = 0;
  uint64_t dropped_ = 0;
};

}  // namespace platform
