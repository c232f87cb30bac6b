// The scene "Main": the main camera object with the hub and its companions, and every screen.
#include "art/sounds.h"
#include "board/game_manager.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "scene/backdrop.h"
#include "scene/scenes.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

void BuildMain(engine::Scene& scene) {
  engine::GameObject& camera = AddCameraAndBackdrop(scene);
  auto& hub = camera.AddComponent<board::GameManager>();
  hub.LocalMng = &camera.AddComponent<localization::LocalizingManager>();  // second: texts before readers
  hub.AS = &camera.AddComponent<engine::AudioSource>();
  for (int i = 0; i < art::kSoundClipCount; ++i) hub.Sound.push_back(art::SoundClip(i));

  // The view's right edge: a 9:16 window puts it 5.625 units right of the centre.
  engine::GameObject& marker = Node(scene.root(), "Resolution_Point", {5.625f, 0});
  hub.Resolution_Point = engine::ObjectRef(&marker);

  engine::GameObject& canvas = Canvas(scene, "Canvas", 0);
  BuildStageScreen(scene, canvas, hub);
  BuildTitleScreen(scene, canvas, hub);
}

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kLogoScene, BuildLogo);
  engine.RegisterScene(kMainScene, BuildMain);
}

}  // namespace scene
