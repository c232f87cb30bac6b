// Helpers for checking rendered pictures: solid and quadrant sprites, hand-made draw items,
// colour comparison and the bounding box of what differs from the background.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/image.h"
#include "engine/render_list.h"

namespace platform::testing {

inline engine::SpriteRef SpriteOf(engine::Image image) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::make_shared<engine::Image>(std::move(image));
  return sprite;
}

inline engine::SpriteRef Solid(engine::Rgba colour) { return SpriteOf(engine::Image(4, 4, colour)); }

constexpr engine::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Top-left red, top-right green, bottom-left blue, bottom-right white.
inline engine::SpriteRef Quadrants() {
  engine::Image image(2, 2);
  image.At(0, 0) = kRed;
  image.At(1, 0) = kGreen;
  image.At(0, 1) = kBlue;
  image.At(1, 1) = kWhite;
  return SpriteOf(std::move(image));
}

// A red sprite of kSide x kSide pixels that counts its drawings.
template <int kSide>
struct CountedSprite {
  std::atomic<int> draws{0};
  engine::SpriteRef sprite = [this] {
    auto s = std::make_shared<engine::Sprite>();
    s->image = engine::Picture(kSide, kSide, [this] {
      ++draws;
      return engine::Image(kSide, kSide, kRed);
    });
    return s;
  }();
};

// Colours and transparency that change across a 61 x 43 picture, so that any smoothing shows.
inline engine::Image Gradient(bool opaque) {
  engine::Image image(61, 43);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      image.At(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 5),
                        static_cast<uint8_t>((x * y) % 256),
                        opaque ? uint8_t{255} : static_cast<uint8_t>(40 + (x + y) * 2)};
  return image;
}

// A quad spanning local -1..1 on both axes (y up), placed by `toScreen`.
inline engine::DrawItem SpriteItem(engine::SpriteRef sprite, engine::Affine2 toScreen,
                                   engine::Color colour = {}) {
  engine::DrawItem item;
  item.localMin = {-1, -1};
  item.localMax = {1, 1};
  item.toScreen = toScreen;
  item.sprite = std::move(sprite);
  item.color = colour;
  return item;
}

// A text box of `width` x `height` reference pixels centred at (x, y), laid out as on a canvas.
inline engine::DrawItem TextItem(const std::string& text, float x, float y, float width, float height,
                                 float fontSize, engine::TextAlign align = engine::TextAlign::Center) {
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Text;
  item.localMin = {-width / 2, -height / 2};
  item.localMax = {width / 2, height / 2};
  item.toScreen = engine::Affine2::Translate(x, y) * engine::Affine2::Scale(1, -1);
  item.text = text;
  item.fontSize = fontSize;
  item.align = align;
  return item;
}

inline engine::DrawList ListOf(std::initializer_list<engine::DrawItem> items,
                               engine::Color background = {0, 0, 0, 1}) {
  engine::DrawList list;
  list.background = background;
  list.items = items;
  return list;
}

inline bool Near(engine::Rgba a, engine::Rgba b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

struct Box {
  int left, top, right, bottom;  // inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The pixels that differ from `background`: their bounding box, and how many there are.
struct Ink {
  std::optional<Box> box;
  long count = 0;
};

inline Ink InkOf(const engine::Image& image, engine::Rgba background) {
  Ink ink;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      if (Near(image.At(x, y), background, 8)) continue;
      ++ink.count;
      if (!ink.box)
        ink.box = Box{x, y, x, y};
      else
        ink.box = Box{std::min(ink.box->left, x), std::min(ink.box->top, y), std::max(ink.box->right, x),
                      std::max(ink.box->bottom, y)};
    }
  return ink;
}

}  // namespace platform::testing
