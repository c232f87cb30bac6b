// A small scene for the SDL back end's checks: world sprites (one rotated, one flipped), a canvas
// with a panel, texts in Latin, Hangul and kana, a rotated image and a clipped scroll view.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace platform::testing {

// A picture with soft edges: `inside(x, y)` gives the coverage, 0..1, of the pixel centre.
template <class Inside>
engine::SpriteRef MakeSprite(const std::string& name, int width, int height, engine::Rgba colour,
                             Inside inside, float pixelsPerUnit = 100) {
  auto image = std::make_shared<engine::Image>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The shape functions below return a signed distance in pixels plus a half, far outside 0..1
      // for most pixels. The clamp turns that into coverage and keeps the alpha product within a
      // byte: converting a negative float to uint8_t would be undefined.
      const float coverage = std::clamp(inside(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      // Colour stays at full strength even where alpha is 0, so smoothing at another size blends
      // in no dark fringe. The cast truncates: alpha 255 at coverage 0.5 gives 127.
      image->At(x, y) = {colour.r, colour.g, colour.b, static_cast<uint8_t>(colour.a * coverage)};
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->image = image;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

// Measures how far a pixel lies beyond an inner rectangle shrunk by the radius on each side. For
// 40 x 40 with radius 8, the corner pixel is 7.5 out on both axes: 8.5 - 10.6 is negative, so
// clear. Halfway down the left edge only dx is 7.5, giving 1, so straight sides are opaque and
// only corners are soft. Keep the radius within half the shorter side, or the inner rectangle
// turns negative.
inline engine::SpriteRef RoundedRect(int width, int height, float radius, engine::Rgba colour) {
  return MakeSprite("rounded", width, height, colour, [=](float x, float y) {
    const float dx = std::max(std::abs(x - width / 2.0f) - (width / 2.0f - radius), 0.0f);
    const float dy = std::max(std::abs(y - height / 2.0f) - (height / 2.0f - radius), 0.0f);
    return radius + 0.5f - std::sqrt(dx * dx + dy * dy);
  });
}

// Folding x and y around the centre lets two edges stand for all six. The shape is narrower than
// its square: at size 256 the upright sides lie 110.8 from the centre, leaving about 17 clear
// columns on each side.
inline engine::SpriteRef Hexagon(int size, engine::Rgba colour) {
  return MakeSprite("hexagon", size, size, colour, [=](float x, float y) {
    const float r = size / 2.0f, px = std::abs(x - r), py = std::abs(y - r);
    // Distance inside a pointy-top hexagon of circumradius r.
    const float edge = std::min(r * 0.866f - px, r * 0.866f - (px * 0.5f + py * 0.866f));
    // The half pixel puts coverage 0.5 exactly on the edge, so the soft rim is one pixel wide and
    // centred on it.
    return edge + 0.5f;
  });
}

// The position is relative to the parent. The result is the reference AddChild returns, through
// which callers add components and children.
inline engine::GameObject& AddObject(engine::GameObject& parent, const std::string& name,
                                     engine::Vec3 position) {
  auto object = engine::GameObject::Create(name);
  object->SetLocalPosition(position);
  return parent.AddChild(object);
}

// Returns the text component, not its object; callers go through gameObject() to add an outline.
inline engine::UiText& AddText(engine::GameObject& parent, const std::string& text, engine::Vec3 position,
                               float fontSize, engine::Vec2 box,
                               engine::TextAlign align = engine::TextAlign::Center) {
  auto& label = AddObject(parent, "Text", position).AddComponent<engine::UiText>();
  label.text = text;
  label.fontSize = fontSize;
  label.size = box;
  label.align = align;
  return label;
}

inline engine::UiImage& AddImage(engine::GameObject& parent, engine::SpriteRef sprite, engine::Vec3 position,
                                 engine::Vec2 size, engine::Color colour = {}) {
  auto& image = AddObject(parent, "Image", position).AddComponent<engine::UiImage>();
  image.sprite = std::move(sprite);
  image.size = size;
  image.color = colour;
  return image;
}

inline void BuildSampleScene(engine::Scene& scene) {
  auto camera = engine::GameObject::Create("Camera");
  camera->AddComponent<engine::Camera>();
  scene.Add(camera);

  auto world = engine::GameObject::Create("World");
  scene.Add(world);
  auto& hexagon = AddObject(*world, "Hexagon", {0, 2.5f, 0});
  hexagon.SetLocalEuler({0, 0, 15});
  hexagon.AddComponent<engine::SpriteRenderer>().sprite = Hexagon(256, {255, 190, 90, 255});
  // The hexagon is symmetric, so the mirroring x scale leaves its outline as it was; the 0.6 shows
  // as a flatter shape.
  auto& flipped = AddObject(*world, "Flipped", {-5, -1, 0});
  flipped.SetLocalScale({-1, 0.6f, 1});
  auto& flippedSprite = flipped.AddComponent<engine::SpriteRenderer>();
  flippedSprite.sprite = Hexagon(200, {120, 200, 255, 255});
  flippedSprite.color = engine::Color::FromHex(0xffffff, 0.7f);

  auto canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  scene.Add(canvasObject);
  engine::GameObject& canvas = *canvasObject;
  AddImage(canvas, RoundedRect(120, 60, 24, {255, 255, 255, 255}), {0, 420, 0}, {640, 300},
           engine::Color::FromHex(0x1c2a55, 0.92f));
  auto& title = AddText(canvas, "Vesprin 7", {0, 540, 0}, 84, {640, 110});
  title.bold = true;
  title.color = engine::Color::FromHex(0xffe6a8);
  title.gameObject().AddComponent<engine::Outline>().color = engine::Color::FromHex(0x8a3b12);
  AddText(canvas, "Stage 12 cleared!", {0, 460, 0}, 40, {600, 60});
  AddText(canvas, "스테이지 클리어 · 별 세 개", {0, 400, 0}, 36, {600, 60}).color =
      engine::Color::FromHex(0xa8e0ff);
  AddText(canvas, "ステージクリア・ほしみっつ", {0, 340, 0}, 36, {600, 60}).color =
      engine::Color::FromHex(0xffb8d8);
  auto& wrapped = AddText(canvas, "Left aligned text that wraps onto a second line inside its box.",
                          {0, -40, 0}, 30, {560, 100}, engine::TextAlign::Left);
  auto& wrappedOutline = wrapped.gameObject().AddComponent<engine::Outline>();
  wrappedOutline.color = engine::Color::FromHex(0x3050c0);
  wrappedOutline.width = 2;
  auto& rotated = AddImage(canvas, RoundedRect(40, 40, 8, {255, 255, 255, 255}), {230, 130, 0}, {120, 120},
                           engine::Color::FromHex(0x7cf29c));
  rotated.gameObject().SetLocalEuler({0, 0, 30});
  AddText(canvas, "Right", {0, 60, 0}, 30, {560, 50}, engine::TextAlign::Right);

  // The backdrop is a child of the list itself while the rows go under Content, so moving Content
  // scrolls the rows and leaves the backdrop in place.
  auto& list = AddObject(canvas, "List", {0, -330, 0});
  auto& view = list.AddComponent<engine::ScrollView>();
  view.viewport = {600, 280};
  // Six rows at a pitch of 100. This exceeds the viewport's 280 by 320, so there is something to
  // scroll and to clip; change it together with the row loop.
  view.contentHeight = 600;
  AddImage(list, RoundedRect(20, 20, 6, {255, 255, 255, 255}), {0, 0, 0}, {600, 280},
           engine::Color::FromHex(0x0e1630, 0.9f))
      .gameObject()
      .SetName("ListBack");
  auto& content = AddObject(list, "Content", {0, 0, 0});
  view.content = engine::ObjectRef(&content);
  for (int row = 0; row < 6; ++row) {
    // Row centres run from -50 to -550. At 84 high, the third row covers 208 to 292 below the
    // content's top, so a viewport starting there cuts it at 280.
    const float y = -50.0f - row * 100.0f;
    AddImage(content, RoundedRect(40, 40, 12, {255, 255, 255, 255}), {0, y, 0}, {560, 84},
             engine::Color::FromHex(row % 2 ? 0x3a4f8f : 0x2f6f78));
    // Each label mixes Latin, Hangul and Han characters, so one line needs glyphs from all three
    // scripts.
    AddText(content, "Row " + std::to_string(row + 1) + " · 행 · 行", {0, y, 0}, 32, {520, 60},
            engine::TextAlign::Left);
  }
  AddImage(canvas, RoundedRect(60, 30, 14, {255, 255, 255, 255}), {0, -560, 0}, {360, 110},
           engine::Color::FromHex(0xf2a33a));
  // A sibling of the button's picture, not its child: it repeats the same position and box, so
  // move or resize both together.
  AddText(canvas, "PLAY", {0, -560, 0}, 48, {360, 110}).bold = true;
}

}  // namespace platform::testing
