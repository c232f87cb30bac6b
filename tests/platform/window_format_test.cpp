// A window drawn by the processor renderer gets sprite textures in its own pixel format: the
// picture it shows is the one an RGBA output shows (within SDL's blending rounding), for opaque and
// translucent sprites, scaled, tinted, fading and partly outside the output, and a dimmer; turned
// ones within a source pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::Gradient;
using platform::testing::ListOf;
using platform::testing::SpriteItem;

constexpr int kWidth = 360, kHeight = 640;

engine::DrawList Scene() {
  using engine::Affine2;
  const auto opaque = platform::testing::SpriteOf(Gradient(true));
  const auto translucent = platform::testing::SpriteOf(Gradient(false));
  return ListOf(
      {SpriteItem(opaque, Affine2::Translate(360, 640) * Affine2::Scale(360, -640)),
       SpriteItem(translucent, Affine2::Translate(200, 300) * Affine2::Scale(150, -100)),
       SpriteItem(opaque, Affine2::Translate(500, 900) * Affine2::Scale(61, -43), {0.6f, 0.9f, 1, 0.5f}),
       SpriteItem(translucent, Affine2::Translate(100, 1100) * Affine2::Scale(400, -300), {1, 1, 1, 0.7f}),
       SpriteItem(translucent, Affine2::Translate(500, 200) * Affine2::Scale(61, -43), {0.8f, 0.5f, 1, 0.6f}),
       SpriteItem(platform::testing::Solid(platform::testing::kWhite),
                  Affine2::Translate(360, 640) * Affine2::Scale(1000, 1500), {0.1f, 0.2f, 0.3f, 0.6f})},
      {0.2f, 0.3f, 0.4f, 1});
}

// Turned sprites over the background, a translucent one and a tinted opaque one (whose texture has
// no alpha): the window blends them itself, sampling as SDL's triangles do to within a source pixel.
engine::DrawList Turned() {
  using engine::Affine2;
  const auto opaque = platform::testing::SpriteOf(Gradient(true));
  const auto translucent = platform::testing::SpriteOf(Gradient(false));
  return ListOf(
      {SpriteItem(translucent, Affine2::Translate(400, 500) * Affine2::Rotate(30) * Affine2::Scale(80, 60)),
       SpriteItem(opaque, Affine2::Translate(250, 900) * Affine2::Rotate(-40) * Affine2::Scale(70, -50),
                  {0.9f, 0.7f, 1, 0.8f})},
      {0.2f, 0.3f, 0.4f, 1});
}

std::vector<engine::Rgba> Shown(SDL_Renderer* renderer) {
  std::vector<engine::Rgba> pixels(kWidth * kHeight);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
  return pixels;
}

TEST(WindowFormat, SpritesShowAsOnAnRgbaOutput) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("format", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* windowRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(windowRenderer, nullptr) << SDL_GetError();
  ASSERT_NE(SDL_GetWindowSurface(window)->format->format, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* rgbaRenderer = SDL_CreateSoftwareRenderer(surface);
  {
    platform::DrawListRenderer inWindow(windowRenderer), inRgba(rgbaRenderer);
    const engine::DrawList list = Scene();
    for (int frame = 0; frame < 5; ++frame) {  // scaled by SDL first, then from scaled copies
      inWindow.Draw(list, "en");
      inRgba.Draw(list, "en");
      const std::vector<engine::Rgba> a = Shown(windowRenderer), b = Shown(rgbaRenderer);
      int differing = 0;
      for (size_t i = 0; i < a.size(); ++i) differing += !platform::testing::Near(a[i], b[i], 2);
      EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    // The turned sprite covers the same pixels, and most of them show the same source pixel.
    const engine::DrawList turned = Turned();
    inWindow.Draw(turned, "en");
    inRgba.Draw(turned, "en");
    const std::vector<engine::Rgba> a = Shown(windowRenderer), b = Shown(rgbaRenderer);
    const engine::Rgba background = b[0];
    // A pixel of the window matches when the RGBA output shows its colour there or one pixel away.
    const auto matches = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int u = std::clamp(x + dx, 0, kWidth - 1), v = std::clamp(y + dy, 0, kHeight - 1);
          if (platform::testing::Near(a[y * kWidth + x], b[v * kWidth + u], 2)) return true;
        }
      return false;
    };
    int covered = 0, unmatched = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        covered += !platform::testing::Near(b[y * kWidth + x], background, 2);
        unmatched += !matches(x, y);
      }
    EXPECT_GT(covered, 3000);
    EXPECT_LT(unmatched, covered / 25);
  }
  SDL_DestroyRenderer(rgbaRenderer);
  SDL_FreeSurface(surface);
  SDL_DestroyRenderer(windowRenderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
