// The icon set: coins, stars, items, controls and menu symbols, each drawn in a unit square.
#include <array>
#include <string>

#include "art/glyphs.h"
#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "art/ui_art.h"

namespace art {

namespace {

using engine::Color;
constexpr Color kInk = Hex(0x1B2340);  // outline of coloured icons

// Draws into an icon's unit square: x and y from -0.5 to 0.5, y up.
class IconPainter {
 public:
  // The canvas is held by reference, so a painter must not outlive it. pixel_ is the side of one
  // canvas pixel in icon units: 1/64 when the unit is 64 pixels.
  explicit IconPainter(Canvas& canvas) : canvas_(canvas), pixel_(1.0f / canvas.UnitPx()) {}
  float Pixel() const { return pixel_; }

  // A white symbol with a soft shadow, for use on buttons.
  template <class Sdf>
  void Glyph(const Sdf& sdf) {
    // Layers are painted back to front, so the shadow has to come before the symbol that covers
    // most of it.
    Shadow(sdf, 0.0f);
    canvas_.Fill(sdf, [](Vec2 p) { return Mix(Hex(0xE4E9F4), palette::kWhite, Clamp01(0.5f + p.y)); });
  }

  // A coloured object with a dark outline, a vertical gradient and a bevelled rim.
  template <class Sdf>
  void Solid(const Sdf& sdf, Color top, Color bottom, float outline = 0.035f) {
    // Subtracting from a signed distance grows the shape. The ink fills the grown shape and Shade
    // then covers the original one, which leaves a dark rim `outline` wide. The shadow takes the
    // grown shape too, so it needs no growth of its own.
    auto outer = [&](Vec2 p) { return sdf(p) - outline; };
    Shadow(outer, 0.0f);
    canvas_.FillColor(outer, kInk);
    Shade(sdf, top, bottom, 0.07f);
  }

  // Gradient fill with a bevel, no outline.
  template <class Sdf>
  void Shade(const Sdf& sdf, Color top, Color bottom, float bevel) {
    canvas_.Fill(sdf, [&](Vec2 p) {
      // The gradient is fixed to the icon, not to the shape: it runs from y = -0.45 to 0.45. A
      // shape that fills only part of the icon gets only part of it; the lock's body, from -0.4 to
      // 0.06, goes from 0.06 to about 0.57 of the way to `top`.
      const Color c = Mix(bottom, top, Clamp01(0.5f + p.y * 1.1f));
      return BevelEdge(c, sdf, p, sdf(p), bevel, 0.45f, pixel_);
    });
  }

  template <class Sdf>
  void Flat(const Sdf& sdf, Color colour) {
    canvas_.FillColor(sdf, colour);
  }

 private:
  template <class Sdf>
  void Shadow(const Sdf& sdf, float grow) {
    canvas_.FillColor(
        [&](Vec2 p) {
          // Sampling 0.03 higher moves the shape 0.03 down: an edge at y = -0.4 casts its shadow's
          // edge at -0.43.
          return sdf(p - Vec2{0.0f, -0.03f}) - grow;
        },
        palette::kShadow.WithAlpha(0.45f), 0.05f);
  }

  Canvas& canvas_;
  float pixel_;
};

// Turns the distance to a line or arc into the signed distance of a band `width` wide around it.
// With width 0.1, a point 0.03 from the line gives -0.02, which is inside.
float Stroke(float distance, float width) { return distance - width * 0.5f; }

// Poly shapes kept as statics: built once, read by every pixel.
const std::vector<Vec2>& StarShape() {
  // The language builds a local static once even when several threads make the first call, which
  // matters because pictures can be drawn on worker threads.
  static const std::vector<Vec2> star = StarPoints(5, 0.43f, 0.19f, 0.0f);
  return star;
}

void DrawCoin(IconPainter& icon) {
  using namespace palette;
  icon.Solid([](Vec2 p) { return SdCircle(p, 0.43f); }, kGold, kGoldDark);
  // The lighter colour is at the bottom here, the reverse of the rim, so the inner disc looks
  // sunken and the hexagon after it raised.
  icon.Shade([](Vec2 p) { return SdCircle(p, 0.33f); }, kGoldDark, Lighten(kGold, 0.2f), 0.04f);
  icon.Shade([](Vec2 p) { return SdHexagon(p, 0.17f, 0.03f); }, Lighten(kGold, 0.55f), kGold, 0.05f);
  // The glint is an arc from 99 to 162 degrees, at the upper left. Its radius of 0.37 keeps it on
  // the rim, between the inner disc at 0.33 and the edge at 0.43.
  icon.Flat([](Vec2 p) { return Stroke(DistArc(p, 0.37f, 0.55f * kPi, 0.35f * kPi), 0.035f); },
            palette::kWhite.WithAlpha(0.75f));
}

// Adding 0.03 to y lowers the star by that much, and the 0.02 taken off rounds its points. Both
// star icons use this shape, so they match when one replaces the other.
float StarSdf(Vec2 p) { return SdPolygon(p + Vec2{0, 0.03f}, StarShape()) - 0.02f; }

void DrawStarFilled(IconPainter& icon) {
  icon.Solid(StarSdf, Lighten(palette::kGold, 0.3f), palette::kGoldDark);
  icon.Flat([](Vec2 p) { return SdCircle(p - Vec2{-0.08f, 0.1f}, 0.06f); }, palette::kWhite.WithAlpha(0.6f));
}

void DrawStarEmpty(IconPainter& icon) {
  // The 0.035 is also Solid's default outline, so the empty star has the same outer size as the
  // filled one.
  icon.Flat([](Vec2 p) { return StarSdf(p) - 0.035f; }, palette::kPanelBorder.WithAlpha(0.55f));
  icon.Shade(StarSdf, Hex(0x0E1730), Hex(0x1C2A4C), 0.06f);
}

void DrawHint(IconPainter& icon) {
  using namespace palette;
  // Five rays at 18, 54, 90, 126 and 162 degrees. They are painted before the bulb so that its
  // outline covers their inner ends: the upright ray starts near y = 0.355, while the outline
  // reaches 0.385.
  for (int i = 0; i < 5; ++i) {
    const float angle = kPi * (0.1f + 0.2f * i);
    icon.Flat(
        [&](Vec2 p) {
          return Stroke(
              DistSegment(p, Polar(0.33f, angle) + Vec2{0, 0.05f}, Polar(0.4f, angle) + Vec2{0, 0.05f}),
              0.05f);
        },
        Lighten(kGold, 0.3f));
  }
  auto glass = [](Vec2 p) {
    // The smaller of two signed distances is the union of the shapes, so bulb and neck share one
    // outline with no seam between them.
    return std::min(SdCircle(p - Vec2{0, 0.08f}, 0.27f),
                    SdRoundBox(p - Vec2{0, -0.14f}, {0.12f, 0.1f}, 0.04f));
  };
  icon.Solid(glass, Hex(0xFFF6C8), Hex(0xFFC53D));
  icon.Flat(
      [](Vec2 p) {
        return Stroke(DistArc(p - Vec2{0, 0.08f}, 0.19f, 0.6f * kPi, 0.35f * kPi), 0.05f);
      },
      kWhite.WithAlpha(0.8f));
  icon.Solid(
      [](Vec2 p) {
        return SdRoundBox(p - Vec2{0, -0.31f}, {0.13f, 0.09f}, 0.04f);
      },
      kSteel, kSteelDark);
  // The second term is zero up to 0.12 from the middle and grows beyond it, which ends the groove
  // at about x = 0.1325 on either side, roughly the width of the base.
  icon.Flat(
      [](Vec2 p) { return Stroke(std::abs(p.y + 0.31f), 0.025f) + std::max(0.0f, std::abs(p.x) - 0.12f); },
      kSteelDark);
}

void DrawTurn(IconPainter& icon) {
  using namespace palette;
  icon.Solid([](Vec2 p) { return SdHexagon(p, 0.2f, 0.04f); }, Lighten(kAmber, 0.35f), kAmber);
  constexpr float kFrom = 0.62f * kPi, kSweep = 1.5f * kPi;
  // The arc runs counter-clockwise for 270 degrees from about 112, so it ends at about 22 degrees.
  // The head is worked out from that end and follows if the angles change; dividing by the radius
  // 0.36 gives a unit vector pointing outwards.
  const Vec2 tip = Polar(0.36f, kFrom + kSweep);
  const Vec2 along = Rotate(tip * (1.0f / 0.36f), kPi / 2);  // direction the arrow travels
  const Vec2 side = tip * (1.0f / 0.36f);
  const std::array<Vec2, 3> head = {tip + along * 0.16f, tip + side * 0.13f, tip - side * 0.13f};
  icon.Glyph([&](Vec2 p) {
    return std::min(Stroke(DistArc(p, 0.36f, kFrom, kSweep), 0.09f), SdPolygon(p, head) - 0.015f);
  });
}

void DrawReturn(IconPainter& icon) {
  const std::array<Vec2, 3> head = {Vec2{-0.42f, 0.18f}, Vec2{-0.16f, 0.39f}, Vec2{-0.16f, -0.03f}};
  icon.Glyph([&](Vec2 p) {
    // The half circle's ends must meet the two straight strokes: its centre at y = -0.04 and
    // radius 0.22 put them at 0.18 and -0.26, the heights used below. The upper stroke stops
    // inside the arrowhead, so no gap shows.
    const float hook = DistArc(p - Vec2{0.04f, -0.04f}, 0.22f, -0.5f * kPi, kPi);
    const float top = DistSegment(p, {0.04f, 0.18f}, {-0.2f, 0.18f});
    const float tail = DistSegment(p, {0.04f, -0.26f}, {-0.22f, -0.26f});
    return std::min(Stroke(std::min(std::min(hook, top), tail), 0.12f), SdPolygon(p, head) - 0.02f);
  });
}

void DrawPause(IconPainter& icon) {
  // Taking the absolute value of x mirrors one bar into two, each from 0.055 to 0.205 off the
  // middle.
  icon.Glyph([](Vec2 p) { return SdRoundBox(Vec2{std::abs(p.x) - 0.13f, p.y}, {0.075f, 0.27f}, 0.04f); });
}

// Shared by both sound icons, so the speaker stays in place when one is swapped for the other.
float Speaker(Vec2 p) {
  static const std::array<Vec2, 6> kCone = {
      {{-0.36f, -0.11f}, {-0.2f, -0.11f}, {0.0f, -0.3f}, {0.0f, 0.3f}, {-0.2f, 0.11f}, {-0.36f, 0.11f}}};
  return SdPolygon(p - Vec2{0.02f, 0}, kCone) - 0.025f;
}

void DrawSoundOn(IconPainter& icon) {
  icon.Glyph([](Vec2 p) {
    // Both arcs are centred on the cone's mouth and are symmetrical about the horizontal, since
    // each sweep is twice its negative start angle.
    const float waves = std::min(DistArc(p - Vec2{0.02f, 0}, 0.17f, -0.28f * kPi, 0.56f * kPi),
                                 DistArc(p - Vec2{0.02f, 0}, 0.31f, -0.3f * kPi, 0.6f * kPi));
    return std::min(Speaker(p), Stroke(waves, 0.06f));
  });
}

void DrawSoundOff(IconPainter& icon) {
  icon.Glyph([](Vec2 p) {
    const Vec2 c{0.27f, 0};
    const float cross = std::min(DistSegment(p, c + Vec2{-0.12f, -0.12f}, c + Vec2{0.12f, 0.12f}),
                                 DistSegment(p, c + Vec2{-0.12f, 0.12f}, c + Vec2{0.12f, -0.12f}));
    return std::min(Speaker(p), Stroke(cross, 0.07f));
  });
}

void DrawLock(IconPainter& icon) {
  using namespace palette;
  auto shackle = [](Vec2 p) {
    const float arc = DistArc(p - Vec2{0, 0.1f}, 0.18f, 0.0f, kPi);
    // The legs stand at the arc's radius, so they continue its ends. They run down to -0.05, below
    // the top of the body at 0.06, and the body is painted later to hide where they stop.
    const float legs = std::min(DistSegment(p, {-0.18f, 0.1f}, {-0.18f, -0.05f}),
                                DistSegment(p, {0.18f, 0.1f}, {0.18f, -0.05f}));
    return Stroke(std::min(arc, legs), 0.085f);
  };
  icon.Solid(shackle, Lighten(kSteel, 0.3f), kSteelDark);
  auto body = [](Vec2 p) { return SdRoundBox(p - Vec2{0, -0.17f}, {0.3f, 0.23f}, 0.07f); };
  icon.Solid(body, Lighten(kGold, 0.2f), kGoldDark);
  icon.Flat(
      [](Vec2 p) {
        return std::min(SdCircle(p - Vec2{0, -0.12f}, 0.06f),
                        SdRoundBox(p - Vec2{0, -0.24f}, {0.025f, 0.07f}, 0.02f));
      },
      Hex(0x5A3A12));
}

void DrawArrow(IconPainter& icon, float direction) {
  // The direction is 1 or -1 and mirrors the x coordinates. It also reverses the order of the
  // corners, so the shape relies on SdPolygon giving the same sign for either order.
  const std::array<Vec2, 3> chevron = {Vec2{-0.14f * direction, 0.33f}, Vec2{-0.14f * direction, -0.33f},
                                       Vec2{0.24f * direction, 0.0f}};
  icon.Glyph([&](Vec2 p) { return SdPolygon(p, chevron) - 0.06f; });
}

// A union with a rounded joint. Where the distances differ by k or more it is the plain minimum;
// where they are equal it goes k/4 lower, so k = 0.03 adds 0.0075 of filling. k must not be zero,
// as it is a divisor.
float SmoothMin(float a, float b, float k) {
  const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
  return Lerp(b, a, h) - k * h * (1.0f - h);
}

float HandSdf(Vec2 p) {
  // Each part is blended into the result so far: the palm, three folded fingers that get lower
  // towards the right, then the thumb. The index finger ends at x = -0.04, y = 0.36 + 0.085 =
  // 0.445, and MakeIcon's pivot depends on that point.
  float d = DistSegment(p, {-0.04f, -0.02f}, {-0.04f, 0.36f}) - 0.085f;  // index finger
  d = SmoothMin(d, SdRoundBox(p - Vec2{0.04f, -0.2f}, {0.2f, 0.17f}, 0.1f), 0.03f);
  d = SmoothMin(d, DistSegment(p, {0.08f, -0.04f}, {0.08f, 0.06f}) - 0.075f, 0.02f);
  d = SmoothMin(d, DistSegment(p, {0.2f, -0.07f}, {0.2f, 0.02f}) - 0.07f, 0.02f);
  d = SmoothMin(d, DistSegment(p, {0.3f, -0.11f}, {0.3f, -0.04f}) - 0.06f, 0.02f);
  d = SmoothMin(d, DistSegment(p, {-0.13f, -0.24f}, {-0.26f, -0.06f}) - 0.065f, 0.03f);
  return d;
}

void DrawHand(IconPainter& icon) {
  icon.Solid(HandSdf, palette::kWhite, Hex(0xC9D3E6), 0.04f);
  // Creases between the folded fingers.
  icon.Flat(
      [](Vec2 p) {
        // The creases lie between the finger centres in HandSdf: 0.14 is midway between 0.08 and
        // 0.2, and 0.255 is close to the middle of 0.2 and 0.3. Move them together with the
        // fingers.
        const float creases = std::min(DistSegment(p, {0.14f, -0.06f}, {0.14f, 0.0f}),
                                       DistSegment(p, {0.255f, -0.09f}, {0.255f, -0.04f}));
        return Stroke(creases, 0.016f);
      },
      Hex(0xA3AEC6));
}

void DrawClockFace(IconPainter& icon) {
  using namespace palette;
  icon.Solid([](Vec2 p) { return SdCircle(p, 0.44f); }, Lighten(kAmber, 0.2f), kGoldDark);
  icon.Shade([](Vec2 p) { return SdCircle(p, 0.36f); }, Hex(0xFFFBF0), Hex(0xDCD3C2), 0.03f);
  for (int i = 0; i < 12; ++i) {
    const float angle = i * kPi / 6;
    // Every third mark, at the quarters, starts further in and is thicker. All twelve end at 0.31,
    // inside the dial's edge at 0.36.
    const float inner = i % 3 == 0 ? 0.23f : 0.27f;
    icon.Flat(
        [&](Vec2 p) {
          return Stroke(DistSegment(p, Polar(inner, angle), Polar(0.31f, angle)),
                        i % 3 == 0 ? 0.045f : 0.025f);
        },
        Hex(0x4B3A28));
  }
}

void DrawClockHand(IconPainter& icon) {
  // The blade points straight up and its hub lies on the origin, which is also the centre of
  // DrawClockFace's dial, so the two icons line up when their centres do.
  const std::array<Vec2, 4> blade = {Vec2{0, 0.3f}, Vec2{0.04f, 0.0f}, Vec2{0, -0.08f}, Vec2{-0.04f, 0.0f}};
  auto hand = [&](Vec2 p) { return std::min(SdPolygon(p, blade) - 0.008f, SdCircle(p, 0.05f)); };
  icon.Flat([&](Vec2 p) { return hand(p - Vec2{0, -0.015f}); }, palette::kShadow.WithAlpha(0.35f));
  icon.Shade(hand, Hex(0xE5524A), Hex(0xA3261F), 0.02f);
  icon.Flat([](Vec2 p) { return SdCircle(p, 0.018f); }, Hex(0xFFE2B0));
}

void DrawGift(IconPainter& icon) {
  using namespace palette;
  auto bow = [](Vec2 p) {
    // The absolute value mirrors one loop to both sides, and dividing x by 1.4 stretches it to
    // about 0.12 by 0.085. The knot then covers the place where the loops meet.
    const Vec2 q{std::abs(p.x) - 0.12f, p.y - 0.27f};
    const float loop = (Length(Vec2{q.x / 1.4f, q.y}) - 0.085f);
    return std::min(loop, SdCircle(p - Vec2{0, 0.25f}, 0.055f));
  };
  icon.Solid(bow, Lighten(kGold, 0.2f), kGoldDark);
  icon.Solid(
      [](Vec2 p) {
        return SdRoundBox(p - Vec2{0, -0.16f}, {0.32f, 0.23f}, 0.04f);
      },
      Hex(0xF0596A), Hex(0xB02A45));
  icon.Solid(
      [](Vec2 p) {
        return SdRoundBox(p - Vec2{0, 0.11f}, {0.38f, 0.08f}, 0.04f);
      },
      Hex(0xFF7384), Hex(0xC8374F));
  // The ribbon comes last because it crosses both the box and the lid, from y = -0.38 to 0.22.
  icon.Shade(
      [](Vec2 p) {
        return SdRoundBox(p - Vec2{0, -0.08f}, {0.065f, 0.3f}, 0.01f);
      },
      Lighten(kGold, 0.3f), kGoldDark, 0.02f);
}

void DrawSettings(IconPainter& icon) {
  icon.Glyph([](Vec2 p) {
    const float r = Length(p);
    // The cosine of eight times the angle peaks eight times in a turn, once per tooth. Scaling and
    // clamping it flattens the peaks and valleys, so the radius moves between 0.33 and 0.42 with
    // short flanks.
    const float teeth = Clamp01(std::cos(8.0f * std::atan2(p.y, p.x)) * 2.2f + 0.3f);
    const float gear = r - (0.33f + 0.09f * teeth);
    // The larger of a shape and a negated circle cuts the circle out, here the axle hole of radius
    // 0.12. The 0.8 makes up for the flanks, where the radial difference overstates the true
    // distance.
    return std::max(gear * 0.8f, -(r - 0.12f));
  });
}

void DrawList(IconPainter& icon) {
  icon.Glyph([](Vec2 p) {
    float d = 1e9f;
    for (float y : {0.22f, 0.0f, -0.22f}) {
      d = std::min(d, SdCircle(p - Vec2{-0.29f, y}, 0.065f));
      d = std::min(d, Stroke(DistSegment(p, {-0.12f, y}, {0.34f, y}), 0.11f));
    }
    return d;
  });
}

void DrawSkins(IconPainter& icon) {
  using namespace palette;
  auto board = [](Vec2 p) {
    // Dividing by 1.08 and 0.92 turns the circle into an ellipse. Multiplying by the smaller
    // factor afterwards keeps the distance from being overstated.
    const float blob = (Length(Vec2{p.x / 1.08f, p.y / 0.92f}) - 0.42f) * 0.92f;
    return std::max(std::max(blob, -SdCircle(p - Vec2{0.15f, -0.19f}, 0.075f)),
                    -SdCircle(p - Vec2{0.38f, -0.3f}, 0.13f));
  };
  icon.Solid(board, Hex(0xF6E2C0), Hex(0xD6B285));
  // Colours and positions are paired by index and the loop counts to five, so a new dot needs an
  // entry in both arrays and a higher bound.
  const std::array<Color, 5> dots = {kAmber, Hex(0x6FF2C1), Hex(0xFF8A7A), Hex(0x82CCFF), Hex(0xC9A2FF)};
  const std::array<Vec2, 5> where = {
      {{-0.24f, 0.04f}, {-0.12f, 0.22f}, {0.08f, 0.25f}, {0.25f, 0.12f}, {-0.14f, -0.17f}}};
  for (int i = 0; i < 5; ++i) {
    icon.Shade([&](Vec2 p) { return SdCircle(p - where[i], 0.075f); }, Lighten(dots[i], 0.3f), dots[i],
               0.03f);
  }
}

void DrawShop(IconPainter& icon) {
  using namespace palette;
  // The handle goes first so that the bag hides its open ends at y = 0.13; the bag's rounded top
  // edge is at 0.18.
  icon.Solid(
      [](Vec2 p) {
        return Stroke(DistArc(p - Vec2{0, 0.13f}, 0.19f, 0.0f, kPi), 0.075f);
      },
      Hex(0xB5652A), Hex(0x7A3F16), 0.03f);
  static const std::array<Vec2, 4> kBag = {
      {{-0.33f, 0.14f}, {0.33f, 0.14f}, {0.29f, -0.4f}, {-0.29f, -0.4f}}};
  icon.Solid([](Vec2 p) { return SdPolygon(p, kBag) - 0.04f; }, Lighten(kAmber, 0.25f), Hex(0xE0862A));
  icon.Shade(
      [](Vec2 p) {
        return SdHexagon(p - Vec2{0, -0.12f}, 0.11f, 0.025f);
      },
      Hex(0xFFF3D6), Hex(0xFFD08A), 0.03f);
}

void DrawNewBadge(IconPainter& icon) {
  auto pill = [](Vec2 p) { return SdRoundBox(p, {0.47f, 0.2f}, 0.2f); };
  // The outline is 0.03 rather than the default because the pill is already 0.47 to each side:
  // together they reach the icon's edge at 0.5 exactly.
  icon.Solid(pill, Hex(0xFF6B7D), palette::kBadgeRed, 0.03f);
  // SdCaps has strokes for N, E and W alone; another letter would leave a blank space.
  icon.Flat([](Vec2 p) { return SdCaps(p - Vec2{0, -0.005f}, "NEW", 0.2f, 0.055f); }, palette::kWhite);
}

void DrawClose(IconPainter& icon) {
  icon.Glyph([](Vec2 p) {
    const float a = DistSegment(p, {-0.24f, -0.24f}, {0.24f, 0.24f});
    const float b = DistSegment(p, {-0.24f, 0.24f}, {0.24f, -0.24f});
    return Stroke(std::min(a, b), 0.13f);
  });
}

void DrawHome(IconPainter& icon) {
  static const std::array<Vec2, 3> kRoof = {{{-0.4f, 0.02f}, {0.0f, 0.38f}, {0.4f, 0.02f}}};
  icon.Glyph([](Vec2 p) {
    const float house =
        std::min(SdPolygon(p, kRoof) - 0.03f, SdRoundBox(p - Vec2{0, -0.15f}, {0.26f, 0.2f}, 0.03f));
    // The door is cut after roof and walls are joined. Its bottom is at -0.35, the same as the
    // walls', so it opens at the floor.
    return std::max(house, -SdRoundBox(p - Vec2{0, -0.22f}, {0.07f, 0.13f}, 0.03f));
  });
}

void DrawRetry(IconPainter& icon) {
  constexpr float kFrom = 0.15f * kPi, kSweep = 1.55f * kPi;
  // Unlike in DrawTurn, the head sits at the start of the arc, and the turn by -90 degrees makes
  // it point clockwise, away from the stroke.
  const Vec2 tip = Polar(0.28f, kFrom);
  const Vec2 side = tip * (1.0f / 0.28f);
  const Vec2 along = Rotate(side, -kPi / 2);
  const std::array<Vec2, 3> head = {tip + along * 0.17f, tip + side * 0.14f, tip - side * 0.14f};
  icon.Glyph([&](Vec2 p) {
    return std::min(Stroke(DistArc(p, 0.28f, kFrom, kSweep), 0.11f), SdPolygon(p, head) - 0.02f);
  });
}

void DrawPlay(IconPainter& icon) {
  static const std::array<Vec2, 3> kTriangle = {{{-0.2f, 0.32f}, {-0.2f, -0.32f}, {0.32f, 0.0f}}};
  icon.Glyph([](Vec2 p) { return SdPolygon(p, kTriangle) - 0.05f; });
}

void DrawAlert(IconPainter& icon) {
  icon.Solid([](Vec2 p) { return SdCircle(p, 0.4f); }, Hex(0xFF6B7D), palette::kBadgeRed);
  icon.Flat(
      [](Vec2 p) {
        return std::min(Stroke(DistSegment(p, {0, 0.2f}, {0, -0.04f}), 0.12f),
                        SdCircle(p - Vec2{0, -0.2f}, 0.065f));
      },
      palette::kWhite);
}

void DrawIcon(IconId id, IconPainter& icon) {
  // There is no default case, so a compiler can warn about an icon id left out; an id without a
  // case would paint nothing.
  switch (id) {
    case IconId::kCoin:
      return DrawCoin(icon);
    case IconId::kStarFilled:
      return DrawStarFilled(icon);
    case IconId::kStarEmpty:
      return DrawStarEmpty(icon);
    case IconId::kHint:
      return DrawHint(icon);
    case IconId::kTurn:
      return DrawTurn(icon);
    case IconId::kReturn:
      return DrawReturn(icon);
    case IconId::kPause:
      return DrawPause(icon);
    case IconId::kSoundOn:
      return DrawSoundOn(icon);
    case IconId::kSoundOff:
      return DrawSoundOff(icon);
    case IconId::kLock:
      return DrawLock(icon);
    case IconId::kArrowLeft:
      return DrawArrow(icon, -1.0f);
    case IconId::kArrowRight:
      return DrawArrow(icon, 1.0f);
    case IconId::kHand:
      return DrawHand(icon);
    case IconId::kClockFace:
      return DrawClockFace(icon);
    case IconId::kClockHand:
      return DrawClockHand(icon);
    case IconId::kGift:
      return DrawGift(icon);
    case IconId::kSettings:
      return DrawSettings(icon);
    case IconId::kList:
      return DrawList(icon);
    case IconId::kSkins:
      return DrawSkins(icon);
    case IconId::kShop:
      return DrawShop(icon);
    case IconId::kNewBadge:
      return DrawNewBadge(icon);
    case IconId::kClose:
      return DrawClose(icon);
    case IconId::kHome:
      return DrawHome(icon);
    case IconId::kRetry:
      return DrawRetry(icon);
    case IconId::kPlay:
      return DrawPlay(icon);
    case IconId::kAlert:
      return DrawAlert(icon);
  }
}

engine::Sprite MakeIcon(IconId id, int size) {
  // Passing the pixel size as the canvas unit makes the whole icon one unit wide, so the shapes
  // above are fractions of the icon and scale with it.
  const int px = static_cast<int>(size * kUiPixelsPerUnit);
  engine::Sprite sprite =
      PaintedSprite({px, px, static_cast<float>(px)}, kUiPixelsPerUnit, [id](Canvas& canvas) {
        IconPainter icon(canvas);
        DrawIcon(id, icon);
      });
  if (id == IconId::kHand) {  // the fingertip
    // The pivot is a fraction of the sprite, hence the 0.5 added to icon coordinates. The finger's
    // tip is at x = -0.04 and y = 0.445, and its 0.04 outline takes it to 0.485, close to the 0.48
    // used here.
    sprite.pivotX = 0.5f - 0.04f;
    sprite.pivotY = 0.5f + 0.48f;
  }
  return sprite;
}

}  // namespace

engine::SpriteRef Icon(IconId id, int size) {
  // Icons are drawn afresh for each size rather than scaled, so the key needs both the id and the
  // size.
  const std::string key = "icon/" + std::to_string(static_cast<int>(id)) + "/" + std::to_string(size);
  return SharedSpriteCache().Get(key, [&] { return MakeIcon(id, size); });
}

}  // namespace art
