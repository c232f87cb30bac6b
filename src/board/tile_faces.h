// The sprites a tile shows, sized for the tile object's scale on the board.
#pragma once

#include "engine/image.h"

namespace board {

// The tile object's own scale once it has been touched; the authored scale too.
inline constexpr float kTileScale = 0.37f;

struct TileFaces {
  engine::SpriteRef front;  // lit face
  engine::SpriteRef back;   // base (unlit) face
  bool spins = false;
};

// Faces of a skin, drawn at the right size on a tile object of scale kTileScale.
TileFaces SkinTileFaces(int skin);
// Lock plate of level 1 to 3, and the hidden face.
engine::SpriteRef LockFace(int level);
engine::SpriteRef HiddenFace();
// The lit face's scale on the front sprite: 1.5 for skins 0 to 4, 1 from skin 5 on.
float FrontScale(int skin);

}  // namespace board
