// The building blocks: each makes a child object with its widgets in the game's look.
#include "scene/ui_kit.h"

namespace scene {

namespace {
// The drawn sprites carry this shadow border around their body, so widgets add it twice to each
// dimension; otherwise the body would shrink below the requested size.
constexpr float kMargin = art::kUiShadowMargin;

// Plain white, tinted by the widget colour: dim layers and solid fills.
engine::SpriteRef White() {
  // One small picture shared by all users and stretched to each widget's size.
  static const engine::SpriteRef white = [] {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "white";
    sprite->image = std::make_shared<engine::Image>(4, 4, engine::Rgba{255, 255, 255, 255});
    return sprite;
  }();
  return white;
}
}  // namespace

// The parent takes ownership; the returned reference is good only while the child exists. Position
// and active state are set before attaching, so a hidden node joins the tree already hidden.
GameObject& Node(GameObject& parent, const std::string& name, Vec2 position, bool active) {
  auto o = GameObject::Create(name);
  o->SetLocalPosition({position.x, position.y, 0});
  o->SetActive(active);
  return parent.AddChild(std::move(o));
}

GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& canvas = Node(scene.root(), name);
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return canvas;
}

// Pictures let taps through unless `blocksTaps` is set, so decoration placed over a button does
// not steal its touches.
GameObject& Image(GameObject& parent, const std::string& name, Vec2 position, engine::SpriteRef sprite,
                  Vec2 size, engine::Color color, bool blocksTaps) {
  GameObject& o = Node(parent, name, position);
  auto& image = o.AddComponent<engine::UiImage>();
  image.sprite = std::move(sprite);
  image.size = size;
  image.color = color;
  image.raycastTarget = blocksTaps;
  return o;
}

GameObject& Panel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  art::PanelStyle style) {
  // The art is drawn in whole pixels, so a fraction is cut off here while the widget keeps it;
  // whole sizes avoid the slight stretch.
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  return Image(parent, name, position, art::Panel(w, h, style), {size.x + 2 * kMargin, size.y + 2 * kMargin},
               {}, true);
}

FramedScroll FramedScrollView(GameObject& parent, const std::string& frameName, const std::string& name,
                              Vec2 position, Vec2 viewport, Vec2 border, float contentHeight) {
  // The frame is a sibling created before the scroll view, so it lies behind the rows.
  Panel(parent, frameName, position, {viewport.x + border.x, viewport.y + border.y}, art::PanelStyle::kInset);
  GameObject& scroll = Node(parent, name, position);
  GameObject& content = Node(scroll, "Content");
  auto& view = scroll.AddComponent<engine::ScrollView>();
  view.content = engine::ObjectRef(&content);
  view.viewport = viewport;
  view.contentHeight = contentHeight;
  // Called last, once content, viewport and height are all set.
  view.Apply();
  return {scroll, content};
}

GameObject& Scrim(GameObject& parent, const std::string& name) {
  // An elastic pop-in of the panel it belongs to dips below half size: the layer still covers the
  // screen then, so nothing beneath shows or takes a tap.
  constexpr float kReach = 2.5f;
  // This gives 1800 x 3200, which still covers 720 x 1280 when the parent is scaled down to 0.4.
  return Image(parent, name, {}, White(), {720 * kReach, 1280 * kReach}, art::palette::kScrim, true);
}

GameObject& Label(GameObject& parent, const std::string& name, Vec2 position, const std::string& text,
                  float fontSize, engine::Color color, Vec2 box, engine::TextAlign align, bool bold) {
  GameObject& o = Node(parent, name, position);
  auto& label = o.AddComponent<engine::UiText>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.size = box;
  label.align = align;
  label.bold = bold;
  return o;
}

GameObject& Icon(GameObject& parent, const std::string& name, Vec2 position, art::IconId icon, float size) {
  return Image(parent, name, position, art::Icon(icon, static_cast<int>(size)), {size, size});
}

// The target is held by reference, but component and operation only by name, so a wrong string
// here is not caught at compile time. The member overload in the header ends up here too.
engine::Binding Bind(GameObject& target, const std::string& component, const std::string& operation) {
  return {engine::ObjectRef(&target), component, operation};
}

namespace {

// Expects an object whose image already takes taps, as the callers here arrange. The binding is
// appended to the button's list.
GameObject& Clickable(GameObject& o, engine::SpriteRef pressed, engine::Binding onClick) {
  auto& button = o.AddComponent<engine::Button>();
  button.pressedSprite = std::move(pressed);
  button.onClick.push_back(std::move(onClick));
  return o;
}

engine::Color LabelColor(art::ButtonStyle style) {
  return style == art::ButtonStyle::kPrimary ? art::palette::kTextOnLight : art::palette::kTextPrimary;
}

}  // namespace

GameObject& TextButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       art::ButtonStyle style, const std::string& label, engine::Binding onClick,
                       float fontSize) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  GameObject& o = Image(parent, name, position, art::Button(w, h, style, false),
                        {size.x + 2 * kMargin, size.y + 2 * kMargin}, {}, true);
  // The pressed picture uses the same dimensions and margin as the normal one, so the button keeps
  // its size while held.
  Clickable(o, art::Button(w, h, style, true), std::move(onClick));
  // The text box leaves 12 units free on either side: a button 240 wide gives its label 216.
  Label(o, "Text", {0, 4}, label, fontSize, LabelColor(style), {size.x - 24, size.y},
        engine::TextAlign::Center, true);
  return o;
}

GameObject& IconButton(GameObject& parent, const std::string& name, Vec2 position, float diameter,
                       art::IconId icon, art::ButtonStyle style, engine::Binding onClick) {
  const int d = static_cast<int>(diameter);
  GameObject& o = Image(parent, name, position, art::RoundButton(d, style, false),
                        {diameter + 2 * kMargin, diameter + 2 * kMargin}, {}, true);
  Clickable(o, art::RoundButton(d, style, true), std::move(onClick));
  // The icon scales with the button: a diameter of 84 gives about 52.
  Icon(o, "Icon", {0, 4}, icon, diameter * 0.62f);
  return o;
}

GameObject& PopupHeading(GameObject& panel, float y, const std::string& title, engine::Binding onClose) {
  // Moved 20 to the left to make room for the button, whose body spans x 216 to 300. These offsets
  // are fixed, so the panel has to be about 600 wide or more.
  Label(panel, "Title", {-20, y}, title, font::kHeading, art::palette::kTextPrimary, {480, 72},
        engine::TextAlign::Center, true);
  return IconButton(panel, "CloseBtn", {258, y}, 84, art::IconId::kClose, art::ButtonStyle::kDanger,
                    std::move(onClose));
}

GameObject& HitArea(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                    engine::Binding onClick) {
  // Zero alpha hides the picture, but it still takes taps, which is what makes the area clickable.
  GameObject& o = Image(parent, name, position, White(), size, {1, 1, 1, 0}, true);
  return Clickable(o, nullptr, std::move(onClick));
}

engine::SpriteRef WorldSprite(const engine::SpriteRef& sprite, float widthUnits) {
  // Works on a copy, because changing the scale on the shared sprite would affect its other users.
  auto world = std::make_shared<engine::Sprite>(*sprite);
  // A picture 256 pixels wide shown at 2 units gets 128 pixels per unit. The width must not be
  // zero.
  world->pixelsPerUnit = sprite->image.Width() / widthUnits;
  return world;
}

}  // namespace scene
