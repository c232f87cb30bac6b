// What a frame shows, as a flat list of textured quads and texts in drawing order on the
// reference canvas (720 x 1280 pixels, origin top-left, y down). Back ends only rasterize it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/math.h"
#include "engine/widgets.h"

namespace engine {

class Scene;
class GameObject;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool operator==(const ScreenRect&) const = default;
};

struct DrawItem {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  const GameObject* object = nullptr;
  bool screen = false;  // on a canvas (else in the world)
  // The quad in the object's local units, and the map from there to reference pixels.
  Vec2 localMin, localMax;
  Affine2 toScreen;
  Color color;
  SpriteRef sprite;  // Sprite items
  std::string text;  // Text items
  float fontSize = 0;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  std::optional<Color> outline;
  float outlineWidth = 0;
  std::optional<ScreenRect> clip;  // scroll view viewports
  bool hitTarget = false;          // blocks or takes taps

  // The quad's corners in reference pixels: top-left, top-right, bottom-right, bottom-left.
  std::vector<Vec2> Corners() const;
  bool Contains(Vec2 screenPoint) const;
  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  Color background = Color::FromHex(0x0b1026);
  std::vector<DrawItem> items;
  // Equal lists show the same picture: a window need not draw a frame whose list has not changed.
  bool operator==(const DrawList&) const = default;
};

DrawList BuildDrawList(const Scene& scene);
// The items of the scene's coming screens (Scene::ShowsNext) as they show once shown, for a back
// end to get ready ahead; in drawing order among themselves.
DrawList BuildComingDrawList(const Scene& scene);
// A scene built and not run yet, as it shows once it runs (before its starts change anything).
DrawList BuildDrawListOnceRun(const Scene& scene);

// Reference pixels per world unit for a camera of this half height.
inline float PixelsPerUnit(float halfHeight) { return 1280.0f / (2.0f * halfHeight); }
// Reference pixels per world unit under the scene's camera.
float PixelsPerWorldUnit(const Scene& scene);
// The reference screen point (pixels from the top-left corner) falls inside the rectangle of
// `size` canvas units centred on the canvas object.
bool CoversOnScreen(const GameObject& o, Vec2 size, Vec2 screen);

}  // namespace engine
