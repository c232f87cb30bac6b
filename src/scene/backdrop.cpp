// Camera, backdrop and emblem.
#include "scene/backdrop.h"

#include <algorithm>

#include "art/pre_drawer.h"
#include "art/tile_art.h"
#include "art/ui_art.h"
#include "engine/widgets.h"
#include "scene/ui_kit.h"

namespace scene {

// The clamp keeps the painted size at or below the canvas: a scale of 2 paints at 1.0, and 0
// paints at 0.1.
engine::SpriteRef BackdropSprite(float shownScale) {
  return art::Background(720, 1280, std::clamp(shownScale, 0.1f, 1.0f));
}

engine::GameObject& AddCameraAndBackdrop(engine::Scene& scene) {
  engine::GameObject& camera = Node(scene.root(), "Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  engine::GameObject& backdrop = Node(scene.root(), "Backdrop");
  auto& sprite = backdrop.AddComponent<engine::SpriteRenderer>();
  const auto* drawer = scene.engine().FindExtension<art::PreDrawer>();
  // Without a pre-drawer the backdrop is painted at full canvas size. Fitting 720 pixels to 11.25
  // world units makes 64 pixels per unit.
  sprite.sprite = WorldSprite(BackdropSprite(drawer ? drawer->ShownScale() : 1.0f), kViewWidth);
  sprite.sortingOrder = -1000;
  return camera;
}

void AddEmblem(engine::GameObject& parent, engine::Vec2 centre, float spacing) {
  // Pointy-top hexagons: the centre and its six neighbours, `spacing` canvas units apart.
  const engine::Vec2 offsets[] = {{0, 0},          {1, 0},          {-1, 0},         {0.5f, 0.866f},
                                  {-0.5f, 0.866f}, {0.5f, -0.866f}, {-0.5f, -0.866f}};
  const art::SkinArt skin = art::SkinFaces(0);
  // Neighbouring tiles stand 2.0 world units apart on a board, so spacing / 2 is the canvas length
  // of one world unit, and the emblem keeps the board's proportions.
  const float tileSize = spacing * art::kTileSpriteUnits / 2.0f;
  const float front = art::SkinFrontScale(0);
  engine::GameObject& emblem = Node(parent, "Emblem", centre);
  for (int i = 0; i < 7; ++i) {
    const engine::Vec2 at = offsets[i] * spacing;
    engine::GameObject& tile =
        Image(emblem, "EmblemTile" + std::to_string(i), at, skin.unlit, {tileSize, tileSize});
    engine::GameObject& light = Image(tile, "Light", {}, skin.lit, {tileSize, tileSize});
    light.SetLocalScale({front, front, 1});
    // Hides the light of tiles 2 and 5, leaving five of the seven lit.
    light.SetActive(i % 3 != 2);
  }
}

}  // namespace scene
