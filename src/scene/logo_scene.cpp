// The logo scene: the emblem, the game's name and the coin that drops onto its place.
#include "art/ui_art.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"
#include "scene/authored_text.h"
#include "scene/backdrop.h"
#include "scene/pre_draw.h"
#include "scene/scenes.h"
#include "scene/ui_kit.h"
#include "screens/scene_move_logo.h"
#include "screens/store_notice_banner.h"

namespace scene {

namespace {

constexpr float kCoinWidthUnits = 2.6f;

// Drawn for the coin's size on a canvas up to one and a half times the reference size.
engine::SpriteRef LogoCoin() { return art::Icon(art::IconId::kCoin, 128); }

// The coin as a renderer of `shownScale` pixels per canvas pixel shows it: drawn ahead at that size,
// the logo's first frame need not paint it.
engine::Picture LogoCoinAsShown(float shownScale) {
  const engine::Picture& full = LogoCoin()->image;
  const float shown = kCoinWidthUnits * 720 / kViewWidth * shownScale;
  return full.Smaller(full.StepsToShow(shown, shown));
}

}  // namespace

LogoPictures LogoPicturesToDrawFirst(float shownScale) {
  return {.awaited = {LogoCoinAsShown(shownScale)}, .backdrop = BackdropSprite(shownScale)->image};
}

void BuildLogo(engine::Scene& scene) {
  engine::GameObject& camera = AddCameraAndBackdrop(scene);
  engine::GameObject& coin = Node(scene.root(), "Coin", {0, -1.6f});
  auto& sprite = coin.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = WorldSprite(LogoCoin(), kCoinWidthUnits);
  sprite.sortingOrder = 5;

  engine::GameObject& canvas = Canvas(scene, "LogoCanvas", 0);
  AddEmblem(canvas, {0, 260}, 120);
  Label(canvas, "Name", {0, -260}, "VESPRIN 7", font::kTitle, art::palette::kTextPrimary, {680, 110},
        engine::TextAlign::Center, true);
  Label(canvas, "Tagline", {0, -340}, Text(scene, localization::kSceneTexts.logo.tagline), font::kSmall,
        art::palette::kTextSecondary);

  // The player is told at the start when progress is not what it was or cannot be kept.
  engine::Engine& engine = scene.engine();
  const std::string notice =
      screens::StoreNoticeBanner::TextFor(engine.preferences().TakeNotice(), engine.language());
  if (!notice.empty())
    Label(canvas, "StoreNotice", {0, -520}, notice, font::kSmall, art::palette::kTextWarning, {660, 100});

  camera.AddComponent<screens::SceneMoveLogo>().CoinObj = engine::ObjectRef(&coin);
  PreDrawFirstScreens(scene);
  PrepareSoundsAhead(scene);
}

}  // namespace scene
