// The authored screens of the scene "Main", one builder each; each wires the hub's references.
#pragma once

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace scene {

void BuildTitleScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);
void BuildStageScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);

}  // namespace scene
