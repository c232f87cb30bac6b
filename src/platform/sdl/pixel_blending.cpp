// The blending of SDL's software copies, channel by channel: the source tinted, multiplied by its
// alpha, over the target multiplied by the alpha left; every product divided by 255, rounding down.
// Untinted copies and fading opaque ones have blitters of their own in SDL, which divide by 256:
// so do they here. Four pixels at a time where the processor has SSE2, one at a time otherwise and
// at row ends.
#include "platform/sdl/pixel_blending.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/linear_scaling.h"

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

constexpr uint32_t kAlpha = 0xff000000u;

// One target pixel under one untinted source pixel, as SDL's untinted blitter has it: a clear
// source leaves the target, an opaque one replaces it; between, both products are divided by 256.
inline uint32_t OverUntinted(uint32_t source, uint32_t target) {
  const uint32_t alpha = source >> 24, left = 255 - alpha;
  if (alpha == 0) return target;
  if (alpha == 255) return source;
  uint32_t pixel = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t factor = shift == 24 ? 255 : alpha;
    pixel |= (((source >> shift & 0xff) * factor >> 8) + ((target >> shift & 0xff) * left >> 8)) << shift;
  }
  return pixel;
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

#if defined(__SSE2__)
// OverUntinted for two pixels as eight 16-bit channels.
inline __m128i OverTwoUntinted(__m128i source, __m128i target) {
  const __m128i alpha =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i factor = _mm_or_si128(alpha, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, factor), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(target, left), 8));
}

// Four pixels of `to` under four untinted ones of `from`.
inline void OverFourUntinted(__m128i from, uint32_t* to, __m128i keep) {
  const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(static_cast<int>(kAlpha));
  const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  const __m128i blended =
      _mm_packus_epi16(OverTwoUntinted(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(target, zero)),
                       OverTwoUntinted(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(target, zero)));
  const __m128i alpha = _mm_and_si128(from, alphas);
  const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphas);
  __m128i pixels = _mm_or_si128(_mm_and_si128(opaque, from), _mm_andnot_si128(opaque, blended));
  pixels = _mm_or_si128(_mm_and_si128(clear, target), _mm_andnot_si128(clear, pixels));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_and_si128(pixels, keep));
}
#endif

// `count` target pixels under as many source pixels, or under one colour when `from` is null; the
// source's alpha is or-ed with `cover`. `keep` masks what is written (no alpha byte for a target
// without alpha).
void BlendRow(const uint32_t* from, uint32_t colour, uint32_t* to, int count, SDL_Color tint, uint32_t keep,
              uint32_t cover = 0) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i keeps = _mm_set1_epi32(static_cast<int>(keep)),
                colours = _mm_set1_epi32(static_cast<int>(colour)),
                covers = _mm_set1_epi32(static_cast<int>(cover));
  for (; i + 4 <= count; i += 4)
    OverFour(
        from ? _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), covers) : colours,
        to + i, tints, keeps);
#endif
  for (; i < count; ++i) to[i] = Over(from ? from[i] | cover : colour, to[i], tint) & keep;
}

void BlendRowUntinted(const uint32_t* from, uint32_t* to, int count, uint32_t keep) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i keeps = _mm_set1_epi32(static_cast<int>(keep));
  for (; i + 4 <= count; i += 4)
    OverFourUntinted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), to + i, keeps);
#endif
  for (; i < count; ++i) to[i] = OverUntinted(from[i], to[i]) & keep;
}

// `count` target pixels under as many opaque ones faded to `alpha`, as SDL's blitter for a fading
// picture without alpha has it: each channel moved towards the source by alpha 256ths of the way,
// rounding down.
void FadeRow(const uint32_t* from, uint32_t* to, int count, uint32_t alpha, uint32_t keep) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(static_cast<int>(kAlpha)),
                keeps = _mm_set1_epi32(static_cast<int>(keep));
  const __m128i weight =
      _mm_set_epi16(0, static_cast<short>(alpha), static_cast<short>(alpha), static_cast<short>(alpha), 0,
                    static_cast<short>(alpha), static_cast<short>(alpha), static_cast<short>(alpha));
  // (source - target) * alpha, its high byte added to the target's: the floor of the product / 256.
  const auto fadeTwo = [&](__m128i source, __m128i target) {
    return _mm_add_epi8(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(source, target), weight), 8), target);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i low = fadeTwo(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero));
    const __m128i high = fadeTwo(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero));
    const __m128i mask = _mm_set1_epi16(0xff);
    const __m128i pixels = _mm_packus_epi16(_mm_and_si128(low, mask), _mm_and_si128(high, mask));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(_mm_or_si128(pixels, alphas), keeps));
  }
#endif
  for (; i < count; ++i) {
    uint32_t pixel = kAlpha;
    for (int shift = 0; shift < 24; shift += 8) {
      const int source = static_cast<int>(from[i] >> shift & 0xff),
                target = static_cast<int>(to[i] >> shift & 0xff);
      pixel |= static_cast<uint32_t>(target + ((source - target) * static_cast<int>(alpha) >> 8)) << shift;
    }
    to[i] = pixel & keep;
  }
}

// A row of a copy as SDL draws it, by the blitter it picks: an opaque untinted one copied, an
// opaque fading one and an untinted one blended by theirs, the others tinted.
void CopyRow(const uint32_t* from, uint32_t* to, int count, SDL_Color tint, bool opaque, uint32_t keep) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  if (white && tint.a == 255 && opaque)
    for (int i = 0; i < count; ++i) to[i] = (from[i] | kAlpha) & keep;
  else if (white && opaque)
    FadeRow(from, to, count, tint.a, keep);
  else if (white && tint.a == 255)
    BlendRowUntinted(from, to, count, keep);
  else
    BlendRow(from, 0, to, count, tint, keep, opaque ? kAlpha : 0);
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

void BlendCopy(const PixelRows& source, bool opaque, SDL_Surface& target, int x, int y, SDL_Color tint,
               const SDL_Rect& clip) {
  SDL_Rect area{x, y, source.width, source.height};
  if (!Visible(target, clip, area)) return;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source.pixels) +
                                                         (row - y) * source.pitch);
    CopyRow(from + (area.x - x), Row(target, row) + area.x, area.w, tint, opaque, Kept(target));
  }
}

void BlendScaled(const PixelRows& source, bool opaque, SDL_Surface& target, const SDL_Rect& shown,
                 SDL_Color tint, const SDL_Rect& clip) {
  SDL_Rect area = shown;
  if (!Visible(target, clip, area)) return;
  const LinearScaler scaler(source, shown.w, shown.h);
  std::vector<uint32_t> scaled(static_cast<size_t>(area.w));
  for (int row = area.y; row < area.y + area.h; ++row) {
    scaler.Row(row - shown.y, area.x - shown.x, area.w, scaled.data());
    CopyRow(scaled.data(), Row(target, row) + area.x, area.w, tint, opaque, Kept(target));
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
