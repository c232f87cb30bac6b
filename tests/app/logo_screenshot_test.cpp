// The logo scene rendered offscreen, with no display: a picture, not a blank, with the coin in it;
// in a window smaller than the canvas, a backdrop painted at the window's own size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/widgets.h"
#include "support/game_fixture.h"

namespace {

TEST(LogoScreenshot, ShowsTheCoinOnItsPlaceWithoutAnyDisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  testing_support::TestGame test("logo-shot",
                                 {.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0), .screenshots = true});
  app::Game& game = test.game();
  for (int i = 0; i < 120; ++i) game.engine().Frame(1.0 / 60);  // the coin has settled after 1.2 s

  const auto image = game.Screenshot(720, 1280);
  ASSERT_TRUE(image);
  std::set<uint32_t> colours;
  for (int y = 0; y < image->Height(); y += 16)
    for (int x = 0; x < image->Width(); x += 16) {
      const engine::Rgba p = image->At(x, y);
      colours.insert(p.r << 16 | p.g << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 50u) << "not a blank picture";

  // The coin rests 1.6 world units below the centre: 64 pixels a unit on the 1280-pixel canvas.
  const engine::Rgba coin = image->At(360 + 30, 640 + static_cast<int>(1.6 * 64));
  EXPECT_GT(coin.r, 180);
  EXPECT_GT(coin.g, 120);
  EXPECT_LT(coin.b, 120) << "gold, not the night-blue backdrop";
  const engine::Rgba backdrop = image->At(40, 1200);
  EXPECT_GT(backdrop.b, backdrop.r);

  const auto again = game.Screenshot(720, 1280);
  ASSERT_TRUE(again);
  EXPECT_EQ(image->Pixels(), again->Pixels()) << "the same picture every time";
}

// The software renderer scales a picture on every draw until it has a copy at the size shown: a
// backdrop painted at the window's size is copied pixel for pixel from the first frame.
TEST(LogoScreenshot, BackdropIsPaintedAtTheWindowsOwnSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  testing_support::TestGame test("logo-window-size",
                                 {.screenshots = true, .preDrawWorkers = 1, .preDrawScale = 0.75f});
  app::Game& game = test.game();
  game.engine().Frame(1.0 / 60);
  const auto image = game.Screenshot(540, 960);
  ASSERT_TRUE(image);

  const engine::GameObject* backdrop = game.engine().scene().Find("Backdrop");
  ASSERT_NE(backdrop, nullptr);
  const auto painted = backdrop->GetComponent<engine::SpriteRenderer>()->sprite->image.Pixels();
  ASSERT_EQ(painted->Width(), 540);
  ASSERT_EQ(painted->Height(), 960);
  // The top and bottom bands show nothing but the backdrop.
  for (int y : {0, 1, 40, 80, 900, 958, 959})
    for (int x = 0; x < 540; ++x) ASSERT_EQ(image->At(x, y), painted->At(x, y)) << x << ", " << y;
}

}  // namespace
