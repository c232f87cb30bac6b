// Renders a draw list to a picture without any display, for screenshots.
#pragma once

#include <optional>
#include <string>

#include "engine/image.h"
#include "engine/render_list.h"

namespace engine {

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual std::optional<Image> Render(const DrawList& list, const std::string& language, int width,
                                      int height) = 0;
};

}  // namespace engine
