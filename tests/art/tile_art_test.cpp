// Tile faces: lit brighter than unlit for every skin, hexagon silhouette, locks, hidden face, cache.
#include "art/tile_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/shapes.h"
#include "image_probe.h"

namespace {

using art_test::Luminance;
using art_test::Probe;

// Luminance of the tile as the board shows it, at a point (world units from the tile centre):
// the body, with the lit face drawn over it at the skin's front scale when `lit`.
float TileLuminanceAt(int skin, bool lit, float x, float y) {
  const art::SkinArt faces = art::SkinFaces(skin);
  const engine::Rgba body = Probe{*faces.unlit}.At(x, y);
  if (!lit) return Luminance(body);
  const float scale = art::SkinFrontScale(skin);
  const engine::Rgba face = Probe{*faces.lit}.At(x / scale, y / scale);
  const float a = face.a / 255.0f;
  return Luminance(face) * a + Luminance(body) * (1.0f - a);
}

// Mean luminance over a grid of points inside the hexagon.
float MeanInsideTile(int skin, bool lit) {
  float sum = 0;
  int count = 0;
  for (float y = -1.05f; y <= 1.05f; y += 0.05f) {
    for (float x = -0.9f; x <= 0.9f; x += 0.05f) {
      if (art::SdHexagonPointy({x, y}, art::kTileApothem, art::kTileCornerRadius) > -0.02f) continue;
      sum += TileLuminanceAt(skin, lit, x, y);
      ++count;
    }
  }
  return sum / count;
}

// The tile's mean colour as the board shows it, over a grid of points inside the hexagon.
engine::Color MeanColourInsideTile(int skin, bool lit) {
  const art::SkinArt faces = art::SkinFaces(skin);
  const float scale = art::SkinFrontScale(skin);
  float r = 0, g = 0, b = 0;
  int count = 0;
  for (float y = -1.05f; y <= 1.05f; y += 0.05f) {
    for (float x = -0.9f; x <= 0.9f; x += 0.05f) {
      if (art::SdHexagonPointy({x, y}, art::kTileApothem, art::kTileCornerRadius) > -0.02f) continue;
      const engine::Rgba body = Probe{*faces.unlit}.At(x, y);
      const engine::Rgba face = lit ? Probe{*faces.lit}.At(x / scale, y / scale) : engine::Rgba{};
      const float a = face.a / 255.0f;
      r += (face.r * a + body.r * (1 - a)) / 255.0f;
      g += (face.g * a + body.g * (1 - a)) / 255.0f;
      b += (face.b * a + body.b * (1 - a)) / 255.0f;
      ++count;
    }
  }
  return {r / count, g / count, b / count, 1};
}

// Relative luminance of an sRGB colour, as contrast ratios are defined on.
float RelativeLuminance(const engine::Color& c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Lit and unlit tiles differ by brightness alone, for players who cannot tell the hues apart.
TEST(SkinFaces, LitAndUnlitMeanColoursContrastAtLeastThreeToOne) {
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    const float lit = RelativeLuminance(MeanColourInsideTile(skin, true));
    const float unlit = RelativeLuminance(MeanColourInsideTile(skin, false));
    EXPECT_GE((lit + 0.05f) / (unlit + 0.05f), 3.0f) << "skin " << skin;
  }
}

TEST(SkinFaces, LitIsClearlyBrighterThanUnlitForEverySkin) {
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    const float unlit = MeanInsideTile(skin, false), lit = MeanInsideTile(skin, true);
    EXPECT_GT(lit, unlit + 0.3f) << "skin " << skin;
    EXPECT_GT(lit, 0.5f) << "skin " << skin;
  }
}

TEST(SkinFaces, BodyIsAPointyTopHexagonWithTransparentCorners) {
  for (int skin : {0, 17, 79}) {
    const Probe body{*art::SkinFaces(skin).unlit};
    EXPECT_EQ(body.Alpha(0, 0), 1.0f);
    EXPECT_EQ(body.Alpha(art::kTileApothem - 0.05f, 0), 1.0f);  // inside the flat right edge
    EXPECT_EQ(body.Alpha(0, 1.0f), 1.0f);                       // inside the top corner
    EXPECT_LT(body.Alpha(art::kTileApothem + 0.1f, 0), 0.05f);  // beside the flat right edge
    EXPECT_LT(body.Alpha(0.75f, 0.75f), 0.05f);                 // beside the upper right edge
    const engine::Image& image = *art::SkinFaces(skin).unlit->image.Pixels();
    for (auto [x, y] : {std::pair{0, 0}, {image.Width() - 1, 0}, {0, image.Height() - 1}}) {
      EXPECT_EQ(image.At(x, y).a, 0) << "corner of skin " << skin;
    }
  }
}

TEST(SkinFaces, LitFaceMatchesTheTileAtItsFrontScale) {
  for (int skin : {0, 4, 5, 70}) {
    const art::SkinArt faces = art::SkinFaces(skin);
    EXPECT_FLOAT_EQ(faces.unlit->WidthUnits(), art::kTileSpriteUnits);
    EXPECT_FLOAT_EQ(faces.lit->WidthUnits(), art::kTileSpriteUnits);
    const float scale = art::SkinFrontScale(skin);
    const Probe lit{*faces.lit};
    EXPECT_EQ(lit.Alpha(0, 0.8f / scale), 1.0f) << "skin " << skin;
  }
  EXPECT_FLOAT_EQ(art::SkinFrontScale(4), 1.5f);
  EXPECT_FLOAT_EQ(art::SkinFrontScale(5), 1.0f);
}

TEST(SkinFaces, SpinningFacesAreRoundAndStayInsideTheTile) {
  int spinning = 0;
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    const art::SkinArt faces = art::SkinFaces(skin);
    if (!faces.spins) continue;
    ++spinning;
    const Probe lit{*faces.lit};
    for (int i = 0; i < 24; ++i) {
      const art::Vec2 inner = art::Polar(0.78f, i * art::kPi / 12),
                      outer = art::Polar(0.99f, i * art::kPi / 12);
      EXPECT_EQ(lit.Alpha(inner.x, inner.y), 1.0f) << "skin " << skin;
      EXPECT_LT(lit.Alpha(outer.x, outer.y), 0.05f) << "skin " << skin;
    }
  }
  EXPECT_GT(spinning, 10);
  EXPECT_LT(spinning, art::kSkinCount);
  for (int skin = 0; skin <= 4; ++skin) EXPECT_FALSE(art::SkinFaces(skin).spins);
}

TEST(SkinFaces, EachSkinLooksDifferentAndIsMadeOnce) {
  std::set<const void*> images;
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    const art::SkinArt faces = art::SkinFaces(skin);
    images.insert(faces.lit->image.Key());
    images.insert(faces.unlit->image.Key());
  }
  EXPECT_EQ(images.size(), 2u * art::kSkinCount);
  EXPECT_EQ(art::SkinFaces(12).lit, art::SkinFaces(12).lit);
  EXPECT_EQ(art::SkinFaces(12).lit->name, "skin/12/lit");
  EXPECT_THROW(art::SkinFaces(-1), std::out_of_range);
  EXPECT_THROW(art::SkinFaces(art::kSkinCount), std::out_of_range);
}

TEST(LockOverlay, LevelsAreOpaquePlatesOfDifferentShapes) {
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(Probe{*art::LockOverlay(level)}.Alpha(0, 0.08f), 1.0f) << "level " << level;
  }
  for (int a = 1; a <= 3; ++a) {
    for (int b = a + 1; b <= 3; ++b) {
      const engine::Image& first = *art::LockOverlay(a)->image.Pixels();
      const engine::Image& second = *art::LockOverlay(b)->image.Pixels();
      int differing = 0;
      for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x)
          differing += std::abs(first.At(x, y).a - second.At(x, y).a) > 128;
      }
      EXPECT_GT(differing, 500) << "levels " << a << " and " << b;
    }
  }
  EXPECT_THROW(art::LockOverlay(0), std::out_of_range);
  EXPECT_THROW(art::LockOverlay(4), std::out_of_range);
}

TEST(HiddenFace, IsAnOpaqueTileWithADarkQuestionMark) {
  const Probe hidden{*art::HiddenFace()};
  EXPECT_EQ(hidden.Alpha(0.6f, -0.4f), 1.0f);
  EXPECT_GT(Luminance(hidden.At(0.6f, -0.2f)), 0.5f);           // frosted pane
  EXPECT_LT(Luminance(hidden.At(0.0f, -0.378f)), 0.3f);         // the question mark's dot
  EXPECT_LT(hidden.Alpha(0, art::kTileApothem + 0.1f), 0.05f);  // same silhouette as a tile
}

}  // namespace
