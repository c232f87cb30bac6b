// Draws the settings symbols as distance fields in a unit square (x and y from -0.5 to 0.5, y up).
#include "scene/menu_icons.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "art/ui_art.h"

namespace scene {

namespace {

using art::Vec2;
using Sdf = std::function<float(Vec2)>;

// Distances are negative inside a shape, so the smaller of two is inside when either one is.
float Union(float a, float b) { return std::min(a, b); }
// Keeps the part of a that lies outside b. A point with a = -0.1 and b = -0.02 is inside both;
// max(-0.1, 0.02) gives 0.02, so it falls outside the result.
float Cut(float a, float b) { return std::max(a, -b); }

// The boxes are given by centre and half size. The three bars share a foot at y = -0.30 (for the
// first, -0.14 - 0.16) and rise to 0.02, 0.18 and 0.34. The base line's top is at -0.33, which
// leaves a gap of 0.03 under them.
float Statistics(Vec2 p) {
  float d = art::SdRoundBox(p - Vec2{-0.22f, -0.14f}, {0.07f, 0.16f}, 0.03f);
  d = Union(d, art::SdRoundBox(p - Vec2{0.0f, -0.06f}, {0.07f, 0.24f}, 0.03f));
  d = Union(d, art::SdRoundBox(p - Vec2{0.22f, 0.02f}, {0.07f, 0.32f}, 0.03f));
  return Union(d, art::SdRoundBox(p - Vec2{0.0f, -0.36f}, {0.36f, 0.03f}, 0.02f));
}

// The slab and the two outer circles all end at y = -0.21 (-0.14 - 0.07, -0.04 - 0.17, -0.06 -
// 0.15), which gives the cloud a flat underside. Moving one of them alone makes a step there.
float Cloud(Vec2 p) {
  float d = art::SdCircle(p - Vec2{-0.16f, -0.04f}, 0.17f);
  d = Union(d, art::SdCircle(p - Vec2{0.06f, 0.08f}, 0.22f));
  d = Union(d, art::SdCircle(p - Vec2{0.24f, -0.06f}, 0.15f));
  return Union(d, art::SdRoundBox(p - Vec2{0.04f, -0.14f}, {0.3f, 0.07f}, 0.07f));
}

float Mail(Vec2 p) {
  const float body = art::SdRoundBox(p, {0.4f, 0.27f}, 0.05f);
  const Vec2 flap[] = {{-0.36f, 0.24f}, {0.0f, -0.04f}, {0.36f, 0.24f}};
  // Taking 0.035 off the distance to the line turns it into a stroke 0.07 wide, which is then cut
  // out of the envelope as a see-through fold.
  const float fold = art::DistPolyline(p, flap) - 0.035f;
  return Cut(body, fold);
}

float Account(Vec2 p) {
  const float head = art::SdCircle(p - Vec2{0, 0.15f}, 0.17f);
  // The second term is positive below y = -0.38, so the max trims the shoulder circle flat there.
  const float body = std::max(art::SdCircle(p - Vec2{0, -0.42f}, 0.36f), -(p.y + 0.38f));
  // Same centre as the head but 0.06 wider, so cutting it from the body leaves an even gap around
  // the head.
  const float collar = art::SdCircle(p - Vec2{0, 0.15f}, 0.23f);
  return Union(head, Cut(body, collar));
}

// A ball with three trailing streaks.
float Motion(Vec2 p) {
  float d = art::SdCircle(p - Vec2{0.18f, 0}, 0.2f);
  for (float y : {-0.17f, 0.0f, 0.17f}) {
    const float length = y == 0 ? 0.2f : 0.14f;
    // The centre moves left by what a streak lacks in half length, so the left ends line up at x =
    // -0.4: the middle one spans -0.4 to 0, the outer ones -0.4 to -0.12.
    d = Union(d, art::SdRoundBox(p - Vec2{-0.2f - (0.2f - length), y}, {length, 0.035f}, 0.035f));
  }
  return d;
}

Sdf ShapeOf(MenuSymbol symbol) {
  switch (symbol) {
    case MenuSymbol::kStatistics:
      return Statistics;
    case MenuSymbol::kCloud:
      return Cloud;
    case MenuSymbol::kMail:
      return Mail;
    case MenuSymbol::kAccount:
      return Account;
    case MenuSymbol::kMotion:
      return Motion;
  }
  // Reached only by a value outside the enumerators, since each named symbol returns above.
  return Statistics;
}

engine::Sprite Draw(MenuSymbol symbol, int size) {
  const int pixels = static_cast<int>(size * art::kUiPixelsPerUnit);
  // The scale equals the side in pixels, so the unit square of the shapes fills the whole picture
  // at any size.
  const art::CanvasSize canvas{pixels, pixels, static_cast<float>(pixels)};
  return art::PaintedSprite(canvas, art::kUiPixelsPerUnit, [symbol, pixels](art::Canvas& canvas) {
    const Sdf shape = ShapeOf(symbol);
    const float pixel = 1.0f / pixels;
    // The shadow is filled first so that the symbol covers it. Sampling at p + 0.03 in y moves the
    // shape down, and its soft edge is four pixels wide whatever the size.
    canvas.FillColor(
        [&](Vec2 p) {
          return shape(p - Vec2{0.0f, -0.03f});
        },
        art::palette::kShadow.WithAlpha(0.45f), 4 * pixel);
    canvas.Fill(shape, [](Vec2 p) {
      return art::Mix(art::Hex(0xE4E9F4), art::palette::kWhite, art::Clamp01(0.5f + p.y));
    });
  });
}

// Unlike the symbols, the switch is measured in canvas pixels around its centre. For 120 x 64 the
// radius is 29 and the half width 57, so the knob sits at x = 28 or -28 with radius 25, centred on
// the track's round end with a rim of 4.
engine::Sprite DrawSwitch(bool on, int width, int height) {
  const art::CanvasSize canvas{static_cast<int>(width * art::kUiPixelsPerUnit),
                               static_cast<int>(height * art::kUiPixelsPerUnit), art::kUiPixelsPerUnit};
  return art::PaintedSprite(canvas, art::kUiPixelsPerUnit, [=](art::Canvas& canvas) {
    const float radius = height * 0.5f - 3;
    const Vec2 half{width * 0.5f - 3, radius};
    const auto track = [=](Vec2 p) { return art::SdRoundBox(p, half, radius); };
    const engine::Color light = on ? art::palette::kAmber : art::Hex(0x55627C);
    const engine::Color dark = on ? art::Hex(0xE08A1E) : art::palette::kSlate;
    canvas.Fill(track, [=](Vec2 p) { return art::Mix(dark, light, art::Clamp01(0.5f + p.y / height)); });
    const Vec2 knob{(on ? 1 : -1) * (half.x - radius), 0};
    const float knobRadius = radius - 4;
    canvas.FillColor(
        [=](Vec2 p) {
          return art::SdCircle(p - knob - Vec2{0, -2}, knobRadius);
        },
        art::palette::kShadow.WithAlpha(0.4f), 3);
    canvas.Fill([=](Vec2 p) { return art::SdCircle(p - knob, knobRadius); },
                [=](Vec2 p) {
                  return art::Mix(art::Hex(0xDCE2EE), art::palette::kWhite,
                                  art::Clamp01(0.5f + (p.y - knob.y) / (2 * knobRadius)));
                });
  });
}

}  // namespace

engine::SpriteRef SettingSwitch(bool on, int width, int height) {
  // Everything that changes the picture has to be in the key, or two different switches would
  // share one sprite. A lit 120 x 64 switch is "setting-switch/on/120x64".
  const std::string name = std::string("setting-switch/") + (on ? "on/" : "off/") + std::to_string(width) +
                           "x" + std::to_string(height);
  return art::SharedSpriteCache().Get(name, [&] { return DrawSwitch(on, width, height); });
}

engine::SpriteRef MenuIcon(MenuSymbol symbol, int size) {
  // The symbol enters the key as its enum number, so a mail icon of size 64 is "menu-symbol/2/64".
  const std::string name =
      "menu-symbol/" + std::to_string(static_cast<int>(symbol)) + "/" + std::to_string(size);
  return art::SharedSpriteCache().Get(name, [&] { return Draw(symbol, size); });
}

}  // namespace scene
