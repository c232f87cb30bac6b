// The keyboard and gamepad focus marks: a ring on a canvas above every screen and a tile cursor
// above the board, both hidden until the navigator shows them.
#include "art/tile_art.h"
#include "art/ui_art.h"
#include "engine/widgets.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/key_navigator.h"

namespace scene {

namespace {
constexpr int kFocusCanvasOrder = 40;    // above the popups and effects
constexpr int kCursorSortingOrder = 50;  // above the tiles and their faces
}  // namespace

void BuildKeyFocus(engine::Scene& scene, engine::GameObject& camera, board::GameManager& hub) {
  auto& navigator = camera.AddComponent<screens::KeyNavigator>();
  navigator.GM = &hub;
  engine::GameObject& canvas = Canvas(scene, "FocusCanvas", kFocusCanvasOrder);
  const int side = 100;
  engine::GameObject& ring = Image(canvas, "FocusRing", {}, art::FocusRing(side, side),
                                   {side + 2.0f * art::kUiShadowMargin, side + 2.0f * art::kUiShadowMargin});
  ring.SetActive(false);
  navigator.Ring = engine::ObjectRef(&ring);

  engine::GameObject& cursor = Node(scene.root(), "KeyCursor");
  auto& sprite = cursor.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art::TileCursor();
  sprite.sortingOrder = kCursorSortingOrder;
  cursor.SetActive(false);
  navigator.Cursor = engine::ObjectRef(&cursor);
}

}  // namespace scene
