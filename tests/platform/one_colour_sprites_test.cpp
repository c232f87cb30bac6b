// Sprites of one colour (scrims, solid fills) are drawn as filled rectangles: they show the pixels
// SDL's own copy of the picture shows, tinted, blended and clipped alike, also where they reach far
// past the output's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::ListOf;
using platform::testing::SpriteItem;

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

constexpr int kWidth = 360, kHeight = 640;  // half the reference canvas
constexpr engine::Color kBackground{0.3f, 0.5f, 0.7f, 1};

struct Output {
  // Members are destroyed in reverse order, so the renderer goes before the surface it draws into.
  SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  // One 32-bit word per pixel, so comparing two words compares all four channels at once.
  const uint32_t* Pixels() const { return static_cast<const uint32_t*>(surface->pixels); }
};

struct Case {
  const char* name;
  engine::Rgba colour;
  engine::Color tint;
  float halfWidth, halfHeight;                            // reference pixels, around the centre (200, 300)
  std::optional<engine::ScreenRect> clip = std::nullopt;  // in reference pixels
};

// GoogleTest finds this function through the argument's namespace and prints the case name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class OneColourSprites : public ::testing::TestWithParam<Case> {};

// SDL copying the picture onto the part of the rectangle inside the output.
void DrawExpected(const Output& expected, const Case& c) {
  SDL_Renderer* renderer = expected.renderer.get();
  const engine::Rgba background = kBackground.ToRgba();
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer);
  const engine::Image image(4, 4, c.colour);
  // The copy is stretched from a 4 x 4 texture; with a single colour the stretching cannot change
  // any pixel.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
  SDL_UpdateTexture(texture, nullptr, image.Bytes(), 16);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const engine::Rgba tint = c.tint.ToRgba();
  // The tint goes in as SDL's own multipliers, so the blending and rounding compared against are
  // those of SDL's copy.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (c.clip) {
    // The clip is given in reference pixels and the output is half that size, so all four values
    // are halved.
    const SDL_Rect clip{static_cast<int>(c.clip->x / 2), static_cast<int>(c.clip->y / 2),
                        static_cast<int>(c.clip->w / 2), static_cast<int>(c.clip->h / 2)};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  // Cuts the rectangle to the output by hand. With half sizes 1000 and 1500 it would run from
  // (-400, -600) to (600, 900) and becomes exactly 0..360 by 0..640. Because the texture has one
  // colour, cutting it changes no visible pixel. The 74 x 50 cases stay whole, at x 63..137 and y
  // 125..175.
  const float left = std::max(0.0f, 100 - c.halfWidth / 2), top = std::max(0.0f, 150 - c.halfHeight / 2);
  const float right = std::min<float>(kWidth, 100 + c.halfWidth / 2),
              bottom = std::min<float>(kHeight, 150 + c.halfHeight / 2);
  const SDL_FRect rect{left, top, right - left, bottom - top};
  SDL_RenderCopyF(renderer, texture, nullptr, &rect);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
}

TEST_P(OneColourSprites, ShowWhatACopyShows) {
  const Case& c = GetParam();
  Output expected;
  DrawExpected(expected, c);

  Output drawn;
  platform::DrawListRenderer drawer(drawn.renderer.get());
  // The positive y scale turns the picture upside down, which makes no difference with a single
  // colour.
  engine::DrawItem item = SpriteItem(
      platform::testing::Solid(c.colour),
      engine::Affine2::Translate(200, 300) * engine::Affine2::Scale(c.halfWidth, c.halfHeight), c.tint);
  item.clip = c.clip;
  drawer.Draw(ListOf({item}, kBackground), "en");
  int differing = 0;
  // The comparison is exact, alpha included, so even a rounding difference of 1 in one channel
  // counts.
  for (int i = 0; i < kWidth * kHeight; ++i) differing += drawn.Pixels()[i] != expected.Pixels()[i];
  EXPECT_EQ(differing, 0);
}
// The half sizes and clip values are even, so at half scale each edge falls on a whole pixel and
// partly covered pixels cannot blur the exact comparison. Keep that when adding a case. Between
// them the cases cover opaque and translucent colours, tints with and without alpha, a clip, and
// rectangles larger than the output.
INSTANTIATE_TEST_SUITE_P(
    Colours, OneColourSprites,
    ::testing::Values(
        Case{"WhiteTintedTranslucent", {255, 255, 255, 255}, {0.2f, 0.4f, 0.9f, 0.7f}, 74, 50},
        Case{"Translucent", {200, 100, 50, 128}, {1, 1, 1, 0.8f}, 74, 50},
        Case{"Opaque", {200, 100, 50, 255}, {0.5f, 1, 1, 1}, 74, 50},
        Case{"PastTheEdges", {255, 255, 255, 255}, {0.9f, 0.9f, 1, 0.6f}, 1000, 1500},
        Case{"ScrimFarPastTheOutput", {255, 255, 255, 255}, {0.1f, 0.2f, 0.4f, 0.6f}, 1800, 3200},
        Case{"OpaqueAndClipped",
             {200, 120, 40, 255},
             {1, 1, 1, 1},
             300,
             200,
             engine::ScreenRect{120, 240, 100, 90}},
        Case{"HalfCoveredColour", {40, 220, 90, 128}, {0.9f, 0.5f, 1, 0.8f}, 150, 90}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
