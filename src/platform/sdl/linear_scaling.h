// Pictures scaled as SDL's linear stretch scales them on the processor, row by row: a picture
// shown at a size it has no copy of (a popup growing) is blended straight from its texture, and a
// scaled copy is made without a render target.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/pixel_blending.h"

namespace platform {

class LinearScaler {
 public:
  // `source` to be shown as `width` x `height` pixels.
  LinearScaler(const PixelRows& source, int width, int height);

  // `count` pixels of the scaled picture's row `row`, from its column `first`, into `out`.
  void Row(int row, int first, int count, uint32_t* out) const;

  // The whole scaled picture into rows `pitch` bytes apart.
  void Into(uint32_t* pixels, int pitch) const;

 private:
  // Where a target pixel samples along one side: the first of two source pixels and the second's
  // weight, of 128.
  struct Step {
    int index = 0, weight = 0;
  };
  static std::vector<Step> Steps(int from, int to);

  PixelRows source_;
  std::vector<Step> across_, down_;
};

}  // namespace platform
