// Texts the scenes author themselves (those no language table writes), in the three languages.
#pragma once

#include <string>

#include "engine/scene.h"

namespace scene {

struct Authored {
  const char* en;
  const char* ko;
  const char* ja;
};

// The text for the game's language: Korean, Japanese, otherwise English.
std::string Text(const engine::Scene& scene, const Authored& text);

}  // namespace scene
