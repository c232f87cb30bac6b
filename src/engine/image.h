// A plain RGBA picture in memory: what procedural art produces and renderers upload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Straight (non-premultiplied) 8-bit RGBA colour.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Linear colour with components in 0..1, used for tints and by the art generators.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Rgba ToRgba() const;
  static Color FromHex(uint32_t rgb, float alpha = 1.0f);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Row-major pixels, top row first.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<Rgba>& Pixels() const { return pixels_; }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

// A picture placed in the world: how many pixels make one world unit, and where its pivot is
// (0..1 from the left and from the bottom; 0.5, 0.5 is the centre).
struct Sprite {
  std::string name;
  std::shared_ptr<const Image> image;
  float pixelsPerUnit = 100.0f;
  float pivotX = 0.5f, pivotY = 0.5f;

  float WidthUnits() const { return image ? image->Width() / pixelsPerUnit : 0.0f; }
  float HeightUnits() const { return image ? image->Height() / pixelsPerUnit : 0.0f; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
