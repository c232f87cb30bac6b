// Collects the sprites of objects and queues them for drawing ahead; the sound clips too.
#include "scene/pre_draw.h"

#include "art/pre_drawer.h"
#include "art/sounds.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace scene {

namespace {

void AddSpritesOf(const engine::GameObject& o, std::vector<engine::SpriteRef>& sprites) {
  if (auto* renderer = o.GetComponent<engine::SpriteRenderer>()) sprites.push_back(renderer->sprite);
  if (auto* image = o.GetComponent<engine::UiImage>()) sprites.push_back(image->sprite);
  if (auto* button = o.GetComponent<engine::Button>()) sprites.push_back(button->pressedSprite);
}

void AddShown(const engine::GameObject& o, std::vector<engine::SpriteRef>& sprites) {
  if (!o.activeSelf()) return;
  AddSpritesOf(o, sprites);
  for (const auto& child : o.children()) AddShown(*child, sprites);
}

void AddAll(const engine::GameObject& o, std::vector<engine::SpriteRef>& sprites) {
  AddSpritesOf(o, sprites);
  for (const auto& child : o.children()) AddAll(*child, sprites);
}

}  // namespace

void PreDrawFirstScreens(engine::Scene& scene, const std::vector<const engine::GameObject*>& next) {
  auto* drawer = scene.engine().FindExtension<art::PreDrawer>();
  if (!drawer) return;
  std::vector<engine::SpriteRef> sprites;
  AddShown(scene.root(), sprites);
  for (const engine::GameObject* root : next) AddAll(*root, sprites);
  drawer->Queue(sprites);
}

void PrepareSoundsAhead(engine::Scene& scene) {
  if (auto* drawer = scene.engine().FindExtension<art::PreDrawer>())
    drawer->Queue([] {
      for (int i = 0; i < art::kSoundClipCount; ++i) art::SoundClip(i);
    });
}

}  // namespace scene
