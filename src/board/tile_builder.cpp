// The authored shape of a tile object.
#include "board/tile_builder.h"

#include "art/tile_art.h"
#include "board/hexagon_turn.h"
#include "board/tile_faces.h"
#include "engine/physics.h"
#include "engine/widgets.h"

namespace board {

namespace {
constexpr int kBaseOrder = 10, kFrontOrder = 11;
}

std::shared_ptr<engine::GameObject> MakeTile(const TileLayout& layout, int index) {
  auto tile = engine::GameObject::Create("Hexagon" + std::to_string(index));
  tile->SetTag("Hexagon");
  tile->SetLocalPosition({layout.position.x, layout.position.y, 0});
  tile->SetLocalScale({kTileScale, kTileScale, kTileScale});
  tile->AddComponent<engine::SpriteRenderer>().sortingOrder = kBaseOrder;
  // The touch area is the hexagon itself (pointy-top, corner radius in the object's own units).
  tile->AddComponent<engine::Collider2D>().points =
      engine::Collider2D::Hexagon(art::kTileApothem * 2 / 1.7320508f / kTileScale, true);
  // Held in place until the clear flings the tile off the board.
  tile->AddComponent<engine::Rigidbody2D>().isKinematic = true;

  auto light = engine::GameObject::Create("LightIMG");
  light->SetLocalScale({1.5f, 1.5f, 1});  // the lit face's scale for the first skins
  light->SetActive(false);                // the set-up shows it for lit and locked tiles
  light->AddComponent<engine::SpriteRenderer>().sortingOrder = kFrontOrder;
  engine::GameObject& lightRef = tile->AddChild(std::move(light));

  auto& hex = tile->AddComponent<HexagonTurn>();
  hex.Reverse = layout.Reverse;
  hex.MirrorModeNum = layout.MirrorModeNum;
  hex.b_Freeze = layout.b_Freeze;
  hex.b_Hide = layout.b_Hide;
  hex.LightIMG = engine::ObjectRef(&lightRef);
  return tile;
}

}  // namespace board
