// Fitting the 720 x 1280 reference canvas into an output of any size: one uniform scale,
// centred, the rest left to bars.
#pragma once

#include "engine/math.h"

namespace platform {

constexpr float kReferenceWidth = 720, kReferenceHeight = 1280;

struct Letterbox {
  float scale = 1;            // output pixels per reference pixel
  int x = 0, y = 0;           // the canvas's top-left corner in output pixels
  int width = 0, height = 0;  // the canvas's size in output pixels

  static Letterbox Fit(int outputWidth, int outputHeight);

  engine::Vec2 ToOutput(engine::Vec2 reference) const {
    return {x + reference.x * scale, y + reference.y * scale};
  }
  engine::Vec2 ToReference(engine::Vec2 output) const {
    return {(output.x - x) / scale, (output.y - y) / scale};
  }
  // Whether an output point lies on the canvas rather than in a bar.
  bool Contains(engine::Vec2 output) const {
    return output.x >= x && output.y >= y && output.x < x + width && output.y < y + height;
  }
};

}  // namespace platform
