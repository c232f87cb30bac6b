// Collects the sprites of objects and queues them for drawing ahead; the sound clips too.
#include "scene/pre_draw.h"

#include <utility>

#include "art/pre_drawer.h"
#include "art/sounds.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace scene {

namespace {

// Sprites of objects in walking order; the walk leaves out one subtree.
class SpriteWalk {
 public:
  explicit SpriteWalk(const engine::GameObject* skipped) : skipped_(skipped) {}

  void AddAll(const engine::GameObject& o) {
    if (&o == skipped_) return;
    AddSpritesOf(o);
    for (const auto& child : o.children()) AddAll(*child);
  }
  void AddShown(const engine::GameObject& o) {
    if (&o == skipped_ || !o.activeSelf()) return;
    AddSpritesOf(o);
    for (const auto& child : o.children()) AddShown(*child);
  }
  void AddLast() {
    if (const engine::GameObject* last = std::exchange(skipped_, nullptr)) AddAll(*last);
  }
  const std::vector<engine::SpriteRef>& sprites() const { return sprites_; }

 private:
  void AddSpritesOf(const engine::GameObject& o) {
    if (auto* renderer = o.GetComponent<engine::SpriteRenderer>()) sprites_.push_back(renderer->sprite);
    if (auto* image = o.GetComponent<engine::UiImage>()) sprites_.push_back(image->sprite);
    if (auto* button = o.GetComponent<engine::Button>()) sprites_.push_back(button->pressedSprite);
  }

  const engine::GameObject* skipped_;
  std::vector<engine::SpriteRef> sprites_;
};

}  // namespace

void PreDrawFirstScreens(engine::Scene& scene, const std::vector<const engine::GameObject*>& first,
                         const engine::GameObject* last) {
  auto* drawer = scene.engine().FindExtension<art::PreDrawer>();
  if (!drawer) return;
  SpriteWalk walk(last);
  for (const engine::GameObject* root : first)
    if (root) walk.AddAll(*root);
  walk.AddShown(scene.root());
  walk.AddLast();
  drawer->Queue(walk.sprites());
}

void PrepareSoundsAhead(engine::Scene& scene) {
  if (auto* drawer = scene.engine().FindExtension<art::PreDrawer>())
    drawer->Queue([] {
      for (int i = 0; i < art::kSoundClipCount; ++i) art::SoundClip(i);
    });
}

}  // namespace scene
