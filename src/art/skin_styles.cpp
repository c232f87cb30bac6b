// Colour pairs, pattern families and the pattern shapes drawn on tile faces.
#include "art/skin_styles.h"

#include <array>

#include "art/palette.h"

namespace art {

namespace {

struct ColourPair {
  engine::Color light, body;
};

// StyleOfSkin indexes this by skin % 10, so reordering or adding pairs recolours existing skins.
constexpr std::array<ColourPair, 10> kColourPairs = {{
    {palette::kAmber, palette::kSlate},  // amber on slate
    {Hex(0x6FF2C1), Hex(0x2C4A55)},      // mint
    {Hex(0xFF8A7A), Hex(0x4A3A50)},      // coral
    {Hex(0x82CCFF), Hex(0x2F4068)},      // sky
    {Hex(0xC9A2FF), Hex(0x3C3766)},      // violet
    {Hex(0xCDF26E), Hex(0x34493F)},      // lime
    {Hex(0xFFE36E), Hex(0x4A4338)},      // gold
    {Hex(0x63F0EE), Hex(0x25485C)},      // cyan
    {Hex(0xFF92DA), Hex(0x4A3056)},      // pink
    {Hex(0xF1F4FF), Hex(0x3D4762)},      // pearl
}};

// StyleOfSkin computes an index into this list; kPlain must stay first because skins below 5 take
// index 0.
constexpr std::array<Pattern, 9> kFamilies = {Pattern::kPlain,    Pattern::kRings,  Pattern::kStripes,
                                              Pattern::kDots,     Pattern::kStars,  Pattern::kPetals,
                                              Pattern::kPinwheel, Pattern::kFacets, Pattern::kPrism};

bool Spins(Pattern pattern) {
  return pattern == Pattern::kStars || pattern == Pattern::kPetals || pattern == Pattern::kPinwheel ||
         pattern == Pattern::kPrism;
}

// Ink of a band pattern: coordinate u repeating every `period`, ink `width` wide around each band.
float Bands(float u, float period, float width, float pixel) {
  // Subtracting the floor keeps f in 0..1 for negative u too. The ink is centred on f = 0.5, so
  // the distance is negative within half a width of it.
  const float f = u / period - std::floor(u / period);
  const float distance = std::abs(f - 0.5f) * period - width * 0.5f;
  return Coverage(distance / pixel);
}

// The 0.14 shift centres rings at radii 0.25, 0.51 and 0.77 and leaves a dot of radius 0.025 in
// the middle.
float Rings(Vec2 p, float pixel) { return Bands(Length(p) + 0.14f, 0.26f, 0.07f, pixel); }

float Stripes(Vec2 p, float pixel) { return Bands(Dot(p, {0.5f, 0.866f}), 0.24f, 0.08f, pixel); }

// Dots on a triangular lattice.
float Dots(Vec2 p, float pixel) {
  constexpr float kSpacing = 0.3f, kRadius = 0.075f;
  const float rowHeight = kSpacing * 0.866f;
  float nearest = 1e9f;
  const float row = std::round(p.y / rowHeight);
  // The nearest dot may lie in a neighbouring row: (0.15, 0.12) rounds to row 0, whose dots are
  // 0.19 away, while row 1 has one 0.14 away.
  for (float r = row - 1; r <= row + 1; ++r) {
    const float shift = std::fmod(std::abs(r), 2.0f) * kSpacing * 0.5f;
    const float column = std::round((p.x - shift) / kSpacing);
    nearest = std::min(nearest, Length(p - Vec2{column * kSpacing + shift, r * rowHeight}));
  }
  return Coverage((nearest - kRadius) / pixel);
}

float Stars(Vec2 p, float pixel) {
  static const std::vector<Vec2> star = StarPoints(5, 0.56f, 0.24f, 0.0f);
  const float big = SdPolygon(p, star) - 0.03f;
  const float halo = std::abs(Length(p) - 0.7f) - 0.025f;
  return Coverage(std::min(big, halo) / pixel);
}

float Petals(Vec2 p, float pixel) {
  constexpr float kSector = kPi / 3.0f;
  const float angle = std::atan2(p.y, p.x);
  // Folds the six petals onto one: a point at 100 degrees rounds to the petal at 120 and is
  // rotated to -20, beside the x axis.
  const float centreAngle = std::round(angle / kSector) * kSector;
  const Vec2 q = Rotate(p, -centreAngle) - Vec2{0.42f, 0.0f};
  const Vec2 stretched{q.x / 0.3f, q.y / 0.13f};
  // Scaling by the short half-axis gives a true distance across the petal's sides but understates
  // it beyond the tips, where the edge comes out softer.
  const float petal = (Length(stretched) - 1.0f) * 0.13f;
  const float heart = Length(p) - 0.14f;
  return Coverage(std::min(petal, heart) / pixel);
}

float Pinwheel(Vec2 p, float pixel) {
  const float r = Length(p);
  const float wave = std::sin(5.0f * std::atan2(p.y, p.x) + 7.0f * r);
  // Upper bound of the wave's gradient, from 5 / r around the centre and 7 along the radius;
  // dividing by it turns wave height into a rough distance. The 1e-4 floor avoids a division by
  // zero at the centre.
  const float slope = std::sqrt(25.0f / std::max(r * r, 1e-4f) + 49.0f);
  const float arms = Clamp01(0.5f + (wave - 0.25f) / (slope * pixel * 1.2f));
  return arms * SmoothStep(0.06f, 0.16f, r);
}

// Gem facets: spokes from the centre to the corners and an inner hexagon outline.
float Facets(Vec2 p, float pixel) {
  float d = std::abs(SdHexagonPointy(p, 0.42f)) - 0.02f;
  for (int i = 0; i < 6; ++i) {
    const float angle = i * kPi / 3.0f;
    d = std::min(d, DistSegment(p, Polar(0.485f, angle), Polar(1.1f, angle)) - 0.018f);
  }
  return Coverage(d / pixel);
}

float Prism(Vec2 p, float pixel) {
  const float sector = kPi / 6.0f;
  const float angle = std::atan2(p.y, p.x) + kPi;
  // The angle to the nearest ray times the radius is an arc length, so rays keep their width
  // outwards; the SmoothStep below hides the centre, where the twelve would merge.
  const float edge = std::abs(angle / sector - std::round(angle / sector)) * sector * Length(p);
  return Coverage((edge - 0.012f) / pixel) * SmoothStep(0.1f, 0.3f, Length(p));
}

}  // namespace

SkinStyle StyleOfSkin(int skin) {
  const ColourPair colours = kColourPairs[skin % kColourPairs.size()];
  // Skins 5-14 give 1, 15-24 give 2 and 75-79 give 8, the last index; the min holds larger numbers
  // there.
  const int family = skin < 5 ? 0 : std::min<int>((skin + 5) / 10, kFamilies.size() - 1);
  const Pattern pattern = kFamilies[family];
  const Finish finish = skin <= 28 ? Finish::kSoft : skin <= 55 ? Finish::kGlaze : Finish::kGilded;
  return {colours.light, colours.body, pattern, Spins(pattern), skin < 5, finish};
}

// `pixel` must be above zero, since the pattern functions divide by it.
float PatternInk(Pattern pattern, Vec2 p, float pixel) {
  switch (pattern) {
    case Pattern::kPlain:
      return 0.0f;
    case Pattern::kRings:
      return Rings(p, pixel);
    case Pattern::kStripes:
      return Stripes(p, pixel);
    case Pattern::kDots:
      return Dots(p, pixel);
    case Pattern::kStars:
      return Stars(p, pixel);
    case Pattern::kPetals:
      return Petals(p, pixel);
    case Pattern::kPinwheel:
      return Pinwheel(p, pixel);
    case Pattern::kFacets:
      return Facets(p, pixel);
    case Pattern::kPrism:
      return Prism(p, pixel);
  }
  return 0.0f;
}

}  // namespace art
