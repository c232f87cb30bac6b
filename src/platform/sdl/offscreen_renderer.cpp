// The offscreen target: an RGBA32 surface, a software renderer on it, pixels copied out.
#include "platform/sdl/offscreen_renderer.h"

#include <cstring>
#include <stdexcept>

#include "engine/log.h"

namespace platform {

// Draws a draw list with a software renderer into a surface in memory and copies the pixels out as
// an image. Render goes through Prepare, which keeps the surface, renderer and drawer while the
// size stays the same and otherwise rebuilds all three after Release.
OffscreenRenderer::~OffscreenRenderer() { Release(); }

// Frees in reverse order of creation: the drawer was made on the renderer, and the renderer draws
// into the surface. Nulling the pointers makes a repeated call harmless.
void OffscreenRenderer::Release() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool OffscreenRenderer::Prepare(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  Release();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Also catches a failed surface, since Release left renderer_ null.
  if (!renderer_) {
    engine::log::Error(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
    Release();
    return false;
  }
  try {
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, keeping_);
  } catch (const std::runtime_error& error) {
    engine::log::Error(std::string("cannot render offscreen: ") + error.what());
    Release();
    return false;
  }
  return true;
}

std::optional<engine::Image> OffscreenRenderer::Render(const engine::DrawList& list,
                                                       const std::string& language, int width, int height) {
  if (width <= 0 || height <= 0 || !Prepare(width, height)) return std::nullopt;
  drawer_->Draw(list, language);
  // Carries out any drawing commands SDL still has queued, so the surface is complete before it is
  // read.
  SDL_RenderPresent(renderer_);
  // The surface holds R, G, B, A bytes in memory order, as engine::Rgba does.
  engine::Image image(width, height);
  // Row by row, because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                static_cast<size_t>(width) * 4);
  return image;
}

std::optional<engine::Image> RenderOffscreen(const engine::DrawList& list, const std::string& language,
                                             int width, int height) {
  OffscreenRenderer renderer(PixelKeeping::kKeep);
  return renderer.Render(list, language, width, height);
}

}  // namespace platform
