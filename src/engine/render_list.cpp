// Walks the live scene into draw items: world sprites by sorting order, then canvases by theirs.
#include "engine/render_list.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

// Flattens a scene tree into quads and texts in painting order. One walker follows world objects
// and, at a canvas, hands its children to a second walker, which multiplies local matrices down
// from the canvas and carries the scroll clip along. The results gather in layers that are sorted
// and appended, sprites first and canvases over them. The three builders differ in the camera they
// use, where the walk starts and which objects count as showing.
std::vector<Vec2> DrawItem::Corners() const {
  return {toScreen.Apply({localMin.x, localMax.y}), toScreen.Apply({localMax.x, localMax.y}),
          toScreen.Apply({localMax.x, localMin.y}), toScreen.Apply({localMin.x, localMin.y})};
}

// The clip is in reference pixels, so it is tested before the point is taken back into local
// units. Points on the quad's edge count as inside, while the clip leaves out its right and bottom
// edges.
bool DrawItem::Contains(Vec2 p) const {
  if (clip && !clip->Contains(p)) return false;
  const Vec2 local = toScreen.Inverse().Apply(p);
  return local.x >= std::min(localMin.x, localMax.x) && local.x <= std::max(localMin.x, localMax.x) &&
         local.y >= std::min(localMin.y, localMax.y) && local.y <= std::max(localMin.y, localMax.y);
}

namespace {

struct Layer {
  int order;
  size_t sequence;
  std::vector<DrawItem> items;
};

const Camera* FindCamera(const Scene& scene) { return scene.FindObjectOfType<Camera>(); }

// Read right to left: bring the camera to the origin, scale with y flipped, shift to the middle of
// the canvas. Without a camera a unit is 1280 / 20 = 64 pixels, so world (1, 2) lands at (360 +
// 64, 640 - 128) = (424, 512).
Affine2 WorldToScreen(const Camera* camera) {
  const float halfHeight = camera ? camera->halfHeight : 10.0f;
  const Vec3 c = camera ? camera->gameObject().position() : Vec3{};
  const float ppu = PixelsPerUnit(halfHeight);
  return Affine2::Translate(360, 640) * Affine2::Scale(ppu, -ppu) * Affine2::Translate(-c.x, -c.y);
}

const Affine2 kCanvasToScreen = Affine2::Translate(360, 640) * Affine2::Scale(1, -1);

std::optional<Color> OutlineOf(const GameObject& o, float& width) {
  if (auto* outline = o.GetComponent<Outline>(); outline && outline->enabled) {
    width = outline->width;
    return outline->color;
  }
  return std::nullopt;
}

void AddWidgets(const GameObject& o, const Affine2& toScreen, std::optional<ScreenRect> clip,
                std::vector<DrawItem>& out) {
  if (auto* image = o.GetComponent<UiImage>(); image && image->enabled) {
    DrawItem item;
    item.object = &o;
    item.screen = true;
    item.localMin = {-image->size.x / 2, -image->size.y / 2};
    item.localMax = {image->size.x / 2, image->size.y / 2};
    item.toScreen = toScreen;
    item.color = image->color;
    item.sprite = image->sprite;
    if (auto* button = o.GetComponent<Button>(); button && button->held && button->pressedSprite)
      item.sprite = button->pressedSprite;
    item.outline = OutlineOf(o, item.outlineWidth);
    item.clip = clip;
    item.hitTarget = image->raycastTarget;
    out.push_back(std::move(item));
  }
  // Added after the image, so a text is painted over the image of the same object. Its hitTarget
  // stays false, so of the two only the image can take taps.
  if (auto* text = o.GetComponent<UiText>(); text && text->enabled && !text->text.empty()) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.object = &o;
    item.screen = true;
    item.localMin = {-text->size.x / 2, -text->size.y / 2};
    item.localMax = {text->size.x / 2, text->size.y / 2};
    item.toScreen = toScreen;
    item.color = text->color;
    item.text = text->text;
    item.fontSize = text->fontSize;
    item.align = text->align;
    item.bold = text->bold;
    item.outline = OutlineOf(o, item.outlineWidth);
    item.clip = clip;
    out.push_back(std::move(item));
  }
}

// Min and abs keep the size positive when a negative scale swaps the corners. A 400 x 300 viewport
// in the middle of the canvas maps to (160, 490) and (560, 790), so x 160, y 490, w 400, h 300.
ScreenRect ViewportRect(const GameObject& o, const ScrollView& view, const Affine2& toScreen) {
  const Vec2 a = toScreen.Apply({-view.viewport.x / 2, view.viewport.y / 2});
  const Vec2 b = toScreen.Apply({view.viewport.x / 2, -view.viewport.y / 2});
  (void)o;
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Which objects a walk takes: those live now, or those that show once the walk's first object
// is shown (active ones below it, whatever its own flag).
enum class Showing { kLive, kOnceShown };

bool Shows(const GameObject& o, Showing showing) {
  return showing == Showing::kLive ? o.IsLive() : o.activeSelf();
}

// The object at the walk's start, or one below it that shows.
void WalkCanvasFrom(const GameObject& o, const Affine2& parentToScreen, std::optional<ScreenRect> clip,
                    std::vector<DrawItem>& out, Showing showing) {
  const Affine2 toScreen = parentToScreen * o.LocalMatrix();
  AddWidgets(o, toScreen, clip, out);
  // Set after the object's own widgets are added, so the viewport cuts what lies below the scroll
  // view and not its own image. `clip` is this call's copy, so siblings keep theirs.
  if (auto* view = o.GetComponent<ScrollView>()) clip = ViewportRect(o, *view, toScreen);
  for (auto& child : o.children())
    if (Shows(*child, showing)) WalkCanvasFrom(*child, toScreen, clip, out, showing);
}

void WalkWorldFrom(const GameObject& o, const Affine2& worldToScreen, std::vector<Layer>& sprites,
                   std::vector<Layer>& canvases, size_t& sequence, Showing showing) {
  // A canvas gathers its subtree into one layer and ends this walk, so those items stay together
  // in tree order whatever lies around them. Its own matrix is left out: children start from
  // kCanvasToScreen.
  if (auto* canvas = o.GetComponent<Canvas>()) {
    Layer layer{canvas->sortingOrder, sequence++, {}};
    for (auto& child : o.children())
      if (Shows(*child, showing)) WalkCanvasFrom(*child, kCanvasToScreen, std::nullopt, layer.items, showing);
    canvases.push_back(std::move(layer));
    return;
  }
  if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->enabled && sr->sprite && sr->sprite->image) {
    const Sprite& s = *sr->sprite;
    DrawItem item;
    item.object = &o;
    // The pivot is a fraction of the size and sits at the local origin: a sprite 2 units wide with
    // pivotX 0.25 runs from -0.5 to 1.5.
    item.localMin = {-s.pivotX * s.WidthUnits(), -s.pivotY * s.HeightUnits()};
    item.localMax = {(1 - s.pivotX) * s.WidthUnits(), (1 - s.pivotY) * s.HeightUnits()};
    item.toScreen = worldToScreen * o.WorldMatrix();
    item.color = sr->color;
    item.sprite = sr->sprite;
    sprites.push_back({sr->sortingOrder, sequence++, {std::move(item)}});
  }
  for (auto& child : o.children())
    if (Shows(*child, showing)) WalkWorldFrom(*child, worldToScreen, sprites, canvases, sequence, showing);
}

// A screen as it shows once shown, placed through its parents (inside their canvas, when on one).
void AddComing(const GameObject& screen, const Affine2& worldToScreen, std::vector<Layer>& sprites,
               std::vector<Layer>& canvases, size_t& sequence) {
  std::vector<const GameObject*> above;  // from the screen's parent up to below its canvas
  const GameObject* at = screen.parent();
  // Ends at the nearest canvas, or at null when there is none above. The world walk then suits,
  // since it places sprites by WorldMatrix and also handles a screen that is itself a canvas.
  for (; at && !at->GetComponent<Canvas>(); at = at->parent()) above.push_back(at);
  if (!at) return WalkWorldFrom(screen, worldToScreen, sprites, canvases, sequence, Showing::kOnceShown);
  Affine2 toScreen = kCanvasToScreen;
  std::optional<ScreenRect> clip;
  // Filled upwards, so read backwards to multiply from the canvas down: with a page inside a menu
  // it holds page, menu and is applied as menu, page.
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    toScreen = toScreen * (*it)->LocalMatrix();
    if (auto* view = (*it)->GetComponent<ScrollView>()) clip = ViewportRect(**it, *view, toScreen);
  }
  Layer layer{at->GetComponent<Canvas>()->sortingOrder, sequence++, {}};
  WalkCanvasFrom(screen, toScreen, clip, layer.items, Showing::kOnceShown);
  canvases.push_back(std::move(layer));
}

// Lower orders come first and so lie underneath; ties go to the lower sequence. Orders 1, 0, 0
// with sequences 0, 1, 2 come out as sequences 1, 2, 0. The items are moved out, so the layers are
// spent afterwards.
void AppendSorted(std::vector<Layer>& layers, std::vector<DrawItem>& out) {
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  for (auto& layer : layers)
    for (auto& item : layer.items) out.push_back(std::move(item));
}

}  // namespace

DrawList BuildDrawList(const Scene& scene) {
  DrawList list;
  const Camera* camera = FindCamera(scene);
  if (camera) list.background = camera->background;
  std::vector<Layer> sprites, canvases;
  size_t sequence = 0;
  if (scene.root().IsLive())
    WalkWorldFrom(scene.root(), WorldToScreen(camera), sprites, canvases, sequence, Showing::kLive);
  AppendSorted(sprites, list.items);
  AppendSorted(canvases, list.items);
  return list;
}

// The first camera of objects active from the root down, live or not.
const Camera* FirstActiveCamera(const GameObject& o) {
  if (!o.activeSelf()) return nullptr;
  if (const Camera* camera = o.GetComponent<Camera>()) return camera;
  for (const auto& child : o.children())
    if (const Camera* camera = FirstActiveCamera(*child)) return camera;
  return nullptr;
}

// Objects are not live before the scene runs, so both the camera and the items are chosen by the
// objects' own active flags.
DrawList BuildDrawListOnceRun(const Scene& scene) {
  DrawList list;
  std::vector<Layer> sprites, canvases;
  size_t sequence = 0;
  const GameObject& root = scene.root();
  WalkWorldFrom(root, WorldToScreen(FirstActiveCamera(root)), sprites, canvases, sequence,
                Showing::kOnceShown);
  AppendSorted(sprites, list.items);
  AppendSorted(canvases, list.items);
  return list;
}

DrawList BuildComingDrawList(const Scene& scene) {
  DrawList list;
  std::vector<Layer> sprites, canvases;
  size_t sequence = 0;
  const Affine2 worldToScreen = WorldToScreen(FindCamera(scene));
  for (const GameObject* screen : scene.ComingScreens())
    AddComing(*screen, worldToScreen, sprites, canvases, sequence);
  AppendSorted(sprites, list.items);
  AppendSorted(canvases, list.items);
  return list;
}

float PixelsPerWorldUnit(const Scene& scene) { return WorldToScreen(FindCamera(scene)).ScaleX(); }

// Works in the object's local units, edges included: for 200 x 100 on an unscaled object in the
// middle of the canvas, pixel (460, 690) becomes (100, -50) and is covered.
bool CoversOnScreen(const GameObject& o, Vec2 size, Vec2 screen) {
  const Vec2 local = (kCanvasToScreen * o.WorldMatrix()).Inverse().Apply(screen);
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace engine
