// Makes each named sprite once and hands out the shared result, so textures can be cached by picture.
// Makers that know their size return a PaintedSprite: nothing is drawn until the pixels are needed.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/image.h"

namespace art {

class SpriteCache {
 public:
  // The sprite cached under `name`, made by `make` on first request.
  engine::SpriteRef Get(const std::string& name, const std::function<engine::Sprite()>& make);
  size_t Size() const;
  // Every cached sprite, and the names of those drawn so far.
  std::vector<engine::SpriteRef> All() const;
  std::vector<std::string> DrawnNames() const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, engine::SpriteRef> sprites_;
};

// The cache behind every sprite function of this folder.
SpriteCache& SharedSpriteCache();

}  // namespace art
