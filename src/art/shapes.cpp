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

// Works on straight alpha, so the blended colour is divided by the resulting alpha. `bottom`
// counts only for what `top` lets through: half-clear over opaque gives alpha 1 with weights of
// 0.5 each. When both are clear it returns early, as the division would be by zero.
engine::Color Over(const engine::Color& top, const engine::Color& bottom) {
  const float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 0.0f) return {0, 0, 0, 0};
  const float wb = bottom.a * (1.0f - top.a);
  return {(top.r * top.a + bottom.r * wb) / a, (top.g * top.a + bottom.g * wb) / a,
          (top.b * top.a + bottom.b * wb) / a, a};
}

// `d` is negative inside the shape: the rim is 1 at the edge and falls to 0 at `width` deep, then
// is squared so the effect hugs the edge. Normals towards the upper left lighten, those away from
// it darken.
engine::Color Bevel(const engine::Color& c, float d, Vec2 normal, float width, float strength) {
  const float rim = 1.0f - Clamp01(-d / width);
  if (rim <= 0.0f) return c;
  constexpr Vec2 kLight{-0.6f, 0.8f};
  const float facing = Dot(normal, kLight) * rim * rim * strength;
  return facing > 0 ? Lighten(c, facing) : Darken(c, -facing);
}

// The casts to unsigned make negative coordinates and overflow wrap in a defined way. The low 24
// bits fit a float exactly, and the result can be 0 and 1 themselves.
float Hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.0f;
}

float ValueNoise(Vec2 p, uint32_t seed) {
  // Floor, not truncation, keeps cells the same size left of and below zero. Neighbouring cells
  // hash the same shared corners, so the noise has no seams.
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  const float fx = SmoothStep(0, 1, p.x - x), fy = SmoothStep(0, 1, p.y - y);
  const float bottom = Lerp(Hash01(x, y, seed), Hash01(x + 1, y, seed), fx);
  const float top = Lerp(Hash01(x, y + 1, seed), Hash01(x + 1, y + 1, seed), fx);
  return Lerp(bottom, top, fy);
}

float SdCircle(Vec2 p, float radius) { return Length(p) - radius; }

// Measures to a box shrunk by the corner radius, then subtracts it. With half size (50, 30) and
// radius 10, the point (50, 0) gives q = (10, -20) and so 10 + 0 - 10 = 0, on the edge; the centre
// gives -30.
float SdRoundBox(Vec2 p, Vec2 halfSize, float cornerRadius) {
  const Vec2 q{std::abs(p.x) - halfSize.x + cornerRadius, std::abs(p.y) - halfSize.y + cornerRadius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float SdHexagon(Vec2 p, float apothem, float cornerRadius) {
  const float r = apothem - cornerRadius;
  constexpr float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
  p = {std::abs(p.x), std::abs(p.y)};
  // Mirrors the point across a sector's boundary, so that after the two absolute values only the
  // flat top side, at y = r, is left to measure against.
  const float fold = 2.0f * std::min(kx * p.x + ky * p.y, 0.0f);
  p = {p.x - fold * kx, p.y - fold * ky};
  p = {p.x - std::clamp(p.x, -kz * r, kz * r), p.y - r};
  return Length(p) * (p.y < 0 ? -1.0f : 1.0f) - cornerRadius;
}

// Compares squared distances and takes one root at the end. It needs neighbouring vertices that
// differ, since an edge's squared length is a divisor; either winding works.
float SdPolygon(Vec2 p, std::span<const Vec2> v) {
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
    // Each edge crossed by the ray from the point flips the sign. One end counts with >= and the
    // other with <, so a vertex shared by two edges is not counted twice.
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
  // Wraps the angle into one turn from the arc's start. For an arc from 350 degrees sweeping 20, a
  // point at 5 degrees gives -345, wrapped to 15, which is within the sweep.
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

// Pixels hold colour already multiplied by alpha, unlike the free Over, so compositing needs no
// division; WriteFloatPixels divides once at the end.
void Canvas::Over(int index, const engine::Color& color, float coverage) {
  const float a = Clamp01(color.a * coverage);
  auto& px = pixels_[index];
  const float keep = 1.0f - a;
  px[0] = color.r * a + px[0] * keep;
  px[1] = color.g * a + px[1] * keep;
  px[2] = color.b * a + px[2] * keep;
  px[3] = a + px[3] * keep;
}

void Canvas::FillRow(int y, int first, int last, const engine::Color& color) {
  const int rowStart = (y - firstRow_) * width_;
  if (color.a < 1.0f) {  // see-through: each pixel keeps some of what is under it
    for (int x = first; x < last; ++x) Composite(rowStart + x, color);
    return;
  }
  // An opaque span is only noted here and the floats stay untouched; WriteRows later turns it
  // straight into bytes. There is one record a row, so a later opaque fill of that row replaces
  // it.
  if (rowFills_.empty()) rowFills_.resize(rowCount_);
  rowFills_[y - firstRow_] = {first, last, color};
}

// Moves the noted spans into the float pixels. At alpha 1 the multiplied and plain colours are
// equal, so the colour is stored as it is.
void Canvas::PlaceRowFills() {
  for (size_t row = 0; row < rowFills_.size(); ++row) {
    const RowFill& fill = rowFills_[row];
    const auto rowStart = pixels_.begin() + static_cast<std::ptrdiff_t>(row * width_);
    std::fill(rowStart + fill.first, rowStart + fill.last,
              std::array<float, 4>{fill.color.r, fill.color.g, fill.color.b, 1.0f});
  }
  rowFills_.clear();
}

// Readies the canvas for another band. Pixels under a noted span are skipped, which counts on
// nothing having been composited there. Dropping the records lets the next band size them by its
// own row count.
void Canvas::ClearPainted() {
  constexpr std::array<float, 4> kClear{0, 0, 0, 0};
  for (int row = 0; row < rowCount_; ++row) {
    const auto rowStart = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_;
    const RowFill fill = FillOf(row);
    if (fill.last <= fill.first) {
      std::fill(rowStart, rowStart + width_, kClear);
      continue;
    }
    std::fill(rowStart, rowStart + fill.first, kClear);
    std::fill(rowStart + fill.last, rowStart + width_, kClear);
  }
  rowFills_.clear();
}

namespace {
std::atomic<size_t> picturesDrawn{0};

// A tiny per-pixel offset below one 8-bit step that breaks up banding in smooth gradients: its
// step, 0 to 65535, and the offset itself.
uint32_t DitherStep(int x, int y) {
  // Depends on the picture's coordinates alone, so a row gets the same dither whichever band or
  // thread writes it.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return (h >> 8) & 0xffff;
}
float Dither(int x, int y) { return DitherStep(x, y) / 65535.0f - 0.5f; }

uint8_t ToByte(float v, float dither) {
  // The added 0.5 rounds to nearest, and clamping comes before the cast because converting an
  // out-of-range float is undefined.
  return static_cast<uint8_t>(std::clamp(v * 255.0f + dither + 0.5f, 0.0f, 255.0f));
}

// One channel of an opaque colour, dithered, by the dither's step alone: the byte ToByte gives at
// step 0, one more from the first step at which it gives more (it grows with the step, by one at
// most), found once for a whole row.
struct DitheredChannel {
  uint8_t low = 0;
  uint32_t firstHigher = 0;

  explicit DitheredChannel(float v) : low(ToByte(v, -0.5f)) {
    // For v = 0.5 the low byte is 127 and the search ends about half way, near 32768, so half the
    // steps give 128. For v = 1 no step gives more, `above` stays 65536, and At never wraps past
    // 255.
    uint32_t below = 0, above = 65536;  // ToByte at `below` is low; `above` is the answer or past the end
    while (above - below > 1) {
      const uint32_t mid = (below + above) / 2;
      (ToByte(v, mid / 65535.0f - 0.5f) > low ? above : below) = mid;
    }
    firstHigher = above;
  }
  uint8_t At(uint32_t step) const { return static_cast<uint8_t>(low + (step >= firstHigher)); }
};
}  // namespace

void Canvas::WriteFloatPixels(int y, int first, int last, engine::Rgba* out) const {
  const std::array<float, 4>* row = pixels_.data() + static_cast<size_t>(y - firstRow_) * width_;
  for (int x = first; x < last; ++x) {
    const auto& px = row[x];
    const float a = Clamp01(px[3]);
    if (a <= 0.0f) {
      out[x] = {0, 0, 0, 0};
      continue;
    }
    const float d = Dither(x, y);
    if (a >= 1.0f) {  // most pixels: nothing to divide by
      out[x] = {ToByte(px[0], d), ToByte(px[1], d), ToByte(px[2], d), 255};
      continue;
    }
    // Undoes the multiplication by alpha, as the image stores straight colour. Alpha itself is not
    // dithered.
    out[x] = {ToByte(px[0] / a, d), ToByte(px[1] / a, d), ToByte(px[2] / a, d), ToByte(a, 0.0f)};
  }
}

// Writes only the rows this canvas covers, so bands on different threads can fill one image
// without sharing a row.
void Canvas::WriteRows(engine::Image& image) const {
  for (int y = firstRow_; y < firstRow_ + rowCount_; ++y) {
    engine::Rgba* out = &image.At(0, y);
    const RowFill fill = FillOf(y - firstRow_);
    if (fill.last <= fill.first) {
      WriteFloatPixels(y, 0, width_, out);
      continue;
    }
    WriteFloatPixels(y, 0, fill.first, out);
    const DitheredChannel r(fill.color.r), g(fill.color.g), b(fill.color.b);
    for (int x = fill.first; x < fill.last; ++x) {
      const uint32_t step = DitherStep(x, y);
      out[x] = {r.At(step), g.At(step), b.At(step), 255};
    }
    WriteFloatPixels(y, fill.last, width_, out);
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
  // Widened to 64 bits before multiplying. A 1920 x 1080 picture has 17 bands and 2088960 pixels,
  // asking for 7 threads before the other limits; a 256 x 256 one asks for 0 and is raised to 1.
  const int byArea = static_cast<int>(static_cast<int64_t>(width) * bands * kBandRows / kPixelsPerThread);
  // hardware_concurrency may return 0 when the count is unknown.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min({byArea, cores, bands}), 1, engine::MostDrawingThreads());
}

}  // namespace

// `paint` runs once for every band, possibly on several threads at once, so it must draw the same
// picture each time and not change shared state without a lock.
engine::Image Canvas::PaintInBands(int width, int height, float unitPx,
                                   const std::function<void(Canvas&)>& paint) {
  ++picturesDrawn;
  engine::Image image(width, height);
  // Bands first to last - 1, each into its own rows of the image.
  const auto paintBands = [&](int first, int last) {
    Canvas band(width, std::min(kBandRows, height), unitPx, width / 2.0f, height / 2.0f);
    // The canvas has storage for one band only, but reports the full height, and its origin is the
    // whole picture's centre, so `paint` need not know about bands.
    band.height_ = height;
    for (int i = first; i < last; ++i) {
      band.firstRow_ = i * kBandRows;
      band.rowCount_ = std::min(kBandRows, height - band.firstRow_);
      paint(band);
      band.WriteRows(image);
      // Must follow WriteRows and come before the next band's row numbers are set, as it clears by
      // the current row count.
      band.ClearPainted();
    }
  };
  const int bands = (height + kBandRows - 1) / kBandRows;
  const int threads = PaintingThreads(width, bands);
  std::vector<std::thread> helpers;
  // Consecutive shares meet without gaps: 17 bands on 4 threads split at 4, 8 and 12, the calling
  // thread taking the first 4.
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back(paintBands, bands * t / threads, bands * (t + 1) / threads);
  paintBands(0, bands / threads);
  // The helpers write into `image` and use `paint` by reference, so they must end before either
  // goes away.
  for (std::thread& helper : helpers) helper.join();
  return image;
}

// Takes a copy of the pixels as they are now; painting on the canvas afterwards does not change
// the sprite.
engine::Sprite Canvas::ToSprite(float pixelsPerUnit) const {
  engine::Sprite sprite;
  sprite.image = std::make_shared<const engine::Image>(ToImage());
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

// Counts a picture once however many bands it has, and from the start of its painting or
// conversion, not its end.
size_t PicturesDrawn() { return picturesDrawn; }

}  // namespace art
