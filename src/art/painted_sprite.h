// Sprites whose size is known up front and whose pixels are painted the first time they are needed.
#pragma once

#include <functional>

#include "art/shapes.h"

namespace art {

// The canvas a sprite is painted on: its pixels, and pixels per local unit with the origin at the centre.
struct CanvasSize {
  int width = 0, height = 0;
  float unitPx = 1.0f;
};

// A sprite of `canvas`'s size whose picture `paint` draws on a fresh canvas when first asked for.
// `paint` may run on any thread, later than this call: it must own what it reads.
engine::Sprite PaintedSprite(CanvasSize canvas, float pixelsPerUnit, std::function<void(Canvas&)> paint);

}  // namespace art
