// Blending a fading 470 x 470 sprite and a translucent dimmer over a 540 x 960 window picture: SDL's
// software renderer, and the blending done here, on the window's RGB888 pixels.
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

void BM_SdlFadingCopy(benchmark::State& state) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888),
                sprite = Surface(470, 470, SDL_PIXELFORMAT_ARGB8888);
  RendererHandle renderer(SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), sprite.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, kFading.r, kFading.g, kFading.b);
  SDL_SetTextureAlphaMod(texture, kFading.a);
  for (auto _ : state) {
    SDL_RenderCopy(renderer.get(), texture, nullptr, &kSprite);
    SDL_RenderFlush(renderer.get());
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_SdlFadingCopy)->Unit(benchmark::kMillisecond);

void BM_FadingCopyHere(benchmark::State& state) {
  SurfaceHandle window = Surface(540, 960, SDL_PIXELFORMAT_RGB888),
                sprite = Surface(470, 470, SDL_PIXELFORMAT_ARGB8888);
  const platform::PixelRows rows{static_cast<const uint32_t*>(sprite->pixels), sprite->pitch, 470, 470};
  for (auto _ : state) platform::BlendCopy(rows, false, *window, kSprite.x, kSprite.y, kFading, kWindow);
}
BENCHMARK(BM_FadingCopyHere)->Unit(benchmark::kMillisecond);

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
