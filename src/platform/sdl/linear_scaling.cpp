// SDL's linear stretch in 16.16 fixed point: a target pixel's centre mapped into the source, two
// columns and two rows weighted in 128ths, the four products summed before one shift (as its SSE2
// path does), pixels past the outer centres taking the edge's.
#include "platform/sdl/linear_scaling.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr int kPrecision = 7;
constexpr int kOne = 1 << kPrecision;

const uint32_t* SourceRow(const PixelRows& source, int row) {
  return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source.pixels) +
                                           static_cast<ptrdiff_t>(row) * source.pitch);
}

// Two rows' pixels at two columns each, weighted, channel by channel.
uint32_t Mixed(const uint32_t* upper, const uint32_t* lower, int column, int next, int across, int down) {
  uint32_t pixel = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t value) { return static_cast<int>((value >> shift) & 0xff); };
    const int left = channel(upper[column]) * (kOne - down) + channel(lower[column]) * down;
    const int right = channel(upper[next]) * (kOne - down) + channel(lower[next]) * down;
    pixel |= static_cast<uint32_t>((left * (kOne - across) + right * across) >> (2 * kPrecision)) << shift;
  }
  return pixel;
}

#if defined(__SSE2__)
// Mixed for two neighbouring columns, four channels at a time, the rows' weights in every lane.
inline uint32_t MixedNeighbours(const uint32_t* upper, const uint32_t* lower, int column, int across,
                                __m128i upperWeight, __m128i lowerWeight) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + column));
  const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + column));
  // Eight lanes: the left pixel's four channels, then the right one's.
  const __m128i columns = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), upperWeight),
                                        _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), lowerWeight));
  const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_unpackhi_epi64(columns, columns));
  const __m128i weights = _mm_set1_epi32(across << 16 | (kOne - across));
  const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 2 * kPrecision);
  const __m128i packed = _mm_packs_epi32(sums, sums);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}
#endif

}  // namespace

LinearScaler::LinearScaler(const PixelRows& source, int width, int height)
    : source_(source), across_(Steps(source.width, width)), down_(Steps(source.height, height)) {}

std::vector<LinearScaler::Step> LinearScaler::Steps(int from, int to) {
  std::vector<Step> steps(static_cast<size_t>(std::max(to, 0)));
  if (to <= 0 || from <= 0) return steps;
  const int step = static_cast<int>((int64_t{from} << 16) / to);
  // The first target centre, half a step in, less the half pixel back to the source pixel's origin.
  const int start = static_cast<int>((int64_t{step} * 0x8000 + 0x8000) >> 16) - 0x8000;
  for (int i = 0; i < to; ++i) {
    const int at = start + i * step;
    if (at < 0)
      steps[static_cast<size_t>(i)] = {0, 0};
    else if ((at >> 16) > from - 2)
      steps[static_cast<size_t>(i)] = {std::max(from - 2, 0), from > 1 ? kOne : 0};
    else
      steps[static_cast<size_t>(i)] = {at >> 16, (at >> (16 - kPrecision)) & (kOne - 1)};
  }
  return steps;
}

void LinearScaler::Row(int row, int first, int count, uint32_t* out) const {
  const Step& down = down_[static_cast<size_t>(row)];
  // Rows past the outer centres take the edge row alone.
  const bool edge = down.weight == 0 || down.weight == kOne;
  const int upperRow = down.weight == kOne ? std::min(down.index + 1, source_.height - 1) : down.index;
  const uint32_t* upper = SourceRow(source_, upperRow);
  const uint32_t* lower = edge ? upper : SourceRow(source_, down.index + 1);
  const int weight = edge ? 0 : down.weight;
  const int last = source_.width - 1;
  int i = 0;
#if defined(__SSE2__)
  if (last > 0) {
    const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(kOne - weight)),
                  lowerWeight = _mm_set1_epi16(static_cast<short>(weight));
    for (; i < count; ++i) {
      const Step& across = across_[static_cast<size_t>(first + i)];
      out[i] = MixedNeighbours(upper, lower, across.index, across.weight, upperWeight, lowerWeight);
    }
  }
#endif
  for (; i < count; ++i) {
    const Step& across = across_[static_cast<size_t>(first + i)];
    out[i] = Mixed(upper, lower, across.index, std::min(across.index + 1, last), across.weight, weight);
  }
}

void LinearScaler::Into(uint32_t* pixels, int pitch) const {
  for (int row = 0; row < static_cast<int>(down_.size()); ++row)
    Row(row, 0, static_cast<int>(across_.size()),
        reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                    static_cast<ptrdiff_t>(row) * pitch));
}

}  // namespace platform
