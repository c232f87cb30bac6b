// Glow, sparkle, shockwave ring and lock shards.
#include "art/effects_art.h"

#include <array>
#include <stdexcept>
#include <string>

#include "art/painted_sprite.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_cache.h"
#include "art/tile_art.h"

namespace art {

namespace {

// A square effect `units` world units a side.
engine::Sprite EffectSprite(float units, std::function<void(Canvas&)> paint) {
  // The canvas unit is one world unit, so painters measure from the centre in world units: a
  // 2-unit effect runs from -1 to 1 on both axes.
  const int px = static_cast<int>(units * kTilePixelsPerUnit);
  return PaintedSprite({px, px, kTilePixelsPerUnit}, kTilePixelsPerUnit, std::move(paint));
}

engine::Sprite MakeGlow() {
  return EffectSprite(2.0f, [](Canvas& canvas) {
    canvas.Paint([](Vec2 p) {
      // t is 1 at the centre and 0 from radius 1 outwards, so the corners stay clear. Halfway out
      // t is 0.5 and the alpha is 0.25 * 0.675, about 0.17.
      const float t = 1.0f - Clamp01(Length(p));
      return Hex(0xFFF8EC).WithAlpha(t * t * (0.35f + 0.65f * t));
    });
  });
}

engine::Sprite MakeSparkle() {
  return EffectSprite(1.0f, [](Canvas& canvas) {
    canvas.Paint([](Vec2 p) {
      const float r = Length(p);
      const float ax = std::abs(p.x), ay = std::abs(p.y);
      // Long rays along the axes and shorter ones on the diagonals, over a round core.
      const float rays = std::max(std::exp(-ax * 40.0f) * (1.0f - Clamp01(ay / 0.5f)),
                                  std::exp(-ay * 40.0f) * (1.0f - Clamp01(ax / 0.5f)));
      // Turning the point by 45 degrees lets the same ray formula serve the diagonals, with a
      // reach of 0.25 instead of 0.5.
      const Vec2 d = Rotate(p, kPi / 4);
      const float diagonal =
          std::max(std::exp(-std::abs(d.x) * 60.0f) * (1.0f - Clamp01(std::abs(d.y) / 0.25f)),
                   std::exp(-std::abs(d.y) * 60.0f) * (1.0f - Clamp01(std::abs(d.x) / 0.25f)));
      // The two terms sum to 1.35 at the centre, which is why the final alpha is clamped.
      const float core = std::exp(-r * r * 90.0f) + 0.35f * std::exp(-r * r * 18.0f);
      return palette::kWhite.WithAlpha(Clamp01(std::max(std::max(rays, diagonal * 0.7f), core)));
    });
  });
}

engine::Sprite MakeRing() {
  return EffectSprite(2.0f, [](Canvas& canvas) {
    canvas.Paint([](Vec2 p) {
      // The band ends 0.05 from the 0.9 circle and the haze at 0.09, so the ring fades out at
      // 0.99, just inside the sprite's edge at 1.
      const float d = std::abs(Length(p) - 0.9f);
      const float band = 1.0f - SmoothStep(0.0f, 0.05f, d);
      const float haze = 0.35f * (1.0f - SmoothStep(0.0f, 0.09f, d));
      return palette::kWhite.WithAlpha(std::max(band, haze));
    });
  });
}

// Corners stay within 0.2 of the centre on each axis, which leaves room in the 0.25 half-width for
// MakeShard's dark rim.
const std::array<std::array<Vec2, 5>, kCrackShardVariants> kShards = {{
    {{{-0.2f, -0.06f}, {0.02f, 0.14f}, {0.19f, 0.05f}, {0.1f, -0.04f}, {-0.02f, -0.12f}}},
    {{{-0.15f, 0.1f}, {0.18f, 0.11f}, {0.06f, -0.02f}, {0.12f, -0.15f}, {-0.12f, -0.08f}}},
    {{{-0.2f, 0.02f}, {-0.05f, 0.16f}, {0.2f, -0.02f}, {0.02f, -0.05f}, {-0.06f, -0.14f}}},
}};

// The variant indexes kShards unchecked here; CrackShard tests the range before it calls.
engine::Sprite MakeShard(int variant) {
  return EffectSprite(0.5f, [variant](Canvas& canvas) {
    const auto& points = kShards[variant];
    auto sdf = [&](Vec2 p) { return SdPolygon(p, points); };
    const float pixel = 1.0f / kTilePixelsPerUnit;
    canvas.FillColor([&](Vec2 p) { return sdf(p) - 0.012f; }, Hex(0x1E2433));
    canvas.Fill(sdf, [&](Vec2 p) {
      const engine::Color c =
          Mix(palette::kSteelDark, Lighten(palette::kSteel, 0.3f), Clamp01(0.5f + p.y * 3.0f));
      return BevelEdge(c, sdf, p, sdf(p), 0.03f, 0.7f, pixel);
    });
  });
}

}  // namespace

engine::SpriteRef SoftGlow() { return SharedSpriteCache().Get("effect/glow", MakeGlow); }

engine::SpriteRef Sparkle() { return SharedSpriteCache().Get("effect/sparkle", MakeSparkle); }

engine::SpriteRef RingWave() { return SharedSpriteCache().Get("effect/ring", MakeRing); }

engine::SpriteRef CrackShard(int variant) {
  if (variant < 0 || variant >= kCrackShardVariants)
    throw std::out_of_range("shard " + std::to_string(variant));
  // The variant is part of the key, since the three shapes would otherwise share one cache entry.
  return SharedSpriteCache().Get("effect/shard/" + std::to_string(variant),
                                 [&] { return MakeShard(variant); });
}

}  // namespace art
