// The night-blue backdrop and camera that both scenes share.
#pragma once

#include "engine/game_object.h"
#include "engine/scene.h"

namespace scene {

// The backdrop's sprite, as large as the canvas.
engine::SpriteRef BackdropSprite();

// The main camera object, at the world origin, with the backdrop behind everything.
engine::GameObject& AddCameraAndBackdrop(engine::Scene& scene);

// A small flower of lit and unlit tiles, the game's emblem, on a canvas.
void AddEmblem(engine::GameObject& parent, engine::Vec2 centre, float spacing);

}  // namespace scene
