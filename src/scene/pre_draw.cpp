// Collects the sprites of objects and queues them for drawing ahead; the sound clips too.
#include "scene/pre_draw.h"

#include <cmath>
#include <utility>

#include "art/pre_drawer.h"
#include "art/sounds.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace scene {

namespace {

// Pictures of objects in walking order; the walk leaves out one subtree, which comes last.
class PictureWalk {
 public:
  PictureWalk(const engine::GameObject* skipped, const art::PreDrawer& drawer)
      : skipped_(skipped), halvesSmall_(drawer.HalvesSmall()), shownScale_(drawer.ShownScale()) {}

  void AddAll(const engine::GameObject& o) {
    if (&o == skipped_) return;
    AddPicturesOf(o);
    for (const auto& child : o.children()) AddAll(*child);
  }
  void AddShown(const engine::GameObject& o) {
    if (&o == skipped_ || !o.activeSelf()) return;
    AddShownFrom(o);
  }
  // `o` as it shows once it is shown: whatever its own flag, with its active children.
  void AddShownFrom(const engine::GameObject& o) {
    if (&o == skipped_) return;
    AddPicturesOf(o);
    for (const auto& child : o.children()) AddShown(*child);
  }
  void AddLast() {
    if (const engine::GameObject* last = std::exchange(skipped_, nullptr)) AddAll(*last);
  }
  const std::vector<engine::Picture>& pictures() const { return pictures_; }
  void AddSized(const engine::SpriteRef& sprite, engine::Vec2 size, const engine::GameObject& shownOn) {
    AddShownAt(sprite, Scaled(size, shownOn));
  }

 private:
  void AddPicturesOf(const engine::GameObject& o) {
    auto* image = o.GetComponent<engine::UiImage>();
    if (auto* renderer = o.GetComponent<engine::SpriteRenderer>()) Add(renderer->sprite);
    if (image) AddShownAt(image->sprite, ShownSize(*image));
    if (auto* button = o.GetComponent<engine::Button>(); button && image)
      AddShownAt(button->pressedSprite, ShownSize(*image));
    else if (button)
      Add(button->pressedSprite);
  }
  void Add(const engine::SpriteRef& sprite) {
    if (sprite) pictures_.push_back(sprite->image);
  }
  // The renderer shows a picture from a smaller drawing of it that still covers the size shown,
  // so that one is drawn ahead.
  void AddShownAt(const engine::SpriteRef& sprite, engine::Vec2 size) {
    if (!sprite) return;
    const engine::Picture& image = sprite->image;
    pictures_.push_back(
        halvesSmall_ ? image.Smaller(image.StepsToShow(size.x * shownScale_, size.y * shownScale_)) : image);
  }
  // Canvas pixels, through the scales of the image and its parents.
  static engine::Vec2 ShownSize(const engine::UiImage& image) {
    return Scaled(image.size, image.gameObject());
  }
  // A canvas is drawn by its own layout: its scale and those above it do not count.
  static engine::Vec2 Scaled(engine::Vec2 size, const engine::GameObject& o) {
    for (const engine::GameObject* at = &o; at && !at->GetComponent<engine::Canvas>(); at = at->parent()) {
      size.x *= std::abs(at->localScale().x);
      size.y *= std::abs(at->localScale().y);
    }
    return size;
  }

  const engine::GameObject* skipped_;
  bool halvesSmall_;
  float shownScale_;
  std::vector<engine::Picture> pictures_;
};

// Hands the pictures of the screens said to show next to the pre-drawer ahead of all else, in the
// order they were named, whenever that set changes.
class ComingPreDraw : public engine::Behaviour<ComingPreDraw> {
 public:
  static constexpr const char* kTypeName = "ComingPreDraw";
  static void Describe(engine::TypeBuilder<ComingPreDraw>&) {}

  void Update() override {
    std::vector<const engine::GameObject*> screens = gameObject().scene()->ComingScreens();
    if (screens == queued_) return;
    if (auto* drawer = engine().FindExtension<art::PreDrawer>()) {
      PictureWalk walk(nullptr, *drawer);
      for (const engine::GameObject* screen : screens) walk.AddShownFrom(*screen);
      drawer->QueueFirst(walk.pictures());
    }
    queued_ = std::move(screens);
  }

 private:
  std::vector<const engine::GameObject*> queued_;  // compared only, never followed
};

}  // namespace

void PreDrawFirstScreens(engine::Scene& scene, const std::vector<const engine::GameObject*>& first,
                         const engine::GameObject* last) {
  auto* drawer = scene.engine().FindExtension<art::PreDrawer>();
  if (!drawer) return;
  PictureWalk walk(last, *drawer);
  // What those screens show comes before what they may show later, so that the room for drawn
  // pixels goes to the pictures needed first.
  for (const engine::GameObject* root : first)
    if (root) walk.AddShownFrom(*root);
  walk.AddShown(scene.root());
  for (const engine::GameObject* root : first)
    if (root) walk.AddAll(*root);
  walk.AddLast();
  drawer->Queue(walk.pictures());
  scene.Add(engine::GameObject::Create("ComingPreDraw")).AddComponent<ComingPreDraw>();
}

void PreDrawSoon(const engine::GameObject& shownOn,
                 const std::vector<std::pair<engine::SpriteRef, engine::Vec2>>& pictures) {
  auto* drawer = shownOn.scene() ? shownOn.scene()->engine().FindExtension<art::PreDrawer>() : nullptr;
  if (!drawer) return;
  PictureWalk walk(nullptr, *drawer);
  for (const auto& [sprite, size] : pictures) walk.AddSized(sprite, size, shownOn);
  drawer->QueueSoon(walk.pictures());
}

void PrepareSoundsAhead(engine::Scene& scene) {
  if (auto* drawer = scene.engine().FindExtension<art::PreDrawer>())
    drawer->Queue([] {
      for (int i = 0; i < art::kSoundClipCount; ++i) art::SoundClip(i);
    });
}

}  // namespace scene
