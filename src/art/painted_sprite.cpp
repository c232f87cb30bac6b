// Deferred painting: the sprite carries its canvas size and the painter, not pixels.
#include "art/painted_sprite.h"

#include <utility>

namespace art {

engine::Sprite PaintedSprite(CanvasSize canvas, float pixelsPerUnit, std::function<void(Canvas&)> paint) {
  engine::Sprite sprite;
  sprite.image = engine::Picture(canvas.width, canvas.height, [canvas, paint = std::move(paint)] {
    return Canvas::PaintInBands(canvas.width, canvas.height, canvas.unitPx, paint);
  });
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace art
