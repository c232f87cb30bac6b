// Question mark and a few capitals built from arcs and polylines.
#include "art/glyphs.h"

#include <array>

namespace art {

float SdQuestionMark(Vec2 p, float height, float stroke) {
  const float s = height;
  const float half = stroke * 0.5f;
  // The hook: an arc over the top that turns into the stem.
  const Vec2 hookCentre{0.0f, 0.22f * s};
  const float hookRadius = 0.2f * s;
  const float hook = DistArc(p - hookCentre, hookRadius, -0.42f * kPi, 1.35f * kPi);
  const Vec2 hookEnd = hookCentre + Polar(hookRadius, -0.42f * kPi);
  const std::array<Vec2, 3> stem = {hookEnd, Vec2{0.0f, -0.04f * s}, Vec2{0.0f, -0.14f * s}};
  const float stemDist = DistPolyline(p, stem);
  const float dot = Length(p - Vec2{0.0f, -0.36f * s}) - stroke * 0.62f;
  return std::min(std::min(hook, stemDist) - half, dot);
}

namespace {

// Letter strokes in a box 0.7 wide and 1 tall, origin at the bottom-left.
std::span<const Vec2> LetterStrokes(char letter) {
  static constexpr std::array<Vec2, 4> kN = {{{0, 0}, {0, 1}, {0.7f, 0}, {0.7f, 1}}};
  static constexpr std::array<Vec2, 4> kE = {{{0.66f, 1}, {0, 1}, {0, 0}, {0.66f, 0}}};
  static constexpr std::array<Vec2, 5> kW = {{{0, 1}, {0.2f, 0}, {0.4f, 0.62f}, {0.6f, 0}, {0.8f, 1}}};
  switch (letter) {
    case 'N':
      return kN;
    case 'E':
      return kE;
    case 'W':
      return kW;
    default:
      return {};
  }
}

float LetterWidth(char letter) { return letter == 'W' ? 0.8f : 0.7f; }

}  // namespace

float SdCaps(Vec2 p, std::string_view text, float height, float stroke) {
  constexpr float kGap = 0.32f;
  float total = 0;
  for (char c : text) total += LetterWidth(c) + kGap;
  total -= kGap;
  const Vec2 q{p.x / height + total * 0.5f, p.y / height + 0.5f};
  float d = 1e9f;
  float x = 0;
  for (char c : text) {
    const Vec2 local = q - Vec2{x, 0.0f};
    if (const std::span<const Vec2> strokes = LetterStrokes(c); !strokes.empty()) {
      d = std::min(d, DistPolyline(local, strokes));
    }
    if (c == 'E') d = std::min(d, DistSegment(local, {0, 0.5f}, {0.55f, 0.5f}));
    x += LetterWidth(c) + kGap;
  }
  return d * height - stroke * 0.5f;
}

}  // namespace art
