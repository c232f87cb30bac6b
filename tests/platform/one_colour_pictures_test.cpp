// Pictures of one colour (scrims, solid fills) on the processor renderer show what SDL's own
// tinted, clipped copy of their texture shows, also when they reach far past the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::ListOf;
using platform::testing::SpriteItem;

struct Output {
  // The renderer draws into this surface, so the surface is declared first: it is created before
  // the renderer and destroyed after it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  // Takes a row-major index, so pixel (x, y) is y * 360 + x. This relies on rows of exactly 360 *
  // 4 bytes. RGBA32 names the byte order in memory, so reading byte by byte works on any
  // processor.
  engine::Rgba At(int i) const {
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels) + i * 4;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
  }
};

struct Case {
  const char* name;
  engine::Rgba colour;
  float halfWidth, halfHeight;             // reference pixels from the centre to an edge
  std::optional<engine::ScreenRect> clip;  // in reference pixels
  engine::Color tint;
};

class OneColourPictures : public ::testing::TestWithParam<Case> {};

TEST_P(OneColourPictures, ShowWhatATintedCopyShows) {
  const Case& c = GetParam();
  const engine::Color background{0.2f, 0.4f, 0.6f, 1};
  // The item's centre (200, 300) in reference pixels; the output is at half scale.
  engine::DrawItem item = SpriteItem(
      platform::testing::Solid(c.colour),
      engine::Affine2::Translate(200, 300) * engine::Affine2::Scale(c.halfWidth, -c.halfHeight), c.tint);
  item.clip = c.clip;

  Output expected;
  SDL_Renderer* renderer = expected.renderer.get();
  const engine::Rgba under = background.ToRgba(), tint = c.tint.ToRgba();
  SDL_SetRenderDrawColor(renderer, under.r, under.g, under.b, 255);
  SDL_RenderClear(renderer);
  // A texture of one colour gives that colour however far it is stretched, so 4 x 4 pixels are
  // enough. The 16 passed with the pixels is the row length: 4 pixels of 4 bytes.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
  const engine::Image pixels(4, 4, c.colour);
  SDL_UpdateTexture(texture, nullptr, pixels.Bytes(), 16);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // SDL multiplies the texture's colour and alpha by these values before blending, which is the
  // result a tinted item must reproduce.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (c.clip) {
    // Reference pixels are halved for this output: the clip {120, 240, 100, 90} becomes {60, 120,
    // 50, 45}.
    const SDL_Rect clip{static_cast<int>(c.clip->x / 2), static_cast<int>(c.clip->y / 2),
                        static_cast<int>(c.clip->w / 2), static_cast<int>(c.clip->h / 2)};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  // At half scale the centre is (100, 150), and the full width, twice halfWidth, shrinks to
  // halfWidth. For the scrim that is x from -800 to 1000, far past both sides.
  const SDL_FRect rect{100 - c.halfWidth / 2, 150 - c.halfHeight / 2, c.halfWidth, c.halfHeight};
  SDL_RenderCopyF(renderer, texture, nullptr, &rect);
  // SDL may hold drawing commands back; presenting carries them out, so the surface is complete
  // before it is read.
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);

  Output drawn;
  platform::DrawListRenderer drawer(drawn.renderer.get());
  drawer.Draw(ListOf({item}, background), "en");
  int differing = 0;
  // A difference of 1 is tolerated for rounding. Counting first gives one failure instead of up to
  // 230400.
  for (int i = 0; i < 360 * 640; ++i) differing += !platform::testing::Near(drawn.At(i), expected.At(i), 1);
  EXPECT_EQ(differing, 0);
}

// GoogleTest builds the test names from the case names, so these must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fills, OneColourPictures,
    ::testing::Values(
        Case{"ScrimPastTheOutput", {255, 255, 255, 255}, 1800, 3200, std::nullopt, {0.1f, 0.2f, 0.4f, 0.6f}},
        Case{"OpaqueAndClipped",
             {200, 120, 40, 255},
             300,
             200,
             engine::ScreenRect{120, 240, 100, 90},
             {1, 1, 1, 1}},
        Case{"HalfCoveredColour", {40, 220, 90, 128}, 150, 90, std::nullopt, {0.9f, 0.5f, 1, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
