// Texts the scenes write from the tables of src/localization, in the game's language.
#pragma once

#include <string>

#include "engine/scene.h"
#include "localization/scene_texts.h"

namespace scene {

using localization::kSceneTexts;

std::string Text(const engine::Scene& scene, const localization::Entry& text);

}  // namespace scene
