// Scaled copies: drawn once with SDL's own smoothing, through a target texture or, from a source
// that can be locked, by the same arithmetic here, so they show the pixels a scaled draw would.
#include "platform/sdl/scaled_copies.h"

#include <algorithm>

#include "platform/sdl/linear_scaling.h"

namespace platform {

namespace {

// A copy not drawn for this many frames goes; so do the least recently drawn beyond the budget.
constexpr uint64_t kKeepFrames = 120;
constexpr size_t kBudgetBytes = size_t{8} << 20;
// A size gets a copy once it was shown in this many frames in a row before (not one that changes
// as a sprite grows, shrinks or pulses).
constexpr int kSteadyFrames = 1;

bool ScalesOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
         (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer)
    : renderer_(renderer), scalesOnProcessor_(ScalesOnProcessor(renderer)) {}

ScaledCopies::~ScaledCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledCopies::At(SDL_Texture* source, const SDL_FRect& shown, const SDL_Rect& bounds,
                              uint64_t frame) {
  const std::optional<Key> key = Wanted(source, shown, bounds);
  if (!key) return source;
  auto it = copies_.find(*key);
  if (it == copies_.end()) {
    // A size shown briefly (a sprite growing) is not worth a copy.
    const auto seen = seen_.try_emplace(*key, Sighting{frame, 0}).first;
    if (seen->second.frame != frame) seen->second = {frame, seen->second.frames + 1};
    if (seen->second.frames < kSteadyFrames) return source;
    seen_.erase(seen);
    it = Made(*key);
  }
  it->second.lastUsed = frame;
  return it->second.texture ? it->second.texture : source;
}

bool ScaledCopies::Prepare(SDL_Texture* source, const SDL_FRect& shown, const SDL_Rect& bounds,
                           uint64_t frame) {
  const std::optional<Key> key = Wanted(source, shown, bounds);
  if (!key) return false;
  auto it = copies_.find(*key);
  const bool made = it == copies_.end();
  if (made) it = Made(*key);
  it->second.lastUsed = frame;
  return made;
}

// The copy that shows `source` on `shown`, when one is worth having.
std::optional<ScaledCopies::Key> ScaledCopies::Wanted(SDL_Texture* source, const SDL_FRect& shown,
                                                      const SDL_Rect& bounds) const {
  const int width = static_cast<int>(shown.w), height = static_cast<int>(shown.h);
  int sourceWidth = 0, sourceHeight = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight);
  if (!scalesOnProcessor_ || width <= 0 || height <= 0 || (width == sourceWidth && height == sourceHeight))
    return std::nullopt;
  // SDL scales only the part that shows, to fit it: a copy of the whole would show otherwise. A
  // part redrawn (the rest of the output keeps its picture) is cropped from a copy, so that it
  // matches the rest. Past the output's edges SDL scales the whole into a scratch picture and
  // copies that: so does a copy.
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const bool pastOutput =
      shown.x < 0 || shown.y < 0 || shown.x + shown.w > outputWidth || shown.y + shown.h > outputHeight;
  if (!pastOutput && (shown.x < bounds.x || shown.y < bounds.y || shown.x + shown.w > bounds.x + bounds.w ||
                      shown.y + shown.h > bounds.y + bounds.h))
    return std::nullopt;
  return Key{source, width, height};
}

std::map<ScaledCopies::Key, ScaledCopies::Copy>::iterator ScaledCopies::Made(const Key& key) {
  const auto [source, width, height] = key;
  const auto it = copies_.try_emplace(key).first;
  it->second.texture = Make(source, width, height);
  it->second.bytes = static_cast<size_t>(width) * height * 4;
  bytes_ += it->second.bytes;
  return it;
}

// The source's pixels scaled onto a fresh texture, untinted and unblended; the renderer's target,
// clip and viewport are as they were afterwards.
SDL_Texture* ScaledCopies::Make(SDL_Texture* source, int width, int height) {
  if (SDL_Texture* scaled = ScaledHere(source, width, height)) return scaled;
  Uint32 format = 0;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(source, &scale);

  SDL_SetRenderTarget(renderer_, copy);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  copy = Lockable(copy, format, width, height);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureBlendMode(copy, blend);
  SDL_SetTextureScaleMode(copy, scale);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return copy;
}

// A lockable source scaled straight into a lockable copy, pixel for pixel as SDL scales it: no
// render target, no read back. Null for a source that cannot be locked.
SDL_Texture* ScaledCopies::ScaledHere(SDL_Texture* source, int width, int height) {
  Uint32 format = 0;
  int access = 0, sourceWidth = 0, sourceHeight = 0;
  SDL_QueryTexture(source, &format, &access, &sourceWidth, &sourceHeight);
  if (access != SDL_TEXTUREACCESS_STREAMING || !BlendsInto(format)) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (!copy || SDL_LockTexture(copy, nullptr, &to, &toPitch) != 0) {
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
  }
  if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) {
    SDL_UnlockTexture(copy);
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  LinearScaler({static_cast<const uint32_t*>(from), fromPitch, sourceWidth, sourceHeight}, width, height)
      .Into(static_cast<uint32_t*>(to), toPitch);
  SDL_UnlockTexture(source);
  SDL_UnlockTexture(copy);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(source, &scale);
  SDL_SetTextureBlendMode(copy, blend);
  SDL_SetTextureScaleMode(copy, scale);
  return copy;
}

// The pixels of the target being drawn in a texture that can be locked to read them (the caller
// may blend copies itself), the target freed; the target itself when that cannot be made.
SDL_Texture* ScaledCopies::Lockable(SDL_Texture* drawn, Uint32 format, int width, int height) {
  SDL_Texture* lockable = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!lockable || SDL_LockTexture(lockable, nullptr, &pixels, &pitch) != 0) {
    if (lockable) SDL_DestroyTexture(lockable);
    return drawn;
  }
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
  SDL_UnlockTexture(lockable);
  SDL_DestroyTexture(read ? drawn : lockable);
  return read ? lockable : drawn;
}

void ScaledCopies::Forget(SDL_Texture* source) {
  auto it = copies_.lower_bound({source, 0, 0});
  while (it != copies_.end() && std::get<0>(it->first) == source) Drop(it++);
  auto seen = seen_.lower_bound({source, 0, 0});
  while (seen != seen_.end() && std::get<0>(seen->first) == source) seen = seen_.erase(seen);
}

void ScaledCopies::Trim(uint64_t frame) {
  std::erase_if(seen_, [frame](const auto& entry) { return entry.second.frame != frame; });
  for (auto it = copies_.begin(); it != copies_.end();)
    if (frame - it->second.lastUsed > kKeepFrames)
      Drop(it++);
    else
      ++it;
  while (bytes_ > kBudgetBytes) {
    auto oldest = std::min_element(copies_.begin(), copies_.end(), [](const auto& x, const auto& y) {
      return x.second.lastUsed < y.second.lastUsed;
    });
    if (oldest == copies_.end() || oldest->second.lastUsed == frame) return;
    Drop(oldest);
  }
}

void ScaledCopies::Drop(std::map<Key, Copy>::iterator copy) {
  bytes_ -= copy->second.bytes;
  ++dropped_;
  if (copy->second.texture) SDL_DestroyTexture(copy->second.texture);
  copies_.erase(copy);
}

}  // namespace platform
