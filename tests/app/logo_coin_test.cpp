// The logo's coin, drawn ahead while the window opens, is the drawing the window's renderer shows:
// the logo's first frame paints no coin of its own, at any window size.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/image.h"
#include "engine/render_list.h"
#include "platform/sdl/draw_list_renderer.h"
#include "scene/scenes.h"
#include "support/game_fixture.h"

namespace {

// The sizes of `picture` whose pixels are held.
std::set<int> DrawnSizes(const engine::Picture& picture) {
  std::set<int> drawn;
  for (int steps = 0; steps <= engine::Picture::kMostSteps; ++steps)
    if (picture.Smaller(steps).IsDrawn()) drawn.insert(picture.Smaller(steps).Width());
  return drawn;
}

TEST(LogoCoin, TheFirstFrameShowsTheCoinDrawnAhead) {
  testing_support::TestGame game("LogoCoin");
  game.Frames(1);
  const engine::DrawList logo = engine::BuildDrawList(game.engine().scene());
  for (const float scale : {0.45f, 0.75f, 1.0f}) {
    SCOPED_TRACE(scale);
    const engine::Picture ahead = scene::LogoPicturesToDrawFirst(scale).awaited.front();
    ahead.DrawAhead();
    const std::set<int> before = DrawnSizes(ahead);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(720 * scale), static_cast<int>(1280 * scale), 32,
                                       SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    platform::DrawListRenderer drawer{renderer.get(), platform::PixelKeeping::kKeep,
                                      platform::TextureDetail::kShownSize};
    drawer.Draw(logo, "en");
    EXPECT_EQ(DrawnSizes(ahead), before) << "no other size of the coin was painted";
  }
}

}  // namespace
