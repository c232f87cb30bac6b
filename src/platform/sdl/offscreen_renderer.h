// Rendering a draw list into memory with SDL's software renderer: screenshots with no display.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/frame_renderer.h"
#include "platform/sdl/draw_list_renderer.h"

namespace platform {

// Keeps its target and caches between calls of the same size, so a run of screenshots is cheap.
// Identical lists give identical bytes. By default a sprite's pixels live on in its texture only.
class OffscreenRenderer : public engine::FrameRenderer {
 public:
  explicit OffscreenRenderer(PixelKeeping keeping = PixelKeeping::kReleaseAfterUpload) : keeping_(keeping) {}
  ~OffscreenRenderer() override;
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Nothing (and an error in the log) when the size is not positive, SDL fails or no font is found.
  std::optional<engine::Image> Render(const engine::DrawList& list, const std::string& language, int width,
                                      int height) override;

 private:
  bool Prepare(int width, int height);
  void Release();

  PixelKeeping keeping_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
};

// One offscreen render with a fresh renderer, which leaves the sprites' pixels drawn.
std::optional<engine::Image> RenderOffscreen(const engine::DrawList& list, const std::string& language,
                                             int width, int height);

}  // namespace platform
