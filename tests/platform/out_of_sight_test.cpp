// A renderer leaves out what does not show before making its picture: an item beside the canvas
// or scrolled out of its viewport costs no drawing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::ListOf;
using platform::testing::SpriteItem;
using CountedSprite = platform::testing::CountedSprite<64>;

TEST(OutOfSight, OnlyASpriteThatShowsIsDrawn) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  platform::DrawListRenderer drawer{renderer.get(), platform::PixelKeeping::kReleaseAfterUpload};

  const engine::ScreenRect viewport{0, 400, 720, 400};
  const struct {
    const char* where;
    float x, y;  // the centre of a sprite 200 canvas pixels wide, on the 720 x 1280 canvas
    std::optional<engine::ScreenRect> clip;
    int draws;
  } cases[] = {
      {"on the canvas", 360, 640, {}, 1},
      {"reaching in over the right edge", 720 + 60, 640, {}, 1},
      {"beside the canvas, as a page set up out of sight", 2 * 720 + 360, 640, {}, 0},
      {"past the bottom edge", 360, 1280 + 120, {}, 0},
      {"in its viewport", 360, 600, viewport, 1},
      {"scrolled out of its viewport", 360, 200, viewport, 0},
  };
  for (const auto& c : cases) {
    CountedSprite counted;
    engine::DrawItem item =
        SpriteItem(counted.sprite, engine::Affine2::Translate(c.x, c.y) * engine::Affine2::Scale(100, 100));
    item.clip = c.clip;
    drawer.Draw(ListOf({item}), "en");
    EXPECT_EQ(counted.draws, c.draws) << c.where;
  }
}

}  // namespace
