// Sprites shown at another size than their texture's on the processor renderer: drawn from scaled
// copies (and opaque ones unblended), they show the pixels SDL's own scaled draw shows, flipped,
// tinted and clipped alike, in the first frame and in those that follow.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::Gradient;
using platform::testing::ListOf;
using platform::testing::SpriteItem;

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

struct Output {
  SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  const uint32_t* Pixels() const { return static_cast<const uint32_t*>(surface->pixels); }
};

struct Case {
  const char* name;
  float scaleX, scaleY;                    // reference pixels from the centre to an edge
  std::optional<engine::ScreenRect> clip;  // in reference pixels
  engine::Color tint;
  bool opaque = false;  // every pixel of the picture
};

class ScaledCopies : public ::testing::TestWithParam<Case> {};

TEST_P(ScaledCopies, ShowWhatAScaledDrawShows) {
  const Case& c = GetParam();
  const engine::Image image = Gradient(c.opaque);
  // The item's centre (200, 300) and half sizes in reference pixels; the output is at half scale.
  engine::DrawItem item =
      SpriteItem(platform::testing::SpriteOf(image),
                 engine::Affine2::Translate(200, 300) * engine::Affine2::Scale(c.scaleX, c.scaleY), c.tint);
  item.clip = c.clip;
  // SDL scaling the picture itself, as a screen-aligned copy of the same rectangle.
  Output expected;
  SDL_Renderer* renderer = expected.renderer.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.Width(), image.Height());
  SDL_UpdateTexture(texture, nullptr, image.Bytes(), image.Width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const engine::Rgba tint = c.tint.ToRgba();
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (c.clip) {
    const SDL_Rect clip{static_cast<int>(c.clip->x / 2), static_cast<int>(c.clip->y / 2),
                        static_cast<int>(c.clip->w / 2), static_cast<int>(c.clip->h / 2)};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  const float halfWidth = std::abs(c.scaleX) / 2, halfHeight = std::abs(c.scaleY) / 2;
  const SDL_FRect rect{100 - halfWidth, 150 - halfHeight, 2 * halfWidth, 2 * halfHeight};
  // Local y runs up: a positive vertical scale shows the picture upside down.
  const auto flip = static_cast<SDL_RendererFlip>((c.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (c.scaleY > 0 ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyExF(renderer, texture, nullptr, &rect, 0, nullptr, flip);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);

  Output drawn;
  platform::DrawListRenderer drawer(drawn.renderer.get());
  // Scaled by SDL in the first frames; unclipped, then through a copy made once the size held.
  for (int frame = 0; frame < 6; ++frame) {
    drawer.Draw(ListOf({item}), "en");
    int differing = 0;
    for (int i = 0; i < 360 * 640; ++i) differing += drawn.Pixels()[i] != expected.Pixels()[i];
    EXPECT_EQ(differing, 0) << "frame " << frame;
  }
}
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledCopies,
    ::testing::Values(
        Case{"Smaller", 74, -50, std::nullopt, {1, 1, 1, 1}},
        Case{"Larger", 230, -162, std::nullopt, {1, 1, 1, 1}},
        Case{"FlippedAndTinted", -90, 64, std::nullopt, {0.8f, 0.5f, 1, 0.6f}},
        Case{"Clipped", 150, -120, engine::ScreenRect{120, 240, 100, 90}, {1, 1, 1, 1}},
        Case{"Opaque", 74, -50, std::nullopt, {0.7f, 0.9f, 1, 1}, true},
        Case{"OpaqueFading", 230, -162, std::nullopt, {1, 1, 1, 0.5f}, true},
        Case{"PastTheEdges", 500, -400, engine::ScreenRect{0, 100, 720, 400}, {1, 0.8f, 0.9f, 0.7f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
