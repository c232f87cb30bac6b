// Generates the tile faces, lock plates and hidden face as bevelled, shadowed hexagons.
#include "art/tile_art.h"

#include <array>
#include <stdexcept>
#include <string>

#include "art/glyphs.h"
#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/skin_styles.h"
#include "art/sprite_cache.h"

namespace art {

namespace {

constexpr int kTileSpritePx = static_cast<int>(kTileSpriteUnits * kTilePixelsPerUnit);
constexpr float kGlowScale = 1.5f;
constexpr float kSpinDiscRadius = 0.84f;
constexpr Vec2 kShadowOffset{0.0f, -0.07f};

// Fill bounds that hold a tile with its shadow.
constexpr Rect kTileBounds = {-1.2f, -1.1f, 1.2f, 1.0f};

float TileSdf(Vec2 p) { return SdHexagonPointy(p, kTileApothem, kTileCornerRadius); }
float SocketSdf(Vec2 p) { return SdHexagonPointy(p, 0.74f, 0.1f); }

void DrawTileShadow(Canvas& canvas) {
  canvas.FillColor([](Vec2 p) { return TileSdf(p - kShadowOffset); }, palette::kShadow.WithAlpha(0.6f), 0.16f,
                   kTileBounds);
}

// One pixel of `canvas`, in units: edges and thin lines stay a pixel soft at every size painted.
float PixelOf(const Canvas& canvas) { return 1.0f / canvas.UnitPx(); }

// Thin darker line just inside a shape's edge, which keeps its outline crisp on any background.
engine::Color Outline(const engine::Color& c, float d, float width, float strength, float pixel) {
  return Mix(c, Darken(c, 0.55f), Clamp01(0.5f + (d + width) / pixel) * strength);
}

// The gilded skins' metal: a thin gold ring along the zero line of a shape's distance.
constexpr engine::Color kGold = Hex(0xE8C46A);
float GoldRim(float d, float pixel) { return Coverage((std::abs(d) - 0.022f) / pixel); }

// The glazed skins' highlight: a small bright spot up and to the left.
float Highlight(Vec2 p) {
  return 1.0f - SmoothStep(0.02f, 0.16f, Length(Vec2{p.x + 0.3f, (p.y - 0.36f) * 1.6f}));
}

engine::Color BodyColour(const SkinStyle& style, Vec2 p, float pixel) {
  const float d = TileSdf(p);
  engine::Color c = Mix(Lighten(style.body, 0.14f), Darken(style.body, 0.25f), Clamp01(0.5f - p.y * 0.55f));
  // A shallow socket where the light sits: slightly darker, its lower-right wall catching light.
  const float socket = SocketSdf(p);
  const float inside = Coverage(socket / pixel);
  c = Mix(c, Darken(style.body, 0.1f), inside * 0.55f);
  if (socket < 0) c = BevelEdge(c, SocketSdf, p, socket, 0.06f, -0.35f, pixel);
  c = Mix(c, Lighten(style.body, 0.2f), PatternInk(style.pattern, p, pixel) * inside * 0.45f);
  if (style.finish == Finish::kGilded) c = Mix(c, Darken(kGold, 0.35f), GoldRim(socket, pixel));
  c = BevelEdge(c, TileSdf, p, d, 0.12f, 0.5f, pixel);
  return Outline(c, d, 0.022f, 0.7f, pixel);
}

// A tile-sized sprite at scale 1.
engine::Sprite TileSprite(std::function<void(Canvas&)> paint) {
  return PaintedSprite({kTileSpritePx, kTileSpritePx, kTilePixelsPerUnit}, kTilePixelsPerUnit,
                       std::move(paint));
}

engine::Sprite MakeUnlitFace(const SkinStyle& style) {
  return TileSprite([style](Canvas& canvas) {
    DrawTileShadow(canvas);
    canvas.Fill(
        TileSdf, [&, pixel = PixelOf(canvas)](Vec2 p) { return BodyColour(style, p, pixel); }, 0.0f,
        kTileBounds);
  });
}

engine::Color HueColour(float turns) {
  auto channel = [&](float offset) {
    return Clamp01(std::abs(std::fmod(turns * 6.0f + offset, 6.0f) - 3.0f) - 1.0f);
  };
  return {channel(0.0f), channel(4.0f), channel(2.0f), 1.0f};
}

float LitSilhouette(const SkinStyle& style, Vec2 p) {
  return style.spins ? SdCircle(p, kSpinDiscRadius) : TileSdf(p);
}

engine::Color LitBody(const SkinStyle& style, Vec2 p, float d, float pixel) {
  const float r = Length(p);
  engine::Color light = style.light;
  if (style.pattern == Pattern::kPrism) {
    light = Mix(light, HueColour(std::atan2(p.y, p.x) / (2 * kPi)), 0.55f);
  }
  engine::Color c = Mix(Lighten(light, 0.62f), light, SmoothStep(0.05f, 0.95f, r));
  const engine::Color ink = Mix(light, style.body, 0.3f);
  c = Mix(c, ink, PatternInk(style.pattern, p, pixel) * 0.42f);
  c = BevelEdge(
      c, [&](Vec2 q) { return LitSilhouette(style, q); }, p, d, 0.1f, 0.45f, pixel);
  // A soft gloss over the upper half.
  const float gloss = 1.0f - SmoothStep(0.0f, 0.45f, Length(Vec2{p.x * 0.8f, p.y - 0.42f}));
  c = Lighten(c, gloss * 0.28f);
  if (style.spins) c = Mix(c, Lighten(light, 0.45f), Clamp01(0.5f + (d + 0.05f) / pixel) * 0.6f);
  if (style.finish == Finish::kGlaze) c = Lighten(c, 0.7f * Highlight(p));
  if (style.finish == Finish::kGilded) c = Mix(c, Lighten(kGold, 0.2f), GoldRim(d + 0.07f, pixel));
  c = Lighten(c, 0.3f * Coverage((std::abs(d + 0.045f) - 0.007f) / pixel));  // crisp inner rim
  return Outline(c, d, 0.018f, 0.35f, pixel);
}

engine::Sprite MakeLitFace(const SkinStyle& style) {
  // Glow skins are drawn 1.5 times larger on the board, so their sprite has 1.5 times the
  // pixels per unit and 1.5 times the pixels: on the board the face matches the tile body.
  const float scale = style.glow ? kGlowScale : 1.0f;
  const int size = static_cast<int>(kTileSpritePx * scale);
  const float haloReach = style.glow ? 0.38f : (style.spins ? 0.12f : 0.14f);
  const float haloStrength = style.glow ? 0.5f : 0.38f;
  return PaintedSprite({size, size, kTilePixelsPerUnit}, kTilePixelsPerUnit * scale, [=](Canvas& canvas) {
    canvas.Paint([&, pixel = PixelOf(canvas)](Vec2 p) {
      const float d = LitSilhouette(style, p);
      const float fade = 1.0f - SmoothStep(0.0f, haloReach, std::max(d, 0.0f));
      const engine::Color halo = style.light.WithAlpha(haloStrength * fade * fade);
      const float coverage = Coverage(d / pixel);
      if (coverage <= 0.0f) return halo;
      return Over(LitBody(style, p, d, pixel).WithAlpha(coverage), halo);
    });
  });
}

// Lock plate: a bevelled steel hexagon with rivets, crossed by `level` steel bars.
constexpr float kPlateApothem = 0.52f;
constexpr float kBarHalfLength = 0.76f, kBarHalfHeight = 0.068f;

float PlateSdf(Vec2 p) { return SdHexagonPointy(p, kPlateApothem, 0.1f); }

std::vector<float> BarHeights(int level) {
  switch (level) {
    case 1:
      return {0.0f};
    case 2:
      return {0.15f, -0.15f};
    default:
      return {0.27f, 0.0f, -0.27f};
  }
}

float BarsSdf(Vec2 p, const std::vector<float>& bars) {
  float d = 1e9f;
  for (float y : bars) {
    d = std::min(d, SdRoundBox(p - Vec2{0, y}, {kBarHalfLength, kBarHalfHeight}, kBarHalfHeight));
  }
  return d;
}

engine::Color SteelPlate(Vec2 p, float pixel) {
  const float d = PlateSdf(p);
  engine::Color c = Mix(Lighten(palette::kSteel, 0.2f), palette::kSteelDark, Clamp01(0.5f - p.y * 0.75f));
  // Brushed metal: faint horizontal streaks.
  c = Brightness(c, 0.96f + 0.08f * ValueNoise({p.x * 6.0f, p.y * 90.0f}, 7));
  for (int i = 0; i < 6; ++i) {
    const Vec2 rivet = Polar(0.4f, kPi / 6 + i * kPi / 3);
    const float r = SdCircle(p - rivet, 0.04f);
    if (r < 0.01f) {
      const Vec2 outward = (p - rivet) * (1.0f / std::max(Length(p - rivet), 1e-4f));
      const engine::Color head = Bevel(Lighten(palette::kSteel, 0.1f), r, outward, 0.035f, 0.8f);
      c = Mix(c, head, Coverage(r / pixel));
    }
  }
  c = BevelEdge(c, PlateSdf, p, d, 0.07f, 0.6f, pixel);
  return Outline(c, d, 0.02f, 0.8f, pixel);
}

engine::Color SteelBar(Vec2 p, const std::vector<float>& bars, float pixel) {
  const float d = BarsSdf(p, bars);
  float nearest = bars.front();
  for (float y : bars) nearest = std::abs(p.y - y) < std::abs(p.y - nearest) ? y : nearest;
  const float across = (p.y - nearest) / kBarHalfHeight;  // -1 bottom .. 1 top
  engine::Color c = Mix(palette::kSteelDark, Lighten(palette::kSteel, 0.35f), Clamp01(0.5f + across * 0.6f));
  c = BevelEdge(
      c, [&](Vec2 q) { return BarsSdf(q, bars); }, p, d, 0.04f, 0.6f, pixel);
  return Outline(c, d, 0.018f, 0.9f, pixel);
}

engine::Sprite MakeLockOverlay(int level) {
  return TileSprite([bars = BarHeights(level)](Canvas& canvas) {
    auto all = [&](Vec2 p) { return std::min(PlateSdf(p), BarsSdf(p, bars)); };
    canvas.FillColor(
        [&](Vec2 p) {
          return all(p - Vec2{0, -0.06f});
        },
        palette::kShadow.WithAlpha(0.65f), 0.12f);
    const float pixel = PixelOf(canvas);
    canvas.Fill(PlateSdf, [pixel](Vec2 p) { return SteelPlate(p, pixel); });
    // The bars cast a short shadow onto the plate.
    canvas.FillColor(
        [&](Vec2 p) {
          return std::max(BarsSdf(p - Vec2{0, -0.035f}, bars), PlateSdf(p));
        },
        palette::kShadow.WithAlpha(0.45f), 0.05f);
    canvas.Fill([&](Vec2 p) { return BarsSdf(p, bars); }, [&](Vec2 p) { return SteelBar(p, bars, pixel); });
  });
}

engine::Color FrostColour(Vec2 p, float pixel) {
  const float d = TileSdf(p);
  engine::Color c = Mix(Hex(0xE3EDF8), Hex(0x93AACB), Clamp01(0.5f - p.y * 0.5f));
  c = Brightness(c, 0.94f + 0.1f * ValueNoise(p * 18.0f, 3) + 0.05f * ValueNoise(p * 55.0f, 5));
  // A diagonal sheen and a few bright ice flecks.
  c = Lighten(c, 0.25f * (1.0f - SmoothStep(0.0f, 0.2f, std::abs(p.x + p.y * 0.7f - 0.35f))));
  const int cx = static_cast<int>(std::floor(p.x * 14)), cy = static_cast<int>(std::floor(p.y * 14));
  if (Hash01(cx, cy, 11) > 0.9f) {
    const Vec2 fleck{(cx + 0.5f) / 14.0f, (cy + 0.5f) / 14.0f};
    c = Lighten(c, 0.5f * Coverage((Length(p - fleck) - 0.008f) / pixel));
  }
  // The frosted pane's inner edge.
  c = Lighten(c, 0.35f * Coverage((std::abs(SdHexagonPointy(p, 0.8f, 0.1f)) - 0.008f) / pixel));
  c = BevelEdge(c, TileSdf, p, d, 0.11f, 0.55f, pixel);
  return Outline(c, d, 0.022f, 0.5f, pixel);
}

engine::Sprite MakeHiddenFace() {
  return TileSprite([](Canvas& canvas) {
    DrawTileShadow(canvas);
    canvas.Fill(
        TileSdf, [pixel = PixelOf(canvas)](Vec2 p) { return FrostColour(p, pixel); }, 0.0f, kTileBounds);
    auto mark = [](Vec2 p) { return SdQuestionMark(p, 1.05f, 0.17f); };
    canvas.FillColor([&](Vec2 p) { return mark(p - Vec2{0.0f, -0.025f}); }, palette::kWhite.WithAlpha(0.6f));
    canvas.Fill(mark, [](Vec2 p) { return Mix(Hex(0x4A6594), Hex(0x2C4170), Clamp01(0.5f - p.y)); });
  });
}

// A bright line just outside the tile's edge with a soft glow on both sides.
engine::Sprite MakeTileCursor() {
  return TileSprite([](Canvas& canvas) {
    canvas.Paint([unitPx = canvas.UnitPx()](Vec2 p) {
      const float d = SdHexagonPointy(p, kTileApothem + 0.07f, kTileCornerRadius);
      const float line = Coverage((std::abs(d) - 0.045f) * unitPx);
      const float glow = 0.6f * (1.0f - SmoothStep(0.0f, 0.16f, std::abs(d)));
      return Over(palette::kFocus.WithAlpha(line), palette::kFocus.WithAlpha(glow * glow));
    });
  });
}

void CheckSkin(int skin) {
  if (skin < 0 || skin >= kSkinCount) throw std::out_of_range("skin " + std::to_string(skin));
}

}  // namespace

float SkinFrontScale(int skin) { return skin <= 4 ? kGlowScale : 1.0f; }

SkinArt SkinFaces(int skin) {
  CheckSkin(skin);
  const SkinStyle style = StyleOfSkin(skin);
  const std::string key = "skin/" + std::to_string(skin);
  SpriteCache& cache = SharedSpriteCache();
  return {cache.Get(key + "/lit", [&] { return MakeLitFace(style); }),
          cache.Get(key + "/unlit", [&] { return MakeUnlitFace(style); }), style.spins};
}

engine::SpriteRef LockOverlay(int level) {
  if (level < 1 || level > 3) throw std::out_of_range("lock level " + std::to_string(level));
  return SharedSpriteCache().Get("lock/" + std::to_string(level), [&] { return MakeLockOverlay(level); });
}

engine::SpriteRef HiddenFace() { return SharedSpriteCache().Get("hidden", MakeHiddenFace); }

engine::SpriteRef TileCursor() { return SharedSpriteCache().Get("tile-cursor", MakeTileCursor); }

}  // namespace art
