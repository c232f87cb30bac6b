// Sprite textures in a long-lived renderer: a drawn picture lives on as its texture only, and the
// textures stay within a byte budget, giving way least recently drawn first.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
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
  void Show(const CountedSprite& counted) {
    drawer_.Draw(ListOf({SpriteItem(counted.sprite, engine::Affine2::Translate(180, 320) *
                                                        engine::Affine2::Scale(100, 100))}),
                 "en");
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

}  // namespace
