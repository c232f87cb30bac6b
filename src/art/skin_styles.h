// The 80 tile skins as data: a colour pair from the palette table and a pattern family each.
#pragma once

#include "art/shapes.h"
#include "art/tile_art.h"

namespace art {

enum class Pattern { kPlain, kRings, kStripes, kDots, kStars, kPetals, kPinwheel, kFacets, kPrism };

// The material of a skin, rising with the draw's grades: soft glass (skins 0-28), glazed enamel
// with a highlight (29-55), gilded gems with a gold rim (56-79).
enum class Finish { kSoft, kGlaze, kGilded };

struct SkinStyle {
  engine::Color light;  // the glowing lit face
  engine::Color body;   // the unlit tile body
  Pattern pattern = Pattern::kPlain;
  bool spins = false;  // the lit face turns; such faces are round so that turning stays inside the tile
  bool glow = false;   // skins drawn with a front scale of 1.5: their lit face carries a wide halo
  Finish finish = Finish::kSoft;
};

// Style of skin 0..79: skins 0-4 are plain glowing faces, then ten skins per pattern family,
// each family walking through the ten colour pairs.
SkinStyle StyleOfSkin(int skin);

// How much of the pattern's ink covers point p of a tile (tile units, tile centred at the origin);
// `pixel` is the size of one pixel in those units, for anti-aliasing.
float PatternInk(Pattern pattern, Vec2 p, float pixel);

}  // namespace art
