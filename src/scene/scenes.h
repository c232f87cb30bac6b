// The two authored scenes, built in code: the logo scene and the scene "Main".
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/image.h"

namespace scene {

inline constexpr const char* kLogoScene = "Logo";
inline constexpr const char* kMainScene = "Main";

void RegisterScenes(engine::Engine& engine);

void BuildLogo(engine::Scene& scene);
// The logo's dearest pictures (its backdrop and coin) for a renderer of `shownScale` pixels per
// canvas pixel, so that threads can draw them once the window shows, before the logo is built.
std::vector<engine::Picture> LogoPicturesToDrawFirst(float shownScale);
engine::SceneBuild BuildMain(engine::Scene& scene);

}  // namespace scene
