// A picture painted in bands, on several threads when it is large, is the picture one canvas
// paints whole.
#include <gtest/gtest.h>

#include <cmath>

#include "art/shapes.h"

namespace {

// A soft disc over a diagonal gradient: every band and row differs, edges fall inside bands.
void PaintSample(art::Canvas& canvas) {
  canvas.Paint([](art::Vec2 p) { return engine::Color{0.5f + p.x / 2000, 0.4f, 0.5f - p.y / 3000, 1}; });
  canvas.FillColor([](art::Vec2 p) { return std::hypot(p.x, p.y) - 300; }, {1, 0.8f, 0.2f, 0.7f}, 6);
}

TEST(Canvas, PaintingInBandsGivesTheWholeCanvasPictureForSmallAndLargePictures) {
  for (const auto& [width, height] : {std::pair{90, 70}, std::pair{720, 1280}}) {
    art::Canvas whole(width, height, 1.0f);
    PaintSample(whole);
    EXPECT_EQ(art::Canvas::PaintInBands(width, height, 1.0f, PaintSample).Pixels(), whole.ToImage().Pixels())
        << width << " x " << height;
  }
}

}  // namespace
