// Anti-aliased drawing on a float canvas: signed-distance shapes, colour helpers and compositing.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image.h"

namespace art {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
inline Vec2 Polar(float radius, float radians) {
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

inline constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

// Colour arithmetic on straight-alpha colours.
inline engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline engine::Color Lighten(const engine::Color& c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
inline engine::Color Darken(const engine::Color& c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }
engine::Color Brightness(const engine::Color& c, float factor);

// Straight-alpha "top over bottom".
engine::Color Over(const engine::Color& top, const engine::Color& bottom);

// Lights a bevelled rim `width` units wide along a shape's edge: rims facing the top-left light get
// brighter, the others darker. `d` is the signed distance (negative inside), `normal` points outward.
engine::Color Bevel(const engine::Color& c, float d, Vec2 normal, float width, float strength);

// Outward unit normal of a distance field, by central differences of step `h`.
template <class Sdf>
Vec2 OutwardNormal(const Sdf& sdf, Vec2 p, float h) {
  const Vec2 g{sdf(p + Vec2{h, 0}) - sdf(p - Vec2{h, 0}), sdf(p + Vec2{0, h}) - sdf(p - Vec2{0, h})};
  const float length = Length(g);
  return length > 0 ? g * (1.0f / length) : Vec2{0, 1};
}

// Bevel of the shape `sdf` at p (signed distance d), its normal found by steps of `step`; the
// normal is only worked out on the rim.
template <class Sdf>
engine::Color BevelEdge(const engine::Color& c, const Sdf& sdf, Vec2 p, float d, float width, float strength,
                        float step) {
  if (-d >= width) return c;
  return Bevel(c, d, OutwardNormal(sdf, p, step), width, strength);
}

// Repeatable pseudo-random value in 0..1 for a lattice cell, and smooth value noise built from it.
float Hash01(int x, int y, uint32_t seed);
float ValueNoise(Vec2 p, uint32_t seed);

// Signed distances in the caller's units, negative inside.
float SdCircle(Vec2 p, float radius);
float SdRoundBox(Vec2 p, Vec2 halfSize, float cornerRadius);
// Flat-top hexagon (flat edges at top and bottom, corners left and right), apothem = centre to edge.
float SdHexagon(Vec2 p, float apothem, float cornerRadius = 0.0f);
// Pointy-top hexagon (corners at top and bottom, flat edges left and right): the board's tiles.
inline float SdHexagonPointy(Vec2 p, float apothem, float cornerRadius = 0.0f) {
  return SdHexagon({p.y, p.x}, apothem, cornerRadius);
}
float SdPolygon(Vec2 p, std::span<const Vec2> points);
// Unsigned distances to open curves; subtract a half width to get a stroke.
float DistSegment(Vec2 p, Vec2 a, Vec2 b);
float DistPolyline(Vec2 p, std::span<const Vec2> points);
// Arc of a circle swept counter-clockwise from `fromRadians` by `sweepRadians`.
float DistArc(Vec2 p, float radius, float fromRadians, float sweepRadians);

std::vector<Vec2> StarPoints(int points, float outerRadius, float innerRadius, float rotationRadians);

// Soft-edged coverage of a shape at signed distance `distPx` (pixels); `featherPx` widens the edge.
inline float Coverage(float distPx, float featherPx = 0.0f) {
  const float width = std::max(1.0f, featherPx);
  return Clamp01(0.5f - distPx / width);
}

struct Rect {
  float left = -1e9f, bottom = -1e9f, right = 1e9f, top = 1e9f;
};

// Premultiplied float RGBA pixels addressed in local units: the origin sits at (originX, originY)
// pixels from the top-left corner, `unitPx` pixels make one unit and y points up.
class Canvas {
 public:
  Canvas(int width, int height, float unitPx);
  Canvas(int width, int height, float unitPx, float originX, float originY);

  // Paints a width x height picture (origin at the centre) a band of rows at a time, so the float
  // pixels never cover the whole picture; the result is the same as one canvas's ToImage(). A
  // large picture's bands are painted on several threads at once: `paint` must be safe to call so.
  static engine::Image PaintInBands(int width, int height, float unitPx,
                                    const std::function<void(Canvas&)>& paint);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float UnitPx() const { return unitPx_; }
  Vec2 LocalOf(int x, int y) const {
    return {(x + 0.5f - originX_) / unitPx_, (originY_ - (y + 0.5f)) / unitPx_};
  }

  // Composites `paint(p)` over every pixel inside `sdf`, with a soft edge `feather` units wide.
  template <class Sdf, class Paint>
  void Fill(const Sdf& sdf, const Paint& paint, float feather = 0.0f, Rect bounds = {}) {
    const float featherPx = feather * unitPx_;
    ForEachPixel(bounds, [&](int index, Vec2 p) {
      const float coverage = Coverage(sdf(p) * unitPx_, featherPx);
      if (coverage > 0.0f) Over(index, paint(p), coverage);
    });
  }
  template <class Sdf>
  void FillColor(const Sdf& sdf, const engine::Color& color, float feather = 0.0f, Rect bounds = {}) {
    Fill(
        sdf, [&](Vec2) { return color; }, feather, bounds);
  }
  // Composites `shade(p)` (straight colour whose alpha is its coverage) over every pixel in bounds.
  template <class Shade>
  void Paint(const Shade& shade, Rect bounds = {}) {
    ForEachPixel(bounds, [&](int index, Vec2 p) { Composite(index, shade(p)); });
  }
  // Paint's result for a picture that mirrors itself about the canvas's vertical centre line and
  // whose pixels inside a convex region take one colour a row, `rowColour(y)`: `rim(p)` gives a
  // pixel's colour outside the region and nothing inside it, and runs only from each row's left
  // end inwards to the region's span; the right end mirrors it.
  template <class RowColour, class Rim>
  void PaintMirroredRows(const RowColour& rowColour, const Rim& rim) {
    PlaceRowFills();
    for (int y = firstRow_; y < firstRow_ + rowCount_; ++y) {
      const int rowStart = (y - firstRow_) * width_;
      int left = 0, right = width_ - 1;
      for (; left <= right; ++left, --right) {
        const std::optional<engine::Color> c = rim(LocalOf(left, y));
        if (!c) break;
        Composite(rowStart + left, *c);
        if (right > left) Composite(rowStart + right, *c);
      }
      if (left <= right) FillRow(y, left, right + 1, rowColour(LocalOf(left, y).y));
    }
  }

  // The pixels as 8-bit straight alpha; each call counts in PicturesDrawn().
  engine::Image ToImage() const;
  // The picture as a sprite; the sprite cache gives it its name.
  engine::Sprite ToSprite(float pixelsPerUnit) const;

 private:
  template <class Visit>
  void ForEachPixel(Rect bounds, const Visit& visit) {
    PlaceRowFills();
    auto column = [&](float local) { return std::clamp(originX_ + local * unitPx_, 0.0f, float(width_)); };
    auto row = [&](float local) { return std::clamp(originY_ - local * unitPx_, 0.0f, float(height_)); };
    const int x0 = static_cast<int>(std::floor(column(bounds.left)));
    const int x1 = static_cast<int>(std::ceil(column(bounds.right)));
    const int y0 = std::max(firstRow_, static_cast<int>(std::floor(row(bounds.top))));
    const int y1 = std::min(firstRow_ + rowCount_, static_cast<int>(std::ceil(row(bounds.bottom))));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) visit((y - firstRow_) * width_ + x, LocalOf(x, y));
    }
  }
  void Over(int index, const engine::Color& color, float coverage);
  void Composite(int index, const engine::Color& color) {
    if (color.a > 0.0f) Over(index, color, 1.0f);
  }
  struct RowFill {
    int first = 0, last = 0;  // pixels first to last - 1 of the row are `color`, opaque
    engine::Color color;
  };
  // Composites one colour over pixels first to last - 1 of row y. An opaque colour is only noted
  // (rowFills_) and written out as 8-bit pixels straight from the colour: no float pixels between.
  void FillRow(int y, int first, int last, const engine::Color& color);
  // The noted fill of the band's row `row`; an empty one where none was noted.
  RowFill FillOf(int row) const { return rowFills_.empty() ? RowFill{} : rowFills_[row]; }
  // The noted row fills into the float pixels, before anything paints over them.
  void PlaceRowFills();
  // Every pixel transparent again, for the next band: a row's noted fill never reached the floats.
  void ClearPainted();
  // Row y's pixels first to last - 1, as 8-bit straight alpha, into `out` (the image's row).
  void WriteFloatPixels(int y, int first, int last, engine::Rgba* out) const;
  // The band's rows, as 8-bit straight alpha, into the same rows of `image`.
  void WriteRows(engine::Image& image) const;

  int width_, height_;
  float unitPx_, originX_, originY_;
  int firstRow_ = 0, rowCount_ = 0;           // the rows this canvas holds
  std::vector<std::array<float, 4>> pixels_;  // premultiplied r, g, b, a
  std::vector<RowFill> rowFills_;             // by row of the band; empty until a row is filled
};

// How many canvases this process has turned into pixels: what art drawing has cost so far.
size_t PicturesDrawn();

}  // namespace art
