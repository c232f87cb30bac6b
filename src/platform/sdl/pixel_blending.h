// Tinted blending straight into a window's 32-bit pixels, with the rounding of SDL's own software
// copies and fills (a picture shows the same either way) but without their general per-pixel path,
// which makes fading and tinted sprites, and turned ones, the processor renderer's largest cost.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Rows of ARGB8888 pixels.
struct PixelRows {
  const uint32_t* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int width = 0, height = 0;
};

// Whether the blending below writes to pixels of this format (RGB888 or ARGB8888).
bool BlendsInto(Uint32 format);

// `source` blended onto `target` with its top-left at (x, y), its colour and alpha multiplied by
// `tint`, inside `clip` only; an `opaque` source's alpha bytes are not read, and untinted it is
// copied. The pixels are those SDL's copy of the same texture shows, blended or not.
void BlendCopy(const PixelRows& source, bool opaque, SDL_Surface& target, int x, int y, SDL_Color tint,
               const SDL_Rect& clip);

// `source` scaled to the size of `shown` as SDL's linear stretch scales it, blended there as
// BlendCopy blends it, inside `clip` only: what a scaled copy shows, cropped.
void BlendScaled(const PixelRows& source, bool opaque, SDL_Surface& target, const SDL_Rect& shown,
                 SDL_Color tint, const SDL_Rect& clip);

// `source` laid on the parallelogram `quad` of `target` (the target points of the source's top-left,
// top-right and bottom-left corners; the fourth follows), each target pixel whose centre lies inside
// taking the source pixel under that centre (the corners' pixels at the quad's corners, as SDL's
// triangles sample), blended as BlendCopy does, inside `clip` only. An `opaque` source's alpha bytes
// are not read: all its pixels cover.
void BlendQuad(const PixelRows& source, bool opaque, SDL_Surface& target, const SDL_FPoint quad[3],
               SDL_Color tint, const SDL_Rect& clip);

// `colour`, of the alpha it has, blended over `rect` of `target`, inside `clip` only.
void BlendFill(SDL_Surface& target, const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& clip);

}  // namespace platform
