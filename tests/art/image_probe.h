// Reading generated sprites in world terms: pixels at world positions, luminance and alpha.
#pragma once

#include <cmath>

#include "engine/image.h"

namespace art_test {

struct Probe {
  const engine::Sprite& sprite;

  // The pixel under a point given in the sprite's own units from its centre (y up).
  const engine::Rgba& At(float x, float y) const {
    const engine::Image& image = *sprite.image.Pixels();
    const int px = static_cast<int>(std::floor(image.Width() * 0.5f + x * sprite.pixelsPerUnit));
    const int py = static_cast<int>(std::floor(image.Height() * 0.5f - y * sprite.pixelsPerUnit));
    return image.At(px, py);
  }
  float Alpha(float x, float y) const { return At(x, y).a / 255.0f; }
};

inline float Luminance(const engine::Rgba& c) {
  return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

}  // namespace art_test
