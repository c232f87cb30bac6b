// A list got ready ahead of showing, a slice at a time: pictures drawn ahead become textures (their
// pixels let go), pictures not drawn yet stay undrawn, and the first drawing of the list then
// shows what a renderer that never got it ready shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::CountedSprite;
using platform::testing::Gradient;
using platform::testing::ListOf;
using platform::testing::SpriteItem;
using platform::testing::TextItem;

struct Output {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  bool SameAs(const Output& other) const {
    const auto* a = static_cast<const uint32_t*>(surface->pixels);
    const auto* b = static_cast<const uint32_t*>(other.surface->pixels);
    return std::equal(a, a + 360 * 640, b);
  }
};

// A translucent picture, a picture drawn ahead, one not drawn yet and an outlined text, the
// pictures shown at other sizes than drawn (so scaled copies are wanted).
engine::DrawList MenuLike(const engine::SpriteRef& ahead, const engine::SpriteRef& notYet) {
  const auto place = [](float x, float y, float half) {
    return engine::Affine2::Translate(x, y) * engine::Affine2::Scale(half, -half);
  };
  engine::DrawItem text = TextItem("Play", 360, 900, 400, 80, 48);
  text.outline = engine::Color{0, 0, 0, 1};
  text.outlineWidth = 2;
  return ListOf({SpriteItem(platform::testing::SpriteOf(Gradient(false)), place(200, 300, 90)),
                 SpriteItem(ahead, place(500, 300, 75)), SpriteItem(notYet, place(360, 700, 50)), text});
}

TEST(PreparedList, IsMadeInSlicesAndDrawsAsAListNeverPrepared) {
  CountedSprite<64> ahead, notYet;
  ahead.sprite->image.DrawAhead();  // as the pre-drawer's workers would
  const engine::DrawList list = MenuLike(ahead.sprite, notYet.sprite);
  Output prepared, plain;
  platform::DrawListRenderer drawer(prepared.renderer.get(), platform::PixelKeeping::kReleaseAfterUpload);
  int slices = 0;
  bool done = false;
  while (!done && slices < 20) {
    ++slices;
    done = drawer.Prepare(list, "en", [] { return true; });  // the time is up at once
  }
  EXPECT_TRUE(done);
  EXPECT_GT(slices, 2) << "one thing made in each slice, then the time looked at";
  EXPECT_EQ(ahead.draws, 1);
  EXPECT_FALSE(ahead.sprite->image.IsDrawn()) << "its pixels live on in the texture only";
  EXPECT_EQ(notYet.draws, 0) << "getting ready draws no picture";
  EXPECT_TRUE(drawer.Prepare(list, "en", [] { return true; })) << "nothing left to make";

  drawer.Draw(list, "en");
  EXPECT_EQ(ahead.draws, 1) << "the texture made ahead is drawn";
  EXPECT_EQ(notYet.draws, 1) << "drawn by the frame that shows it";
  CountedSprite<64> otherAhead, otherNotYet;
  platform::DrawListRenderer(plain.renderer.get())
      .Draw(MenuLike(otherAhead.sprite, otherNotYet.sprite), "en");
  EXPECT_TRUE(prepared.SameAs(plain));
}

}  // namespace
