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

// A soft-edged box whose inside is shaded by height, mirrored left to right, with a see-through
// disc painted over it afterwards: the rows filled in one colour must be under the disc.
engine::Color BoxRim(art::Vec2 p) {
  const float d = std::max(std::abs(p.x) - 200, std::abs(p.y) - 150);
  return engine::Color{0.9f, 0.3f, 0.2f, art::Clamp01(0.5f - d / 8)};
}
engine::Color BoxRow(float y) { return {0.2f, 0.5f + y / 400, 0.7f, 1}; }
bool InBox(art::Vec2 p) { return std::max(std::abs(p.x), std::abs(p.y) + 20) < 180; }
void PaintDisc(art::Canvas& canvas) {
  canvas.FillColor([](art::Vec2 p) { return std::hypot(p.x - 60, p.y) - 90; }, {1, 1, 0.4f, 0.5f}, 4);
}

TEST(Canvas, RowsPaintedInOneColourMatchEveryPixelPaintedEvenUnderLaterPainting) {
  const auto everyPixel = [](art::Canvas& canvas) {
    canvas.Paint([](art::Vec2 p) { return InBox(p) ? BoxRow(p.y) : BoxRim(p); });
    PaintDisc(canvas);
  };
  const auto byRows = [](art::Canvas& canvas) {
    canvas.PaintMirroredRows(BoxRow, [](art::Vec2 p) {
      return InBox(p) ? std::nullopt : std::optional<engine::Color>(BoxRim(p));
    });
    PaintDisc(canvas);
  };
  EXPECT_EQ(art::Canvas::PaintInBands(480, 400, 1.0f, byRows).Pixels(),
            art::Canvas::PaintInBands(480, 400, 1.0f, everyPixel).Pixels());
}

}  // namespace
