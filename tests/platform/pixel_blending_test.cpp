// Blending into window pixels shows what SDL's software renderer shows for the same copy or fill:
// every tint, alpha and target format, clipped alike.
#include "platform/sdl/pixel_blending.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 96, kHeight = 64;

// Colours and alpha that change across the picture, from clear to opaque.
SurfaceHandle Gradient(int width, int height) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Uint32 alpha = x == 0 ? 0 : x == 1 ? 255 : (x * 37 + y * 11) % 256;
      static_cast<Uint32*>(surface->pixels)[y * width + x] =
          alpha << 24 | Uint32((x * 9) % 256) << 16 | Uint32(255 - y * 3) << 8 | Uint32((x * y) % 256);
    }
  return surface;
}

// A target of the format with a background of its own, translucent where the format has alpha.
SurfaceHandle Target(Uint32 format) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format), SDL_FreeSurface);
  for (int i = 0; i < kWidth * kHeight; ++i)
    static_cast<Uint32*>(surface->pixels)[i] = Uint32(60 + i % 190) << 24 | Uint32(i % 256) << 16 |
                                               Uint32((i / 7) % 256) << 8 | Uint32(200 - i % 97);
  return surface;
}

int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  int differing = 0;
  for (int i = 0; i < kWidth * kHeight; ++i)
    differing += static_cast<const Uint32*>(a.pixels)[i] != static_cast<const Uint32*>(b.pixels)[i];
  return differing;
}

struct Case {
  const char* name;
  Uint32 format;
  SDL_Color tint;
};

class PixelBlending : public ::testing::TestWithParam<Case> {};

TEST_P(PixelBlending, CopiesShowWhatSdlCopiesShow) {
  const Case& c = GetParam();
  const SurfaceHandle source = Gradient(50, 40);
  SurfaceHandle expected = Target(c.format), blended = Target(c.format);
  const SDL_Rect clip{10, 5, 71, 50};  // rows of whole fours and a few pixels more
  {
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(expected.get()), SDL_DestroyRenderer);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), source.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    const SDL_Rect at{40, 20, 50, 40};  // reaching past the clip
    SDL_RenderCopy(renderer.get(), texture, nullptr, &at);
    SDL_RenderPresent(renderer.get());
    SDL_DestroyTexture(texture);
  }
  platform::BlendCopy({static_cast<const uint32_t*>(source->pixels), source->pitch, 50, 40}, *blended, 40, 20,
                      c.tint, clip);
  EXPECT_EQ(Differing(*expected, *blended), 0);
}

TEST_P(PixelBlending, FillsShowWhatSdlFillsShow) {
  const Case& c = GetParam();
  SurfaceHandle expected = Target(c.format), blended = Target(c.format);
  const SDL_Rect clip{10, 5, 71, 50}, rect{-20, 30, 200, 100};
  {
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(expected.get()), SDL_DestroyRenderer);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), c.tint.r, c.tint.g, c.tint.b, c.tint.a);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_RenderFillRect(renderer.get(), &rect);
    SDL_RenderPresent(renderer.get());
  }
  platform::BlendFill(*blended, rect, c.tint, clip);
  EXPECT_EQ(Differing(*expected, *blended), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tints, PixelBlending,
    ::testing::Values(Case{"ColourOnRgb", SDL_PIXELFORMAT_RGB888, {200, 120, 40, 255}},
                      Case{"FadingOnRgb", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 89}},
                      Case{"BothOnRgb", SDL_PIXELFORMAT_RGB888, {10, 250, 128, 200}},
                      Case{"ColourOnArgb", SDL_PIXELFORMAT_ARGB8888, {200, 120, 40, 255}},
                      Case{"FadingOnArgb", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 89}},
                      Case{"BothOnArgb", SDL_PIXELFORMAT_ARGB8888, {10, 250, 128, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
