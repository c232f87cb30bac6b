// Tile sprites: the lit and unlit faces of the 80 skins, the three lock overlays and the hidden face.
//
// Tiles are pointy-top hexagons (corners at top and bottom, flat edges left and right), for a lattice
// of horizontal rows. At scale 1 a
// tile is 2.15 world units corner to corner and 1.86 units flat to flat, so on a lattice whose
// neighbours are 2.0 units apart a gap of 0.14 units separates the tiles. Every sprite is square,
// 2.5 units a side at scale 1 (room for the drop shadow and the glow), centred on the tile.
#pragma once

#include "engine/image.h"

namespace art {

inline constexpr int kSkinCount = 80;
inline constexpr float kTilePixelsPerUnit = 128.0f;  // pixels per world unit of tile sprites
inline constexpr float kTileApothem = 0.93f;         // centre to a flat edge, world units
inline constexpr float kTileCornerRadius = 0.13f;    // rounding of the hexagon's corners
inline constexpr float kTileSpriteUnits = 2.5f;      // side of every tile sprite at scale 1

// Front-sprite scale the board uses for a skin's lit face: 1.5 for skins 0-4, 1 for the rest.
float SkinFrontScale(int skin);

struct SkinArt {
  engine::SpriteRef lit;    // the lit face, drawn over the unlit body; right-sized at SkinFrontScale
  engine::SpriteRef unlit;  // the tile body
  bool spins = false;       // the lit face turns (it is round, so turning stays inside the tile)
};

// Faces of skin 0..79, generated on first use and shared afterwards.
SkinArt SkinFaces(int skin);

// Metal lock plate with `level` (1..3) bars, drawn at scale 1 over a tile.
engine::SpriteRef LockOverlay(int level);

// Frosted face with a question mark that a hidden tile shows in place of its state.
engine::SpriteRef HiddenFace();

// The keyboard cursor: a glowing outline around a tile, drawn at scale 1 over it.
engine::SpriteRef TileCursor();

}  // namespace art
