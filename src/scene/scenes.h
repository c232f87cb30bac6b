// The two authored scenes, built in code: the logo scene and the scene "Main".
#pragma once

#include "engine/engine.h"

namespace scene {

inline constexpr const char* kLogoScene = "Logo";
inline constexpr const char* kMainScene = "Main";

void RegisterScenes(engine::Engine& engine);

void BuildLogo(engine::Scene& scene);
engine::SceneBuild BuildMain(engine::Scene& scene);

}  // namespace scene
