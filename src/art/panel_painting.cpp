// Panels: the body's colour from the rounded box's distance, the inside painted a row at a time.
#include "art/panel_painting.h"

#include "art/palette.h"

namespace art {

namespace {

// Deeper inside a panel than its border and rim lines reach, in canvas pixels.
constexpr float kInteriorDepth = 12.0f;

// The body's top-lit gradient.
engine::Color WindowInterior(float y, Vec2 half) {
  using namespace palette;
  const engine::Color c = Mix(kPanelBottom, kPanelTop, Clamp01(0.5f + y / (2 * half.y)));
  return Lighten(c, 0.05f * SmoothStep(half.y - 60.0f, half.y, y));
}

engine::Color InteriorColour(float y, const PanelShape& shape) {
  return shape.style == PanelStyle::kWindow ? WindowInterior(y, shape.half) : palette::kPanelInset;
}

engine::Color WindowColour(Vec2 p, Vec2 half, float radius) {
  using namespace palette;
  auto sdf = [&](Vec2 q) { return SdRoundBox(q, half, radius); };
  const float d = sdf(p);
  const Vec2 n = OutwardNormal(sdf, p, 0.5f);
  engine::Color c = WindowInterior(p.y, half);
  const float border = Clamp01(1.0f - (-d - 3.0f));  // 3 canvas pixels wide
  c = Mix(c, Lighten(kPanelBorder, 0.25f * std::max(n.y, 0.0f)),
          border * (0.55f + 0.35f * std::max(n.y, 0.0f)));
  c = Lighten(c, 0.1f * Coverage((std::abs(d + 5.0f) - 0.5f) * kUiPixelsPerUnit));
  return c;
}

engine::Color InsetColour(Vec2 p, Vec2 half, float radius) {
  using namespace palette;
  auto sdf = [&](Vec2 q) { return SdRoundBox(q, half, radius); };
  const float d = sdf(p);
  const Vec2 n = OutwardNormal(sdf, p, 0.5f);
  engine::Color c = kPanelInset;
  c = Darken(c, 0.45f * (1.0f - Clamp01(-d / 10.0f)) * std::max(n.y, 0.0f));  // inner shadow from above
  const float rim = Clamp01(1.0f - (-d - 1.5f));
  return Mix(c, kPanelBorder, rim * 0.45f * std::max(-n.y, 0.15f));
}

// A pixel's colour outside the body's inside, or nothing for one inside.
std::optional<engine::Color> RimColour(Vec2 p, const PanelShape& shape) {
  const bool window = shape.style == PanelStyle::kWindow;
  const Vec2 half = shape.half;
  const float radius = shape.radius;
  const float d = SdRoundBox(p, half, radius);
  // Well inside, past the border and rim lines, the body is opaque and shaded by height alone.
  if (d < -kInteriorDepth) return std::nullopt;
  const engine::Color shadow =
      window ? DropShadow(p, half, radius, 7.0f, 14.0f, 0.6f) : engine::Color{0, 0, 0, 0};
  const float coverage = Coverage(d * kUiPixelsPerUnit);
  if (coverage <= 0.0f) return shadow;
  const engine::Color body = window ? WindowColour(p, half, radius) : InsetColour(p, half, radius);
  return Over(body.WithAlpha(coverage), shadow);
}

}  // namespace

PanelShape PanelShapeOf(int width, int height, PanelStyle style) {
  const Vec2 half{width * 0.5f, height * 0.5f};
  return {half, std::min(28.0f, std::min(half.x, half.y)), style};
}

engine::Color PanelColour(Vec2 p, const PanelShape& shape) {
  return RimColour(p, shape).value_or(InteriorColour(p.y, shape));
}

void PaintPanel(Canvas& canvas, const PanelShape& shape) {
  canvas.PaintMirroredRows([&](float y) { return InteriorColour(y, shape); },
                           [&](Vec2 p) { return RimColour(p, shape); });
}

engine::Color DropShadow(Vec2 p, Vec2 half, float radius, float drop, float blur, float strength) {
  const float d = SdRoundBox(p - Vec2{0, -drop}, half, radius);
  return palette::kShadow.WithAlpha(strength * (1.0f - SmoothStep(-blur * 0.5f, blur, d)));
}

}  // namespace art
