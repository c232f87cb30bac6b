// Name-keyed store of generated sprites.
#include "art/sprite_cache.h"

namespace art {

engine::SpriteRef SpriteCache::Get(const std::string& name, const std::function<engine::Sprite()>& make) {
  {
    std::lock_guard lock(mutex_);
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  }
  // Made outside the lock: makers may ask the cache for the sprites they are built from.
  auto sprite = std::make_shared<engine::Sprite>(make());
  sprite->name = name;
  std::lock_guard lock(mutex_);
  return sprites_.try_emplace(name, std::move(sprite)).first->second;
}

size_t SpriteCache::Size() const {
  std::lock_guard lock(mutex_);
  return sprites_.size();
}

std::vector<engine::SpriteRef> SpriteCache::All() const {
  std::lock_guard lock(mutex_);
  std::vector<engine::SpriteRef> all;
  all.reserve(sprites_.size());
  for (const auto& [name, sprite] : sprites_) all.push_back(sprite);
  return all;
}

std::vector<std::string> SpriteCache::DrawnNames() const {
  std::vector<std::string> names;
  for (const auto& sprite : All())
    if (sprite->image.WasEverDrawn()) names.push_back(sprite->name);
  return names;
}

SpriteCache& SharedSpriteCache() {
  static SpriteCache cache;
  return cache;
}

}  // namespace art
