// Builds the object tree of a level template: the root with its stage components and one tile
// object per template tile, ready to be instantiated onto the board.
#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/level_template.h"

namespace stages {

inline constexpr const char* kLevelPrefix = "Prefab/Level";

std::shared_ptr<engine::GameObject> BuildLevel(const puzzle::LevelTemplate& level, const std::string& name);
// Makes the resource loader answer "Prefab/Level" + N with the built template of LevelN.json.
void RegisterLevelLoader(engine::Resources& resources);
// The resource path of stage N.
std::string LevelPath(int stageId);

}  // namespace stages
