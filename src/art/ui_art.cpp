// Background, panels and buttons drawn at the size asked for, so corners never stretch.
#include "art/ui_art.h"

#include <string>

#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/panel_painting.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"

namespace art {

namespace {

// Builds the interface's backdrop, panels, buttons and outlines as distance-based paintings. Each
// public function turns the arguments that shape its picture into a text key and asks the shared
// sprite cache for it, passing a maker to run on first request. The maker works out sizes and
// colours, then hands PaintedSprite a callback that colours the canvas when pixels are needed.
// Because that callback outlives its maker, it holds its data by value. An argument that changes
// the picture must also be in the key, or two different pictures would share one sprite.
std::string SizeKey(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// `p` is measured from the centre with y upwards, so the vertical blend runs from 0 at the bottom
// edge to 1 at the top.
engine::Color BackgroundColour(Vec2 p, Vec2 half) {
  using namespace palette;
  engine::Color c = Mix(kBackgroundBottom, kBackgroundTop, Clamp01(0.5f + p.y / (2 * half.y)));
  // A cool glow high in the sky and a faint hexagon lattice echoing the board.
  const float glow =
      1.0f - SmoothStep(0.0f, 1.0f, Length(Vec2{p.x / half.x, (p.y - half.y * 0.55f) / half.y}));
  c = Mix(c, Hex(0x2E4F8F), glow * glow * 0.35f);
  // The cell depends on the width alone, which keeps the hexagons regular at any aspect ratio.
  // Taking abs and then fmod mirrors the pattern about both axes and repeats it; at width 720 the
  // cell is 122.4, so the repeat is about 184 by 212.
  const float cell = half.x * 0.34f;
  const Vec2 q{std::fmod(std::abs(p.x), cell * 1.5f), std::fmod(std::abs(p.y), cell * 1.732f)};
  const float hexLine = std::min(std::abs(SdHexagon(q - Vec2{0, cell * 0.866f}, cell * 0.866f * 0.96f)),
                                 std::abs(SdHexagon(q - Vec2{cell * 1.5f, 0}, cell * 0.866f * 0.96f)));
  c = Lighten(c, 0.025f * Coverage(hexLine - 0.75f));
  // The scaled length is 1 at the middle of each side and about 1.41 in the corners, so the
  // darkening is nearly complete only in the corners.
  const Vec2 edge{p.x / half.x, p.y / half.y};
  const float vignette = SmoothStep(0.55f, 1.45f, Length(edge));
  return Mix(c, kVignette, vignette * 0.6f);
}

engine::Sprite MakeBackground(int width, int height, float pixelScale) {
  const Vec2 half{width * 0.5f, height * 0.5f};
  const CanvasSize size{static_cast<int>(width * pixelScale), static_cast<int>(height * pixelScale),
                        pixelScale};
  // `half` is copied because painting happens after this function has returned; the inner lambda
  // may use references since it runs within the callback.
  return PaintedSprite(size, pixelScale, [half](Canvas& canvas) {
    canvas.Paint([&](Vec2 p) { return BackgroundColour(p, half); });
  });
}

// A w x h body with its shadow margin, at kUiPixelsPerUnit.
engine::Sprite UiSprite(int width, int height, std::function<void(Canvas&)> paint) {
  // The margin is added on both sides before scaling to image pixels: a 100 x 50 body gives (100 +
  // 32) * 2 = 264 by (50 + 32) * 2 = 164.
  const int m = kUiShadowMargin;
  const CanvasSize size{static_cast<int>((width + 2 * m) * kUiPixelsPerUnit),
                        static_cast<int>((height + 2 * m) * kUiPixelsPerUnit), kUiPixelsPerUnit};
  return PaintedSprite(size, kUiPixelsPerUnit, std::move(paint));
}

engine::Sprite MakePanel(int width, int height, PanelStyle style) {
  const PanelShape shape = PanelShapeOf(width, height, style);
  return UiSprite(width, height, [shape](Canvas& canvas) { PaintPanel(canvas, shape); });
}

engine::Color StyleColour(ButtonStyle style) {
  using namespace palette;
  switch (style) {
    case ButtonStyle::kPrimary:
      return kButtonPrimary;
    case ButtonStyle::kSecondary:
      return kButtonSecondary;
    case ButtonStyle::kSuccess:
      return kButtonSuccess;
    case ButtonStyle::kDanger:
      return kButtonDanger;
    case ButtonStyle::kNeutral:
      return kButtonNeutral;
    case ButtonStyle::kDisabled:
      return kButtonDisabled;
  }
  // Reached only by a value outside the listed enumerators, such as one cast from an integer.
  return kButtonNeutral;
}

// Button geometry in canvas pixels, worked out once by ShapeOf and copied into the paint callback.
struct ButtonShape {
  Vec2 half;      // whole button, lip included
  Vec2 faceHalf;  // the face
  float lip;      // height of the darker base under a raised face
  float radius;
  bool round;
};

// Face and lip are one shape drawn at two heights, half a lip above and below the centre. At
// height 100 the lip is 8 and faceHalf.y is 46, so a raised face spans -42 to 50 and the lip -50
// to 42, which leaves 8 visible below. A round button is also narrowed by half a lip on each side,
// so that equal width and height still give a circle.
ButtonShape ShapeOf(int width, int height, bool round) {
  ButtonShape s;
  s.half = {width * 0.5f, height * 0.5f};
  s.lip = std::max(4.0f, height * 0.08f);
  s.faceHalf = {s.half.x - (round ? s.lip * 0.5f : 0.0f), s.half.y - s.lip * 0.5f};
  s.radius = round ? std::min(s.faceHalf.x, s.faceHalf.y) : std::min(26.0f, s.faceHalf.y * 0.6f);
  s.round = round;
  return s;
}

engine::Color ButtonColour(Vec2 p, const ButtonShape& s, engine::Color base, bool pressed) {
  // Pressing moves the face down onto the lip's own centre, which hides the lip and leaves the
  // outer size unchanged.
  const Vec2 faceCentre{0, pressed ? -s.lip * 0.5f : s.lip * 0.5f};
  const Vec2 lipCentre{0, -s.lip * 0.5f};
  auto face = [&](Vec2 q) { return SdRoundBox(q - faceCentre, s.faceHalf, s.radius); };
  const float dFace = face(p);
  const float dLip = SdRoundBox(p - lipCentre, s.faceHalf, s.radius);
  // Done before the lip colour is derived, so that face and lip darken together.
  if (pressed) base = Darken(base, 0.12f);
  const engine::Color lip = Darken(base, 0.42f).WithAlpha(Coverage(dLip * kUiPixelsPerUnit));
  const float coverage = Coverage(dFace * kUiPixelsPerUnit);
  if (coverage <= 0.0f) return lip;
  const float t = Clamp01(0.5f + (p.y - faceCentre.y) / (2 * s.faceHalf.y));
  engine::Color c = Mix(Darken(base, 0.06f), Lighten(base, 0.2f), t);
  // Gloss over the upper half of the face.
  const Vec2 glossHalf{s.faceHalf.x - 5.0f, s.faceHalf.y * 0.42f};
  // The gloss spans 0.03 to 0.87 of the half height above the face's centre. Its radius is held
  // between 0 and its own half height, so small buttons still give a valid box.
  const float gloss = SdRoundBox(p - faceCentre - Vec2{0, s.faceHalf.y * 0.45f}, glossHalf,
                                 std::max(0.0f, std::min(s.radius - 4.0f, glossHalf.y)));
  c = Lighten(c, (pressed ? 0.08f : 0.16f) * Coverage(gloss * kUiPixelsPerUnit, 6.0f) * t);
  c = BevelEdge(c, face, p, dFace, 4.0f, 0.25f, 0.5f);
  // Dark edge line: full strength down to 1.5 pixels inside the face, gone at 2.5.
  c = Mix(c, Darken(base, 0.5f), Clamp01(1.0f - (-dFace - 1.5f)) * 0.8f);
  return Over(c.WithAlpha(coverage), lip);
}

engine::Sprite MakeButton(int width, int height, ButtonStyle style, bool pressed, bool round) {
  const ButtonShape shape = ShapeOf(width, height, round);
  const engine::Color base = StyleColour(style);
  return UiSprite(width, height, [=](Canvas& canvas) {
    canvas.Paint([&](Vec2 p) {
      const Vec2 shadowHalf{shape.faceHalf.x, shape.half.y - 1.0f};
      const engine::Color shadow =
          DropShadow(p, shadowHalf, shape.radius, pressed ? 2.0f : 5.0f, pressed ? 5.0f : 10.0f, 0.55f);
      return Over(ButtonColour(p, shape, base, pressed), shadow);
    });
  });
}

engine::Sprite MakeGlowingOutline(int width, int height, engine::Color line, engine::Color glow) {
  const Vec2 half{width * 0.5f, height * 0.5f};
  // Capped at the shorter half side, so a 40 x 40 outline gets radius 20 and becomes a circle.
  const float radius = std::min(28.0f, std::min(half.x, half.y));
  return UiSprite(width, height, [=](Canvas& canvas) {
    canvas.Paint([&](Vec2 p) {
      const float d = SdRoundBox(p, half, radius);
      // The line is 5 canvas pixels wide and centred on the box's edge, so half of it lies in the
      // margin.
      const float onLine = Coverage((std::abs(d) - 2.5f) * kUiPixelsPerUnit);
      // The glow ends 14.4 pixels from the edge, inside the 16 pixel margin, so the sprite's
      // border does not cut it off.
      const float glowing = 0.55f * (1.0f - SmoothStep(0.0f, kUiShadowMargin * 0.9f, std::abs(d)));
      return Over(line.WithAlpha(onLine), glow.WithAlpha(glowing * glowing));
    });
  });
}

std::string StateKey(ButtonStyle style, bool pressed) {
  return std::to_string(static_cast<int>(style)) + (pressed ? "/pressed" : "/up");
}

}  // namespace

engine::SpriteRef Background(int width, int height, float pixelScale) {
  const std::string key = "background/" + SizeKey(width, height) + "@" + std::to_string(pixelScale);
  return SharedSpriteCache().Get(key, [&] { return MakeBackground(width, height, pixelScale); });
}

engine::SpriteRef Panel(int width, int height, PanelStyle style) {
  const std::string key = "panel/" + std::to_string(static_cast<int>(style)) + "/" + SizeKey(width, height);
  return SharedSpriteCache().Get(key, [&] { return MakePanel(width, height, style); });
}

engine::SpriteRef Button(int width, int height, ButtonStyle style, bool pressed) {
  const std::string key = "button/" + SizeKey(width, height) + "/" + StateKey(style, pressed);
  return SharedSpriteCache().Get(key, [&] { return MakeButton(width, height, style, pressed, false); });
}

engine::SpriteRef RoundButton(int diameter, ButtonStyle style, bool pressed) {
  // The separate prefix keeps a round button of diameter 80 apart from an 80 x 80 rectangular one.
  const std::string key = "roundbutton/" + std::to_string(diameter) + "/" + StateKey(style, pressed);
  return SharedSpriteCache().Get(key, [&] { return MakeButton(diameter, diameter, style, pressed, true); });
}

engine::SpriteRef Highlight(int width, int height) {
  return SharedSpriteCache().Get("highlight/" + SizeKey(width, height), [&] {
    return MakeGlowingOutline(width, height, Lighten(palette::kAmber, 0.35f), palette::kAmber);
  });
}

engine::SpriteRef FocusRing(int width, int height) {
  return SharedSpriteCache().Get("focus/" + SizeKey(width, height), [&] {
    return MakeGlowingOutline(width, height, Lighten(palette::kFocus, 0.5f), palette::kFocus);
  });
}

}  // namespace art
