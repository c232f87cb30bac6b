// The night-blue backdrop and camera that both scenes share.
#pragma once

#include "engine/game_object.h"
#include "engine/scene.h"

namespace scene {

// World units seen across the canvas's 720 pixels.
constexpr float kViewWidth = 11.25f;

// The backdrop's sprite, as large as the canvas, painted at `shownScale` renderer pixels per
// canvas pixel (a smaller window's own pixels, so that it shows unscaled; at most the canvas's).
engine::SpriteRef BackdropSprite(float shownScale);

// The main camera object, at the world origin, with the backdrop behind everything, painted for
// the renderer's scale that the engine's pre-drawer knows (the canvas's own size without one).
engine::GameObject& AddCameraAndBackdrop(engine::Scene& scene);

// A small flower of lit and unlit tiles, the game's emblem, on a canvas.
void AddEmblem(engine::GameObject& parent, engine::Vec2 centre, float spacing);

}  // namespace scene
