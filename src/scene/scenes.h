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
// The logo's dearest pictures for a renderer of `shownScale` pixels per canvas pixel, so that
// threads can draw them once the window shows, before the logo is built: those its first frame
// waits for (the coin), and the backdrop, which the logo shows once it is drawn.
struct LogoPictures {
  std::vector<engine::Picture> awaited;
  engine::Picture backdrop;
};
LogoPictures LogoPicturesToDrawFirst(float shownScale);
engine::SceneBuild BuildMain(engine::Scene& scene);

}  // namespace scene
