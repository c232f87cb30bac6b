// Redrawing only where a draw list changed: the region covers the changed items and spares the
// rest, and drawing into it over the old picture gives the same pixels as drawing the new list whole.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sdl/draw_list_renderer.h"
#include "render_probe.h"

namespace {

using platform::testing::kBlue;
using platform::testing::kGreen;
using platform::testing::kRed;
using platform::testing::ListOf;
using platform::testing::Solid;
using platform::testing::SpriteItem;
using platform::testing::TextItem;

// A 360 x 640 output: half the reference size, so a square at scale 50 is 50 pixels wide.
struct Output {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  platform::DrawListRenderer drawer{renderer};
  ~Output() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool SamePixelsAs(const Output& other) const {
    return std::memcmp(surface->pixels, other.surface->pixels,
                       static_cast<size_t>(surface->pitch) * surface->h) == 0;
  }
};

engine::DrawItem Square(engine::Rgba colour, float x, float y) {
  return SpriteItem(Solid(colour), engine::Affine2::Translate(x, y) * engine::Affine2::Scale(50, 50));
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b); }

TEST(ChangedRegion, CoversTheChangedItemsOnlyAndRedrawsThemAsAWholeDrawingWould) {
  // Output pixels of the squares at reference (180, 200) and (540, 1000).
  const SDL_Rect kept{65, 75, 50, 50}, changing{245, 475, 50, 50};
  const engine::DrawItem left = Square(kRed, 180, 200);
  const engine::DrawItem right = Square(kGreen, 540, 1000);
  const engine::DrawList before = ListOf({left, right, TextItem("7", 540, 1000, 100, 60, 40)});
  const struct {
    const char* change;
    engine::DrawList after;
  } cases[] = {
      {"recoloured", ListOf({left, Square(kBlue, 540, 1000), TextItem("7", 540, 1000, 100, 60, 40)})},
      {"removed", ListOf({left, TextItem("7", 540, 1000, 100, 60, 40)})},
      {"added", ListOf({left, right, Square(kBlue, 540, 1000), TextItem("7", 540, 1000, 100, 60, 40)})},
      {"text changed", ListOf({left, right, TextItem("8", 540, 1000, 100, 60, 40)})},
  };
  for (const auto& [change, after] : cases) {
    SCOPED_TRACE(change);
    Output partial, whole;
    const auto region = partial.drawer.ChangedRegion(before, after);
    ASSERT_TRUE(region);
    EXPECT_TRUE(Overlap(*region, changing));
    EXPECT_FALSE(Overlap(*region, kept));
    partial.drawer.Draw(before, "en");
    partial.drawer.Draw(after, "en", &*region);
    whole.drawer.Draw(after, "en");
    EXPECT_TRUE(partial.SamePixelsAs(whole));
  }
}

TEST(ChangedRegion, IsEmptyForListsThatShowTheSame) {
  Output output;
  const engine::DrawList list = ListOf({Square(kRed, 180, 200), Square(kGreen, 540, 1000)});
  EXPECT_FALSE(output.drawer.ChangedRegion(list, list));
}

}  // namespace
