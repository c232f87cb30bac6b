// The blending of SDL's software copies, channel by channel: the source tinted, multiplied by its
// alpha, over the target multiplied by the alpha left; every product divided by 255, rounding down.
// Four pixels at a time where the processor has SSE2, one at a time otherwise and at row ends.
#include "platform/sdl/pixel_blending.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// a * b / 255 rounded down, for bytes: exact for every product up to 255 * 255, without a division.
constexpr uint32_t Times(uint32_t a, uint32_t b) {
  const uint32_t product = a * b;
  return (product + 1 + (product >> 8)) >> 8;
}

// One target pixel under one tinted source pixel, alpha byte included.
inline uint32_t Over(uint32_t source, uint32_t target, SDL_Color tint) {
  const uint32_t alpha = Times(source >> 24, tint.a), left = 255 - alpha;
  const uint32_t r = Times(Times((source >> 16) & 0xff, tint.r), alpha) + Times(left, (target >> 16) & 0xff);
  const uint32_t g = Times(Times((source >> 8) & 0xff, tint.g), alpha) + Times(left, (target >> 8) & 0xff);
  const uint32_t b = Times(Times(source & 0xff, tint.b), alpha) + Times(left, target & 0xff);
  const uint32_t a = alpha + Times(left, target >> 24);
  return a << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
inline __m128i Times(__m128i a, __m128i b) {
  const __m128i product = _mm_mullo_epi16(a, b);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)),
                        8);
}

// Two pixels as eight 16-bit channels (blue, green, red, alpha each), as Over does them.
inline __m128i OverTwo(__m128i source, __m128i target, __m128i tint) {
  const __m128i tinted = Times(source, tint);
  const __m128i alpha =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // The colours are multiplied by the alpha; the alpha itself stays.
  const __m128i byAlpha =
      _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(Times(tinted, byAlpha), Times(left, target));
}

// Four pixels of `to` under four of `from`.
inline void OverFour(__m128i from, uint32_t* to, __m128i tint, __m128i keep) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  const __m128i low = OverTwo(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(target, zero), tint);
  const __m128i high = OverTwo(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(target, zero), tint);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_and_si128(_mm_packus_epi16(low, high), keep));
}
#endif

// `count` target pixels under as many source pixels, or under one colour when `from` is null.
// `keep` masks what is written (no alpha byte for a target without alpha).
void BlendRow(const uint32_t* from, uint32_t colour, uint32_t* to, int count, SDL_Color tint, uint32_t keep) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i keeps = _mm_set1_epi32(static_cast<int>(keep)),
                colours = _mm_set1_epi32(static_cast<int>(colour));
  for (; i + 4 <= count; i += 4)
    OverFour(from ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)) : colours, to + i, tints,
             keeps);
#endif
  for (; i < count; ++i) to[i] = Over(from ? from[i] : colour, to[i], tint) & keep;
}

uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

uint32_t Kept(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
}

// `area` cut to the clip and the surface; false when nothing is left.
bool Visible(const SDL_Surface& target, const SDL_Rect& clip, SDL_Rect& area) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect inside{};
  return SDL_IntersectRect(&clip, &whole, &inside) && SDL_IntersectRect(&area, &inside, &area);
}

// Narrows [lo, hi) to the steps i at which `value + i * step` lies in [0, 1).
void KeepInUnit(double value, double step, double& lo, double& hi) {
  constexpr double kFlat = 1e-12;
  if (std::abs(step) < kFlat) {
    if (value < 0 || value >= 1) hi = lo;
    return;
  }
  const double zero = -value / step, one = (1 - value) / step;
  lo = std::max(lo, std::min(zero, one));
  hi = std::min(hi, std::max(zero, one));
}

}  // namespace

bool BlendsInto(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void BlendCopy(const PixelRows& source, SDL_Surface& target, int x, int y, SDL_Color tint,
               const SDL_Rect& clip) {
  SDL_Rect area{x, y, source.width, source.height};
  if (!Visible(target, clip, area)) return;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source.pixels) +
                                                         (row - y) * source.pitch);
    BlendRow(from + (area.x - x), 0, Row(target, row) + area.x, area.w, tint, Kept(target));
  }
}

void BlendQuad(const PixelRows& source, bool opaque, SDL_Surface& target, const SDL_FPoint quad[3],
               SDL_Color tint, const SDL_Rect& clip) {
  const double ux = quad[1].x - quad[0].x, uy = quad[1].y - quad[0].y;
  const double vx = quad[2].x - quad[0].x, vy = quad[2].y - quad[0].y;
  const double det = ux * vy - uy * vx;
  if (std::abs(det) < 1e-9 || source.width <= 0 || source.height <= 0) return;
  // Where a target point lies across (s) and down (t) the source, 0 to 1 each: linear in x and y.
  const double sx = vy / det, sy = -vx / det, tx = -uy / det, ty = ux / det;
  const double xs[] = {quad[0].x, quad[1].x, quad[2].x, quad[1].x + vx};
  const double ys[] = {quad[0].y, quad[1].y, quad[2].y, quad[1].y + vy};
  const int left = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
  const int top = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
  SDL_Rect area{left, top, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) - left,
                static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) - top};
  if (!Visible(target, clip, area)) return;
  std::vector<uint32_t> row(static_cast<size_t>(area.w));
  const uint32_t cover = opaque ? 0xff000000u : 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    // At the centre of the row's first pixel.
    const double dx = area.x + 0.5 - quad[0].x, dy = y + 0.5 - quad[0].y;
    const double s0 = dx * sx + dy * sy, t0 = dx * tx + dy * ty;
    double lo = 0, hi = area.w;
    KeepInUnit(s0, sx, lo, hi);
    KeepInUnit(t0, tx, lo, hi);
    const int first = std::max(0, static_cast<int>(std::ceil(lo))),
              end = std::min(area.w, static_cast<int>(std::ceil(hi)));
    for (int i = first; i < end; ++i) {
      const int column =
          std::clamp(static_cast<int>((s0 + i * sx) * (source.width - 1)), 0, source.width - 1);
      const int line =
          std::clamp(static_cast<int>((t0 + i * tx) * (source.height - 1)), 0, source.height - 1);
      const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source.pixels) +
                                                           line * source.pitch);
      row[static_cast<size_t>(i - first)] = from[column] | cover;
    }
    if (end > first)
      BlendRow(row.data(), 0, Row(target, y) + area.x + first, end - first, tint, Kept(target));
  }
}

void BlendFill(SDL_Surface& target, const SDL_Rect& rect, SDL_Color colour, const SDL_Rect& clip) {
  SDL_Rect area = rect;
  if (!Visible(target, clip, area)) return;
  const uint32_t pixel =
      uint32_t{colour.a} << 24 | uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
  for (int row = area.y; row < area.y + area.h; ++row)
    BlendRow(nullptr, pixel, Row(target, row) + area.x, area.w, {255, 255, 255, 255}, Kept(target));
}

}  // namespace platform
