// Panels painted a row at a time inside match the same panel worked out pixel by pixel.
#include "art/panel_painting.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Paints each panel twice into canvases of equal size, asking PanelColour for every pixel and then
// going through PaintPanel, and compares the two. The per-pixel picture is the reference, so a
// shortcut in the row painting that alters the look shows up here.
struct PanelCase {
  int width, height;
  art::PanelStyle style;
  float unitPx;  // canvas pixels per unit: full size, and the odd scales of a smaller window
};

// Walks the first image's bounds, so both need the same size; differences can be negative, hence
// the abs.
int LargestChannelDifference(const engine::Image& a, const engine::Image& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const engine::Rgba p = a.At(x, y), q = b.At(x, y);
      for (int d : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}) largest = std::max(largest, std::abs(d));
    }
  }
  return largest;
}

TEST(PaintPanel, MatchesThePanelWorkedOutPerPixel) {
  using art::PanelStyle;
  const PanelCase cases[] = {
      {660, 1000, PanelStyle::kWindow, 2.0f}, {660, 1000, PanelStyle::kWindow, 0.77f},
      {616, 836, PanelStyle::kInset, 1.5f},   {584, 120, PanelStyle::kInset, 2.0f},
      {40, 30, PanelStyle::kWindow, 2.0f},    {30, 400, PanelStyle::kInset, 1.13f},
      {24, 24, PanelStyle::kWindow, 0.5f},
  };
  for (const PanelCase& c : cases) {
    const art::PanelShape shape = art::PanelShapeOf(c.width, c.height, c.style);
    const int m = art::kUiShadowMargin;
    // The margin counts on both sides before scaling, and fractions are cut off: the 24 x 24 panel
    // at 0.5 gives 12 + m pixels a side.
    const int w = static_cast<int>((c.width + 2 * m) * c.unitPx),
              h = static_cast<int>((c.height + 2 * m) * c.unitPx);
    const engine::Image perPixel = art::Canvas::PaintInBands(w, h, c.unitPx, [&](art::Canvas& canvas) {
      canvas.Paint([&](art::Vec2 p) { return art::PanelColour(p, shape); });
    });
    const engine::Image byRows = art::Canvas::PaintInBands(
        w, h, c.unitPx, [&](art::Canvas& canvas) { art::PaintPanel(canvas, shape); });
    // One step of 255 is allowed: 128 against 129 passes, 128 against 130 fails.
    EXPECT_LE(LargestChannelDifference(perPixel, byRows), 1)
        << c.width << "x" << c.height << " style " << static_cast<int>(c.style) << " at " << c.unitPx;
  }
}

}  // namespace
