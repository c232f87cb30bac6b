// Art sprites rescaled so that a tile of scale kTileScale keeps its look and size on the lattice.
#include "board/tile_faces.h"

#include <map>
#include <mutex>

#include "art/tile_art.h"

namespace board {

namespace {

// The same picture with its world size divided by the tile scale; made once per picture.
engine::SpriteRef ForTile(const engine::SpriteRef& art) {
  static std::mutex mutex;
  static std::map<const engine::Sprite*, engine::SpriteRef> made;
  std::lock_guard lock(mutex);
  auto& sprite = made[art.get()];
  if (!sprite) {
    auto scaled = std::make_shared<engine::Sprite>(*art);
    scaled->pixelsPerUnit = art->pixelsPerUnit * kTileScale;
    sprite = scaled;
  }
  return sprite;
}

}  // namespace

TileFaces SkinTileFaces(int skin) {
  const art::SkinArt faces = art::SkinFaces(skin);
  return {ForTile(faces.lit), ForTile(faces.unlit), faces.spins};
}

engine::SpriteRef LockFace(int level) { return ForTile(art::LockOverlay(level)); }
engine::SpriteRef HiddenFace() { return ForTile(art::HiddenFace()); }
float FrontScale(int skin) { return skin <= 4 ? 1.5f : 1.0f; }

}  // namespace board
