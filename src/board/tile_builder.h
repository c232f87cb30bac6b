// Makes the object of one tile as a level template holds it: tagged "Hexagon", a base sprite,
// the `LightIMG` child with the front sprite, a hexagonal touch area, a kinematic body and the tile
// component.
#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/math.h"

namespace board {

struct TileLayout {
  engine::Vec2 position;  // template units, before the board scale
  bool Reverse = false;   // starts unlit
  int MirrorModeNum = 0;
  int b_Freeze = 0;
  bool b_Hide = false;
};

std::shared_ptr<engine::GameObject> MakeTile(const TileLayout& layout, int index);

}  // namespace board
