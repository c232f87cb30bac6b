// Small vector and 2D affine types for transforms, tweens and rendering.
#pragma once

#include <cmath>

namespace engine {

// Supplies the vector arithmetic and 2D affine transforms that positions, tweens and polygons are
// computed with. Everything is a plain value: operations return new results and leave their
// operands alone. Transforms are chained by multiplication, the right factor acting first, and
// then applied to points. Angles go in and come out in degrees, converted to radians only around
// the trigonometric calls.
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  // 0 is x and 1 is y; every other index gives z, with no range check.
  float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  Vec2 XY() const { return {x, y}; }
  static Vec3 One() { return {1, 1, 1}; }
};

// Depth is ignored: from (0, 0, 0) to (3, 4, 9) is 5.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).XY().Length(); }
// t is not clamped, so values outside 0..1 run past the ends.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Affine2&) const = default;

  static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 Rotate(float degrees) {
    const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Order matters: Translate(5, 0) * Scale(2, 2) takes (1, 0) to (7, 0), the reverse order to (12,
  // 0).
  Affine2 operator*(const Affine2& m) const {  // this after m
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset must be undone before the linear part, so the inverse's offset is the negated old
    // one passed through the inverted linear part.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The length of the transformed x axis, so a mirroring sign is lost: Scale(-2, 1) reads as 2
  // here and as 180 degrees in RotationDegrees.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
};

}  // namespace engine
