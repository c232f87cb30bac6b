// Sprite textures in a long-lived renderer: a drawn picture lives on as its texture only, the
// textures stay within a byte budget, giving way least recently drawn first, a window smaller
// than the art gets halved textures, and a sprite out of sight is never drawn.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::ListOf;
using platform::testing::SpriteItem;

// A 1024 x 1024 sprite (4 MB of pixels) that counts its drawings.
struct CountedSprite {
  std::atomic<int> draws{0};
  engine::SpriteRef sprite = [this] {
    auto s = std::make_shared<engine::Sprite>();
    s->image = engine::Picture(1024, 1024, [this] {
      ++draws;
      return engine::Image(1024, 1024, platform::testing::kRed);
    });
    return s;
  }();
};

class SpriteTextures : public ::testing::Test {
 protected:
  // A sprite shows `scale` pixels wide on this output, whatever its size.
  void Show(const CountedSprite& counted, platform::DrawListRenderer& drawer, float scale = 100) {
    drawer.Draw(ListOf({SpriteItem(counted.sprite, engine::Affine2::Translate(180, 320) *
                                                       engine::Affine2::Scale(scale, scale))}),
                "en");
  }
  void Show(const CountedSprite& counted) { Show(counted, drawer_); }
  // Centred at (x, y) on the 720 x 1280 canvas, 200 canvas pixels wide, inside an optional viewport.
  void ShowAt(const CountedSprite& counted, float x, float y,
              std::optional<engine::ScreenRect> viewport = {}) {
    engine::DrawItem item =
        SpriteItem(counted.sprite, engine::Affine2::Translate(x, y) * engine::Affine2::Scale(100, 100));
    item.clip = viewport;
    drawer_.Draw(ListOf({item}), "en");
  }

  // Members end in reverse order: the drawer frees its textures while the renderer still lives.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{
      SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer};
  platform::DrawListRenderer drawer_{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload};
};

TEST_F(SpriteTextures, AnUploadedPictureIsKeptOnlyAsItsTexture) {
  CountedSprite counted;
  Show(counted);
  EXPECT_EQ(counted.draws, 1);
  EXPECT_FALSE(counted.sprite->image.IsDrawn()) << "no CPU copy beside the texture";
  Show(counted);
  EXPECT_EQ(counted.draws, 1) << "the texture is reused";
}

TEST_F(SpriteTextures, TexturesBeyondTheBudgetGiveWayLeastRecentlyDrawnFirst) {
  CountedSprite first, recent;
  std::vector<CountedSprite> others(16);  // 64 MB of textures in all
  Show(first);
  for (CountedSprite& other : others) {
    Show(other);
    Show(recent);
  }
  Show(recent);
  EXPECT_EQ(recent.draws, 1) << "drawn every frame, never dropped";
  Show(first);
  EXPECT_EQ(first.draws, 2) << "dropped, so drawn again";
}

TEST_F(SpriteTextures, AHalvedTextureShownLargerIsMadeAgainAtFullSize) {
  platform::DrawListRenderer drawer{renderer_.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                    platform::TextureDetail::kShownSize};
  CountedSprite counted;
  Show(counted, drawer, 100);
  Show(counted, drawer, 512);
  EXPECT_EQ(counted.draws, 1) << "shown at half its size or less: the halved texture serves";
  Show(counted, drawer, 600);
  EXPECT_EQ(counted.draws, 2) << "shown larger: drawn again for a full-size texture";
  Show(counted, drawer, 100);
  EXPECT_EQ(counted.draws, 2) << "the full-size texture serves smaller sizes too";
}

TEST_F(SpriteTextures, OnlyASpriteThatShowsIsDrawn) {
  const engine::ScreenRect viewport{0, 400, 720, 400};
  const struct {
    const char* where;
    float x, y;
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
    ShowAt(counted, c.x, c.y, c.clip);
    EXPECT_EQ(counted.draws, c.draws) << c.where;
  }
}

}  // namespace
