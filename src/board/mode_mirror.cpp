// Mirror stage start: the opening banner for 3 s, the target thumbnail from 1.5 s on.
#include "board/mode_mirror.h"

#include <algorithm>
#include <functional>

#include "art/palette.h"
#include "art/tile_art.h"
#include "art/ui_art.h"
#include "board/hexagon_turn.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"

namespace board {

namespace {

// The target card, on the canvas (720 x 1280, origin at the centre), and the same in world units
// (64 canvas pixels a unit) for the board beside it.
constexpr float kCard = 150;
constexpr engine::Vec2 kCardCentre{262, 350};
constexpr float kCanvasPerUnit = 64;
constexpr float kCardLeft = (kCardCentre.x - kCard / 2) / kCanvasPerUnit;
constexpr float kCardBottom = (kCardCentre.y - (kCard + 30) / 2) / kCanvasPerUnit;
constexpr float kCardGap = 0.15f;     // world units kept between the card and a tile
constexpr float kItemBarTop = -7.6f;  // world y of the item buttons' upper edge
constexpr float kTileReach = 1.0f;    // a tile's half height at board scale 1

}  // namespace

void Mode_Mirror::Describe(engine::TypeBuilder<Mode_Mirror>& t) {
  t.Field("canvas", &Mode_Mirror::canvas)
      .Field("ThumbnailOBJ", &Mode_Mirror::ThumbnailOBJ)
      .Field("StartEffOBJ", &Mode_Mirror::StartEffOBJ)
      .Op("OnThumbnail", &Mode_Mirror::OnThumbnail)
      .Op("StartEffEnd", &Mode_Mirror::StartEffEnd);
}

namespace {

struct BannerText {
  const char* object;
  const localization::Entry& text;
};

const BannerText kBannerTexts[] = {
    {"ThumbnailOBJ/Title", localization::kSceneTexts.mirror.target},
    {"StartEffOBJ/Text", localization::kSceneTexts.mirror.mirror},
    {"StartEffOBJ/Hint", localization::kSceneTexts.mirror.matchTarget},
};

}  // namespace

void Mode_Mirror::Start() {
  // The overlay's own words, in the game's language.
  for (const BannerText& t : kBannerTexts) {
    engine::GameObject* o = canvas ? canvas->FindChild(t.object) : nullptr;
    if (auto* text = o ? o->GetComponent<engine::UiText>() : nullptr)
      text->text = localization::TextFor(t.text, engine().language());
  }
  MakeRoomForTheCard();
  engine::Hide(ThumbnailOBJ);
  Invoke(&Mode_Mirror::OnThumbnail, 1.5);
  Invoke(&Mode_Mirror::StartEffEnd, 3.0);
}

// The board moves down until the tiles beside the card clear it, as far as the room above the
// item bar allows. Only the root moves: the tiles keep their places relative to each other.
void Mode_Mirror::MakeRoomForTheCard() {
  engine::GameObject& root = gameObject();
  const float radius = kTileReach * root.localScale().y;
  float besideCardTop = -1e9f, boardBottom = 1e9f;
  const std::function<void(const engine::GameObject&)> measure = [&](const engine::GameObject& o) {
    if (o.GetComponent<HexagonTurn>()) {
      const engine::Vec3 at = o.position();
      boardBottom = std::min(boardBottom, at.y - radius);
      if (at.x + radius > kCardLeft) besideCardTop = std::max(besideCardTop, at.y + radius);
    }
    for (const auto& child : o.children()) measure(*child);
  };
  measure(root);
  const float shift = std::min(besideCardTop + kCardGap - kCardBottom, boardBottom - kItemBarTop);
  if (shift > 0) root.SetPosition(root.position() - engine::Vec3{0, shift, 0});
}

void Mode_Mirror::OnThumbnail() { engine::Show(ThumbnailOBJ); }
void Mode_Mirror::StartEffEnd() { engine::Hide(StartEffOBJ); }

namespace {

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 at) {
  auto o = engine::GameObject::Create(name);
  o->SetLocalPosition({at.x, at.y, 0});
  return parent.AddChild(std::move(o));
}

void AddImage(engine::GameObject& o, engine::SpriteRef sprite, engine::Vec2 size, bool blocks = false) {
  auto& image = o.AddComponent<engine::UiImage>();
  image.sprite = std::move(sprite);
  image.size = size;
  image.raycastTarget = blocks;
}

}  // namespace

void BuildMirrorOverlay(engine::GameObject& root, Mode_Mirror& mirror,
                        const std::vector<MirrorTarget>& tiles) {
  engine::GameObject& canvas = Child(root, "MirrorCanvas", {});
  canvas.AddComponent<engine::Canvas>().sortingOrder = 5;
  mirror.canvas = engine::ObjectRef(&canvas);

  // The thumbnail: the target pattern in small tiles, in a card under the top bar on the right.
  engine::GameObject& card = Child(canvas, "ThumbnailOBJ", kCardCentre);
  AddImage(card, art::Panel(static_cast<int>(kCard), static_cast<int>(kCard + 30)),
           {kCard + 2 * art::kUiShadowMargin, kCard + 30 + 2 * art::kUiShadowMargin});
  auto& title = Child(card, "Title", {0, kCard / 2 - 4}).AddComponent<engine::UiText>();
  title.text = "TARGET";
  title.fontSize = 22;
  title.bold = true;
  title.color = art::palette::kTextAccent;
  title.size = {kCard, 30};
  float extent = 1;
  for (const auto& t : tiles)
    extent = std::max({extent, std::abs(t.position.x) + 1, std::abs(t.position.y) + 1});
  const float unit = (kCard - 30) / (2 * extent);  // canvas units per template unit
  const art::SkinArt faces = art::SkinFaces(0);
  const float tileSize = unit * art::kTileSpriteUnits;
  for (size_t i = 0; i < tiles.size(); ++i) {
    engine::GameObject& mini =
        Child(card, "Target" + std::to_string(i), tiles[i].position * unit + engine::Vec2{0, -12});
    AddImage(mini, faces.unlit, {tileSize, tileSize});
    if (tiles[i].target == 1) {
      engine::GameObject& light = Child(mini, "Lit", {});
      AddImage(light, faces.lit, {tileSize, tileSize});
      light.SetLocalScale({art::SkinFrontScale(0), art::SkinFrontScale(0), 1});
    }
  }
  mirror.ThumbnailOBJ = engine::ObjectRef(&card);

  // The opening banner.
  engine::GameObject& banner = Child(canvas, "StartEffOBJ", {0, 0});
  AddImage(banner, art::Panel(520, 150), {520 + 2 * art::kUiShadowMargin, 150 + 2 * art::kUiShadowMargin});
  auto& text = Child(banner, "Text", {0, 14}).AddComponent<engine::UiText>();
  text.text = "MIRROR";
  text.fontSize = 60;
  text.bold = true;
  text.color = art::palette::kTextAccent;
  text.size = {500, 80};
  auto& hint = Child(banner, "Hint", {0, -40}).AddComponent<engine::UiText>();
  hint.text = "Match the target pattern";
  hint.fontSize = 28;
  hint.color = art::palette::kTextPrimary;
  hint.size = {500, 40};
  mirror.StartEffOBJ = engine::ObjectRef(&banner);
}

}  // namespace board
