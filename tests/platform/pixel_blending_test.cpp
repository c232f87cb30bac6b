// Blending into window pixels shows what SDL's software renderer shows for the same copy, scaled
// copy or fill: every tint, alpha, source and target format, clipped alike.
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

// Pixels that differ in the bytes the target's format holds.
int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  const Uint32 held = a.format->Amask ? 0xffffffffu : 0x00ffffffu;
  int differing = 0;
  for (int i = 0; i < kWidth * kHeight; ++i)
    differing +=
        ((static_cast<const Uint32*>(a.pixels)[i] ^ static_cast<const Uint32*>(b.pixels)[i]) & held) != 0;
  return differing;
}

struct Case {
  const char* name;
  Uint32 format;
  SDL_Color tint;
  bool opaque = false;  // the source has no alpha: an opaque picture in the window's format
};

class PixelBlending : public ::testing::TestWithParam<Case> {
 protected:
  // The gradient, or its colours in the target's format with alpha bytes left for garbage.
  SurfaceHandle Source() const {
    SurfaceHandle gradient = Gradient(50, 40);
    if (!GetParam().opaque) return gradient;
    SurfaceHandle colours(SDL_ConvertSurfaceFormat(gradient.get(), SDL_PIXELFORMAT_RGB888, 0),
                          SDL_FreeSurface);
    auto* pixels = static_cast<Uint32*>(colours->pixels);
    for (int i = 0; i < colours->w * colours->h; ++i)
      pixels[i] = (pixels[i] & 0xffffff) | Uint32(i * 53 % 256) << 24;
    return colours;
  }

  // SDL copying `source` onto `at` of `target` inside `clip`, as the window's renderer is told to:
  // opaque pictures unblended unless they fade.
  void DrawWithSdl(SDL_Surface& source, SDL_Surface& target, const SDL_Rect& at, const SDL_Rect& clip) const {
    const Case& c = GetParam();
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(&target), SDL_DestroyRenderer);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), &source);
    SDL_SetTextureBlendMode(texture, c.opaque && c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_RenderCopy(renderer.get(), texture, nullptr, &at);
    SDL_RenderPresent(renderer.get());
    SDL_DestroyTexture(texture);
  }
};

platform::PixelRows RowsOf(const SDL_Surface& surface) {
  return {static_cast<const uint32_t*>(surface.pixels), surface.pitch, surface.w, surface.h};
}

TEST_P(PixelBlending, CopiesShowWhatSdlCopiesShow) {
  const Case& c = GetParam();
  const SurfaceHandle source = Source();
  SurfaceHandle expected = Target(c.format), blended = Target(c.format);
  const SDL_Rect clip{10, 5, 71, 50};                       // rows of whole fours and a few pixels more
  DrawWithSdl(*source, *expected, {40, 20, 50, 40}, clip);  // reaching past the clip
  platform::BlendCopy(RowsOf(*source), c.opaque, *blended, 40, 20, c.tint, clip);
  EXPECT_EQ(Differing(*expected, *blended), 0);
}

// Larger and smaller, inside the clip, and reaching past the target's corner (SDL scales the whole
// picture there too, then clips).
TEST_P(PixelBlending, ScaledCopiesShowWhatSdlScaledCopiesShow) {
  const Case& c = GetParam();
  const SurfaceHandle source = Source();
  const SDL_Rect whole{0, 0, kWidth, kHeight}, clip{10, 5, 71, 50};
  for (const auto& [shown, within] :
       {std::pair{SDL_Rect{7, 3, 83, 57}, whole}, std::pair{SDL_Rect{20, 10, 31, 23}, clip},
        std::pair{SDL_Rect{-30, -20, 110, 70}, clip}}) {
    SurfaceHandle expected = Target(c.format), blended = Target(c.format);
    DrawWithSdl(*source, *expected, shown, within);
    platform::BlendScaled(RowsOf(*source), c.opaque, *blended, shown, c.tint, within);
    EXPECT_EQ(Differing(*expected, *blended), 0) << shown.w << "x" << shown.h;
  }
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
                      Case{"UntintedOnRgb", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 255}},
                      Case{"ColourOnArgb", SDL_PIXELFORMAT_ARGB8888, {200, 120, 40, 255}},
                      Case{"FadingOnArgb", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 89}},
                      Case{"BothOnArgb", SDL_PIXELFORMAT_ARGB8888, {10, 250, 128, 200}},
                      Case{"UntintedOnArgb", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}},
                      Case{"OpaqueTinted", SDL_PIXELFORMAT_RGB888, {200, 120, 40, 255}, true},
                      Case{"OpaqueFading", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 89}, true},
                      Case{"OpaqueUntinted", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 255}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
