// The letterbox fit: the largest uniform scale that shows the whole canvas, centred on whole pixels.
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox box;
  if (outputWidth <= 0 || outputHeight <= 0) return box;
  box.scale = std::min(outputWidth / kReferenceWidth, outputHeight / kReferenceHeight);
  box.width = std::min(outputWidth, static_cast<int>(std::lround(kReferenceWidth * box.scale)));
  box.height = std::min(outputHeight, static_cast<int>(std::lround(kReferenceHeight * box.scale)));
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

}  // namespace platform
