// Signed-distance shapes and the float canvas that composites them.
#include "art/shapes.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace art {

engine::Color Brightness(const engine::Color& c, float factor) {
  return {Clamp01(c.r * factor), Clamp01(c.g * factor), Clamp01(c.b * factor), c.a};
}

engine::Color Over(const engine::Color& top, const engine::Color& bottom) {
  const float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 0.0f) return {0, 0, 0, 0};
  const float wb = bottom.a * (1.0f - top.a);
  return {(top.r * top.a + bottom.r * wb) / a, (top.g * top.a + bottom.g * wb) / a,
          (top.b * top.a + bottom.b * wb) / a, a};
}

engine::Color Bevel(const engine::Color& c, float d, Vec2 normal, float width, float strength) {
  const float rim = 1.0f - Clamp01(-d / width);
  if (rim <= 0.0f) return c;
  constexpr Vec2 kLight{-0.6f, 0.8f};
  const float facing = Dot(normal, kLight) * rim * rim * strength;
  return facing > 0 ? Lighten(c, facing) : Darken(c, -facing);
}

float Hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.0f;
}

float ValueNoise(Vec2 p, uint32_t seed) {
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  const float fx = SmoothStep(0, 1, p.x - x), fy = SmoothStep(0, 1, p.y - y);
  const float bottom = Lerp(Hash01(x, y, seed), Hash01(x + 1, y, seed), fx);
  const float top = Lerp(Hash01(x, y + 1, seed), Hash01(x + 1, y + 1, seed), fx);
  return Lerp(bottom, top, fy);
}

float SdCircle(Vec2 p, float radius) { return Length(p) - radius; }

float SdRoundBox(Vec2 p, Vec2 halfSize, float cornerRadius) {
  const Vec2 q{std::abs(p.x) - halfSize.x + cornerRadius, std::abs(p.y) - halfSize.y + cornerRadius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float SdHexagon(Vec2 p, float apothem, float cornerRadius) {
  const float r = apothem - cornerRadius;
  constexpr float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
  p = {std::abs(p.x), std::abs(p.y)};
  const float fold = 2.0f * std::min(kx * p.x + ky * p.y, 0.0f);
  p = {p.x - fold * kx, p.y - fold * ky};
  p = {p.x - std::clamp(p.x, -kz * r, kz * r), p.y - r};
  return Length(p) * (p.y < 0 ? -1.0f : 1.0f) - cornerRadius;
}

float SdPolygon(Vec2 p, std::span<const Vec2> v) {
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

float DistSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return Length(pa - ba * h);
}

float DistPolyline(Vec2 p, std::span<const Vec2> points) {
  float d = Length(p - points[0]);
  for (size_t i = 1; i < points.size(); ++i) d = std::min(d, DistSegment(p, points[i - 1], points[i]));
  return d;
}

float DistArc(Vec2 p, float radius, float fromRadians, float sweepRadians) {
  float angle = std::atan2(p.y, p.x) - fromRadians;
  angle -= 2.0f * kPi * std::floor(angle / (2.0f * kPi));
  if (angle <= sweepRadians) return std::abs(Length(p) - radius);
  const Vec2 start = Polar(radius, fromRadians), end = Polar(radius, fromRadians + sweepRadians);
  return std::min(Length(p - start), Length(p - end));
}

std::vector<Vec2> StarPoints(int points, float outerRadius, float innerRadius, float rotationRadians) {
  std::vector<Vec2> result;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    result.push_back(Polar(radius, rotationRadians + kPi / 2 + i * kPi / points));
  }
  return result;
}

Canvas::Canvas(int width, int height, float unitPx)
    : Canvas(width, height, unitPx, width / 2.0f, height / 2.0f) {}

Canvas::Canvas(int width, int height, float unitPx, float originX, float originY)
    : width_(width),
      height_(height),
      unitPx_(unitPx),
      originX_(originX),
      originY_(originY),
      rowCount_(height),
      pixels_(static_cast<size_t>(width) * height, {0, 0, 0, 0}) {}

void Canvas::Over(int index, const engine::Color& color, float coverage) {
  const float a = Clamp01(color.a * coverage);
  auto& px = pixels_[index];
  const float keep = 1.0f - a;
  px[0] = color.r * a + px[0] * keep;
  px[1] = color.g * a + px[1] * keep;
  px[2] = color.b * a + px[2] * keep;
  px[3] = a + px[3] * keep;
}

void Canvas::FillSpan(int first, int last, const engine::Color& color) {
  if (color.a < 1.0f) {  // see-through: each pixel keeps some of what is under it
    for (int index = first; index < last; ++index) Composite(index, color);
    return;
  }
  std::fill(pixels_.begin() + first, pixels_.begin() + last,
            std::array<float, 4>{color.r, color.g, color.b, 1.0f});
}

namespace {
std::atomic<size_t> picturesDrawn{0};

// A tiny per-pixel offset below one 8-bit step that breaks up banding in smooth gradients.
float Dither(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h >> 8) & 0xffff) / 65535.0f - 0.5f;
}

uint8_t ToByte(float v, float dither) {
  return static_cast<uint8_t>(std::clamp(v * 255.0f + dither + 0.5f, 0.0f, 255.0f));
}
}  // namespace

void Canvas::WriteRows(engine::Image& image) const {
  for (int y = firstRow_; y < firstRow_ + rowCount_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const auto& px = pixels_[static_cast<size_t>(y - firstRow_) * width_ + x];
      const float a = Clamp01(px[3]);
      engine::Rgba& out = image.At(x, y);
      if (a <= 0.0f) {
        out = {0, 0, 0, 0};
        continue;
      }
      const float d = Dither(x, y);
      if (a >= 1.0f) {  // most pixels: nothing to divide by
        out = {ToByte(px[0], d), ToByte(px[1], d), ToByte(px[2], d), 255};
        continue;
      }
      out = {ToByte(px[0] / a, d), ToByte(px[1] / a, d), ToByte(px[2] / a, d), ToByte(a, 0.0f)};
    }
  }
}

engine::Image Canvas::ToImage() const {
  ++picturesDrawn;
  engine::Image image(width_, height_);
  WriteRows(image);
  return image;
}

namespace {

constexpr int kBandRows = 64;

// Threads that paint one picture's bands: one for most pictures, up to four for a picture of a
// window's size, so that the first screen's background is not one thread's long job.
int PaintingThreads(int width, int bands) {
  constexpr int kPixelsPerThread = 256 * 1024;
  const int byArea = static_cast<int>(static_cast<int64_t>(width) * bands * kBandRows / kPixelsPerThread);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min({byArea, cores, bands}), 1, engine::MostDrawingThreads());
}

}  // namespace

engine::Image Canvas::PaintInBands(int width, int height, float unitPx,
                                   const std::function<void(Canvas&)>& paint) {
  ++picturesDrawn;
  engine::Image image(width, height);
  // Bands first to last - 1, each into its own rows of the image.
  const auto paintBands = [&](int first, int last) {
    Canvas band(width, std::min(kBandRows, height), unitPx, width / 2.0f, height / 2.0f);
    band.height_ = height;
    for (int i = first; i < last; ++i) {
      band.firstRow_ = i * kBandRows;
      band.rowCount_ = std::min(kBandRows, height - band.firstRow_);
      std::fill(band.pixels_.begin(), band.pixels_.end(), std::array<float, 4>{0, 0, 0, 0});
      paint(band);
      band.WriteRows(image);
    }
  };
  const int bands = (height + kBandRows - 1) / kBandRows;
  const int threads = PaintingThreads(width, bands);
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back(paintBands, bands * t / threads, bands * (t + 1) / threads);
  paintBands(0, bands / threads);
  for (std::thread& helper : helpers) helper.join();
  return image;
}

engine::Sprite Canvas::ToSprite(float pixelsPerUnit) const {
  engine::Sprite sprite;
  sprite.image = std::make_shared<const engine::Image>(ToImage());
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

size_t PicturesDrawn() { return picturesDrawn; }

}  // namespace art
