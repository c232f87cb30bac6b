// Deferred painting: the sprite carries its canvas size and the painter, not pixels.
#include "art/painted_sprite.h"

#include <memory>
#include <utility>

namespace art {

engine::Sprite PaintedSprite(CanvasSize canvas, float pixelsPerUnit, std::function<void(Canvas&)> paint) {
  engine::Sprite sprite;
  // Units are resolution-free, so a smaller picture is painted at fewer pixels per unit.
  auto shared = std::make_shared<const std::function<void(Canvas&)>>(std::move(paint));
  sprite.image = engine::Picture(
      canvas.width, canvas.height,
      [canvas, shared] { return Canvas::PaintInBands(canvas.width, canvas.height, canvas.unitPx, *shared); },
      [canvas, shared](int width, int height, float scale) {
        return Canvas::PaintInBands(width, height, canvas.unitPx * scale, *shared);
      });
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace art
