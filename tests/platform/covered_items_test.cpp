// Items under an opaque picture that hides the whole area drawn are left out once its texture is
// known: the window shows what it showed when everything was drawn, for true covers and for those
// that only nearly cover (fading, clipped, short of an edge, turned), with and without bars.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using engine::Affine2;
using platform::testing::Gradient;
using platform::testing::SpriteItem;
using platform::testing::SpriteOf;

struct Case {
  const char* name;
  Affine2 cover;  // where the opaque picture lies, in reference pixels
  engine::Color tint{};
  std::optional<engine::ScreenRect> clip = std::nullopt;
  int width = 360;  // of the window, 640 high: wider windows have bars
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CoveredItems : public ::testing::TestWithParam<Case> {};

std::vector<uint32_t> Shown(SDL_Renderer* renderer, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  return pixels;
}

TEST_P(CoveredItems, ShowWhatTheyShowedDrawnInFull) {
  const Case& c = GetParam();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("covered", 0, 0, c.width, 640, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    platform::DrawListRenderer drawer(renderer);
    engine::DrawItem cover = SpriteItem(SpriteOf(Gradient(true)), c.cover, c.tint);
    cover.clip = c.clip;
    const engine::DrawList list = platform::testing::ListOf(
        {SpriteItem(SpriteOf(Gradient(false)), Affine2::Translate(300, 500) * Affine2::Scale(300, -400)),
         cover,
         SpriteItem(SpriteOf(Gradient(false)), Affine2::Translate(200, 900) * Affine2::Scale(120, -90))},
        {0.2f, 0.3f, 0.4f, 1});
    // The first draw makes the textures, so it knows of no cover: it draws every item.
    drawer.Draw(list, "en");
    const std::vector<uint32_t> full = Shown(renderer, c.width, 640);
    for (int frame = 1; frame < 3; ++frame) {
      drawer.Draw(list, "en");
      EXPECT_EQ(Shown(renderer, c.width, 640), full) << "frame " << frame;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const Affine2 kWholeCanvas = Affine2::Translate(360, 640) * Affine2::Scale(360, -640);

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredItems,
    ::testing::Values(
        Case{"Whole", kWholeCanvas}, Case{"Beyond", Affine2::Translate(360, 640) * Affine2::Scale(500, -800)},
        Case{"Tinted", kWholeCanvas, {0.6f, 0.8f, 1, 1}},
        Case{"WithBars", kWholeCanvas, {}, std::nullopt, 400}, Case{"Fading", kWholeCanvas, {1, 1, 1, 0.6f}},
        Case{"Clipped", kWholeCanvas, {}, engine::ScreenRect{0, 100, 720, 1000}},
        Case{"ShortOfAnEdge", Affine2::Translate(360, 643) * Affine2::Scale(360, -637)},
        Case{"Turned", Affine2::Translate(360, 640) * Affine2::Rotate(90) * Affine2::Scale(700, -700)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
