// A frame works out once where each item shows (its clip, its corners) and paints the pictures it
// lacks and draws from that: what it shows is what a frame that lacked nothing shows, and what the
// same frame drawn as two halves shows (each half places the items again, in its own area).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using engine::Affine2;
using platform::testing::Gradient;
using platform::testing::SpriteItem;

constexpr int kWidth = 360, kHeight = 640;

// A gradient painted only when first needed, at every smaller size from its full pixels.
engine::SpriteRef Painted(bool opaque) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = engine::Picture(61, 43, [opaque] { return Gradient(opaque); });
  return sprite;
}

// Items of every kind a frame places: clipped by a viewport and cut by it, outlined, turned,
// shrunk (a smaller texture), tinted, beside the canvas, fully transparent, and texts.
engine::DrawList Fixture() {
  engine::DrawItem clipped =
      SpriteItem(Painted(false), Affine2::Translate(180, 200) * Affine2::Scale(150, -90));
  clipped.clip = engine::ScreenRect{60, 150, 240, 80};
  engine::DrawItem outlined = SpriteItem(
      Painted(false), Affine2::Translate(120, 380) * Affine2::Scale(60, -40), {0.9f, 0.8f, 1, 0.8f});
  outlined.outline = engine::Color{0, 0, 0, 1};
  outlined.outlineWidth = 0.05f;
  engine::DrawItem clippedText = platform::testing::TextItem("Continue?", 180, 200, 200, 40, 28);
  clippedText.clip = clipped.clip;
  return platform::testing::ListOf(
      {SpriteItem(Painted(true), Affine2::Translate(180, 60) * Affine2::Scale(170, -50)), clipped, outlined,
       SpriteItem(Painted(false),
                  Affine2::Translate(260, 420) * Affine2::Rotate(30) * Affine2::Scale(50, -50)),
       SpriteItem(Painted(false), Affine2::Translate(90, 520) * Affine2::Scale(8, -6)),
       SpriteItem(Painted(false), Affine2::Translate(500, 320) * Affine2::Scale(60, -60)),
       SpriteItem(Painted(false), Affine2::Translate(180, 560) * Affine2::Scale(60, -60), {1, 1, 1, 0}),
       clippedText, platform::testing::TextItem("Move +5", 180, 460, 240, 50, 32)},
      {0.2f, 0.3f, 0.4f, 1});
}

// Draws the list on a fresh window-like renderer, in the given areas one after the other.
std::vector<uint32_t> Drawn(const engine::DrawList& list, const std::vector<SDL_Rect>& areas) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  {
    platform::DrawListRenderer drawer{renderer.get(), platform::PixelKeeping::kReleaseAfterUpload,
                                      platform::TextureDetail::kShownSize};
    for (const SDL_Rect& area : areas) drawer.Draw(list, "en", &area);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
  }
  return pixels;
}

TEST(PlacedItems, AFrameThatPaintsWhatItLacksShowsWhatOneThatLackedNothingShows) {
  const SDL_Rect whole{0, 0, kWidth, kHeight};
  const std::vector<uint32_t> painting = Drawn(Fixture(), {whole});
  engine::DrawList drawnAhead = Fixture();
  for (const engine::DrawItem& item : drawnAhead.items)
    if (item.sprite) item.sprite->image.DrawAhead();
  EXPECT_EQ(Drawn(drawnAhead, {whole}), painting) << "every picture drawn ahead";
  EXPECT_EQ(Drawn(Fixture(), {{0, 0, kWidth, 250}, {0, 250, kWidth, kHeight - 250}}), painting)
      << "drawn as two halves";
  // The item cut by its viewport (reference pixels 60..300 x 150..230, halved on this output) shows
  // inside it alone.
  const auto at = [&painting](int x, int y) { return painting[static_cast<size_t>(y) * kWidth + x]; };
  const uint32_t background = at(2, 630);
  EXPECT_NE(at(90, 95), background);
  EXPECT_EQ(at(22, 95), background) << "beside the viewport";
  EXPECT_EQ(at(90, 65), background) << "above it";
}

}  // namespace
