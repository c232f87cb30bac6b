// The skins page of the main menu: the owned count, the 80 skin buttons in a scrolling grid with
// their price tags, locks and the marker of the skin in use, and the random draw's button.
#include <string>

#include "art/effects_art.h"
#include "board/tile_faces.h"
#include "economy/random_skin.h"
#include "economy/select_skin.h"
#include "localization/localizing_manager.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"
#include "screens/focus_hint.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

constexpr int kColumns = 4;
constexpr float kCell = 148, kCellGap = 8, kFace = 104;
constexpr Vec2 kViewport{4 * kCell + 3 * kCellGap + 24, 720};
constexpr float kViewportY = -4;
const engine::Color kLockedTint{0.42f, 0.44f, 0.52f, 1};

Vec2 Framed(Vec2 body) { return {body.x + 2 * art::kUiShadowMargin, body.y + 2 * art::kUiShadowMargin}; }

float ContentHeight() {
  const int rows = (board::GameManager::kSkinCount + kColumns - 1) / kColumns;
  return rows * (kCell + kCellGap) + kCellGap;
}

Vec2 CellPosition(int skin) {
  const int row = skin / kColumns, column = skin % kColumns;
  const float x = (column - (kColumns - 1) / 2.0f) * (kCell + kCellGap);
  // The content hangs from the viewport's top edge.
  const float y = -kCellGap - kCell / 2 - row * (kCell + kCellGap);
  return {x, y};
}

// The lock plate at the button's corner; the button's first child, as the skin buttons expect.
void LockOverlay(GameObject& button) {
  GameObject& lock = Node(button, "Lock", {44, 44});
  Image(lock, "Plate", {}, art::RoundButton(48, ButtonStyle::kNeutral, false), Framed({48, 48}));
  Icon(lock, "Icon", {0, 2}, IconId::kLock, 34);
}

GameObject& SkinButton(GameObject& content, board::GameManager& hub, int skin) {
  const board::TileFaces faces = board::SkinTileFaces(skin);
  const Vec2 at = CellPosition(skin);
  GameObject& cell = Image(content, "Cell" + std::to_string(skin), at,
                           art::Button(kCell, kCell, ButtonStyle::kNeutral, false), Framed({kCell, kCell}));
  Image(cell, "Body", {0, 10}, faces.back, {kFace, kFace});
  const float front = kFace * board::FrontScale(skin);
  GameObject& button = Image(cell, "Skin" + std::to_string(skin), {0, 10}, faces.front, {front, front},
                             skin == 0 ? engine::Color{} : kLockedTint, true);
  auto& click = button.AddComponent<engine::Button>();
  click.onClick.push_back(Bind(button, &economy::SelectSkin::ApplySKin));
  button.AddComponent<screens::FocusHint>().RingFrame = ObjectRef(&cell);
  LockOverlay(button);
  button.children().front()->SetActive(skin != 0);  // skin 0 is everyone's from the start

  auto& select = button.AddComponent<economy::SelectSkin>();
  select.GM = &hub;
  select.SkinNum = skin;
  select.UnlockCoin = SkinPrice(skin);
  select.SkinBackIMG = faces.back;
  select.b_SkinRotation = faces.spins;
  select.SkinBTN = ObjectRef(&button);
  if (skin > 0) {
    GameObject& tag = TextButton(button, "UnLockGoalTxt", {0, -62}, {124, 40}, ButtonStyle::kPrimary, "",
                                 Bind(button, &economy::SelectSkin::OfferSkin));
    PriceTag(tag, {0, 2}, select.UnlockCoin);
    select.UnLockGoalTxt = ObjectRef(&tag);
  }
  return button;
}

void BuildSkinGrid(GameObject& page, board::GameManager& hub) {
  auto [scroll, content] = FramedScrollView(page, "GridFrame", "SkinScrollRect", {0, kViewportY}, kViewport,
                                            {0, 12}, ContentHeight());
  for (int skin = 0; skin < board::GameManager::kSkinCount; ++skin) SkinButton(content, hub, skin);
  // Over the buttons: the marker of the skin in use and the flash of a new one.
  GameObject& marker = Image(content, "SkinSelectEff", CellPosition(0), art::Highlight(kCell + 4, kCell + 4),
                             Framed({kCell + 4, kCell + 4}));
  hub.SkinSelectEff = ObjectRef(&marker);
  hub.SkinUnlockEff = ObjectRef(&FlashEffect(content, "SkinUnlockEff", {}, 260, art::palette::kGold, 0.9f));
  hub.SkinUnlockEff->SetActive(false);
}

}  // namespace

// Prices rise with the draw's grades: 100 to 550 for skins 1-28, 800 to 1250 for 29-55, 1500 to
// 2200 for 56-79, stepping every three skins.
int SkinPrice(int skin) {
  if (skin <= 0) return 0;
  if (skin <= 28) return 100 + 50 * (skin / 3);
  if (skin <= 55) return 800 + 50 * ((skin - 29) / 3);
  return 1500 + 100 * ((skin - 56) / 3);
}

void BuildSkinsPage(GameObject& page, board::GameManager& hub, engine::GameObject& drawPanel) {
  localization::LocalizingManager& texts = *hub.LocalMng;
  BuildSkinGrid(page, hub);
  GameObject& draw = TextButton(page, "SkinRandomBtn", {0, -432}, {500, 84}, ButtonStyle::kSuccess, "",
                                Bind(drawPanel, &economy::RandomSkin::SelectRandomSkinUi));
  Icon(draw, "Skins", {-200, 4}, IconId::kSkins, 56);
  texts.SkinMenuText[5] =
      ObjectRef(&Label(draw, "Label", {-26, 6}, "Random skin", font::kSmall, art::palette::kTextPrimary,
                       {260, 60}, engine::TextAlign::Center, true));
  GameObject& tag = Panel(draw, "Price", {172, 4}, {112, 52}, art::PanelStyle::kInset);
  PriceTag(tag, {0, 0}, 20, art::palette::kTextAccent);
}

}  // namespace scene
