// The blending of SDL's software copies, channel by channel: the source tinted, multiplied by its
// alpha, over the target multiplied by the alpha left; every product divided by 255, rounding down.
#include "platform/sdl/pixel_blending.h"

namespace platform {

namespace {

constexpr uint32_t Times(uint32_t a, uint32_t b) { return a * b / 255; }

// One target pixel under one tinted source pixel; the target's alpha byte too when it has one.
template <bool kTargetAlpha>
inline uint32_t Over(uint32_t source, uint32_t target, SDL_Color tint) {
  const uint32_t alpha = Times(source >> 24, tint.a), left = 255 - alpha;
  const uint32_t r = Times(Times((source >> 16) & 0xff, tint.r), alpha) + Times(left, (target >> 16) & 0xff);
  const uint32_t g = Times(Times((source >> 8) & 0xff, tint.g), alpha) + Times(left, (target >> 8) & 0xff);
  const uint32_t b = Times(Times(source & 0xff, tint.b), alpha) + Times(left, target & 0xff);
  const uint32_t a = kTargetAlpha ? (alpha + Times(left, target >> 24)) << 24 : 0;
  return a | r << 16 | g << 8 | b;
}

uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

// `area` cut to the clip and the surface; false when nothing is left.
bool Visible(const SDL_Surface& target, const SDL_Rect& clip, SDL_Rect& area) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect inside{};
  return SDL_IntersectRect(&clip, &whole, &inside) && SDL_IntersectRect(&area, &inside, &area);
}

template <bool kTargetAlpha>
void CopyRows(const PixelRows& source, SDL_Surface& target, int x, int y, const SDL_Rect& area,
              SDL_Color tint) {
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source.pixels) +
                                                         (row - y) * source.pitch) +
                       (area.x - x);
    uint32_t* to = Row(target, row) + area.x;
    for (int i = 0; i < area.w; ++i) to[i] = Over<kTargetAlpha>(from[i], to[i], tint);
  }
}

template <bool kTargetAlpha>
void FillRows(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour) {
  const uint32_t pixel =
      uint32_t{colour.a} << 24 | uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
  constexpr SDL_Color kUntinted{255, 255, 255, 255};
  for (int row = area.y; row < area.y + area.h; ++row) {
    uint32_t* to = Row(target, row) + area.x;
    for (int i = 0; i < area.w; ++i) to[i] = Over<kTargetAlpha>(pixel, to[i], kUntinted);
  }
}

}  // namespace

bool BlendsInto(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void BlendCopy(const PixelRows& source, SDL_Surface& target, int x, int y, SDL_Color tint,
               const SDL_Rect& clip) {
  SDL_Rect area{x, y, source.width, source.height};
  if (!Visible(target, clip, area)) return;
  if (target.format->format == SDL_PIXELFORMAT_ARGB8888)
    CopyRows<true>(source, target, x, y, area, tint);
  else
    CopyRows<false>(source, target, x, y, area, tint);
}

void BlendFill(SDL_Surface& target, const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& clip) {
  SDL_Rect area = rect;
  if (!Visible(target, clip, area)) return;
  if (target.format->format == SDL_PIXELFORMAT_ARGB8888)
    FillRows<true>(target, area, colour);
  else
    FillRows<false>(target, area, colour);
}

}  // namespace platform
