// Blending over a 540 x 960 window picture, by SDL's software renderer and here, on the window's
// RGB888 pixels: a 470 x 470 sprite fading, untinted, and growing (shown at 90 % of its size, as a
// popup scaling in), an opaque picture fading, and a translucent dimmer.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sdl/pixel_blending.h"

namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

constexpr SDL_Color kFading{255, 179, 71, 89}, kDimmer{4, 8, 20, 179};
constexpr SDL_Rect kSprite{35, 95, 470, 470}, kWindow{0, 0, 540, 960};

SurfaceHandle Surface(int width, int height, Uint32 format) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
  for (int i = 0; i < width * height; ++i)
    static_cast<Uint32*>(surface->pixels)[i] = 0x40000000u * (i % 4) + i;
  return surface;
}

// SDL copying a 470 x 470 texture of `format` onto `shown`, tinted, blended unless opaque and solid.
void SdlCopy(benchmark::State& state, Uint32 format, SDL_Color tint, const SDL_Rect& shown) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888), sprite = Surface(470, 470, format);
  RendererHandle renderer(SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), sprite.get());
  const bool opaque = format != SDL_PIXELFORMAT_ARGB8888;
  SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  for (auto _ : state) {
    SDL_RenderCopy(renderer.get(), texture, nullptr, &shown);
    SDL_RenderFlush(renderer.get());
  }
  SDL_DestroyTexture(texture);
}

// The same copy blended here.
void CopyHere(benchmark::State& state, Uint32 format, SDL_Color tint, const SDL_Rect& shown) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888), sprite = Surface(470, 470, format);
  const platform::PixelRows rows{static_cast<const uint32_t*>(sprite->pixels), sprite->pitch, 470, 470};
  const bool opaque = format != SDL_PIXELFORMAT_ARGB8888;
  for (auto _ : state)
    if (shown.w == 470 && shown.h == 470)
      platform::BlendCopy(rows, opaque, *window, shown.x, shown.y, tint, kWindow);
    else
      platform::BlendScaled(rows, opaque, *window, shown, tint, kWindow);
}

constexpr SDL_Color kUntinted{255, 255, 255, 255}, kFadingOpaque{255, 255, 255, 150};
constexpr SDL_Rect kGrowing{59, 119, 423, 423};

// Each case drawn by SDL and here: a fading copy, an untinted one, a popup growing, and an opaque
// picture fading to white.
#define BOTH_WAYS(name, format, tint, shown)                                            \
  BENCHMARK_CAPTURE(SdlCopy, name, format, tint, shown)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(CopyHere, name, format, tint, shown)->Unit(benchmark::kMillisecond)
BOTH_WAYS(FadingCopy, SDL_PIXELFORMAT_ARGB8888, kFading, kSprite);
BOTH_WAYS(UntintedCopy, SDL_PIXELFORMAT_ARGB8888, kUntinted, kSprite);
BOTH_WAYS(GrowingCopy, SDL_PIXELFORMAT_ARGB8888, kUntinted, kGrowing);
BOTH_WAYS(OpaqueFading, SDL_PIXELFORMAT_RGB888, kFadingOpaque, kSprite);

void BM_SdlDimmer(benchmark::State& state) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888);
  RendererHandle renderer(SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer.get(), kDimmer.r, kDimmer.g, kDimmer.b, kDimmer.a);
  for (auto _ : state) {
    SDL_RenderFillRect(renderer.get(), &kWindow);
    SDL_RenderFlush(renderer.get());
  }
}
BENCHMARK(BM_SdlDimmer)->Unit(benchmark::kMillisecond);

void BM_DimmerHere(benchmark::State& state) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888);
  for (auto _ : state) platform::BlendFill(*window, kWindow, kDimmer, kWindow);
}
BENCHMARK(BM_DimmerHere)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
