// The in-stage interface: the top bar (pause, time-mode clock, taps left, star preview) and the
// item buttons (hint, single-tile turn, return) with their stocks; plus the board's art and effects.
#include "art/effects_art.h"
#include "art/tile_art.h"
#include "board/burst_effect.h"
#include "board/tile_faces.h"
#include "scene/authored_text.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/item_bar_presence.h"
#include "screens/presentation.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

constexpr float kTopBarY = 508, kItemBarY = -548;  // the coin counter sits above the bar

// A small count badge at the upper right of an item button.
GameObject& CountBadge(GameObject& button, const std::string& name) {
  // The plate's object takes the name plus "Badge", while the label inside takes the bare name.
  // The label is what gets returned, so the reference a caller stores in the hub leads straight to
  // the text. The plate's image is larger than its 46 units by the shadow margin on both sides,
  // because the sprite carries its shadow within its own bounds.
  GameObject& badge =
      Image(button, name + "Badge", {44, 44}, art::RoundButton(46, ButtonStyle::kPrimary, false),
            {46 + 2 * art::kUiShadowMargin, 46 + 2 * art::kUiShadowMargin});
  return Label(badge, name, {0, 2}, "0", font::kTiny, art::palette::kTextOnLight, {60, 40},
               engine::TextAlign::Center, true);
}

// Hangs the bar under the game node and hands the hub a reference to each part it works with. The
// caption is the exception: its text is set once here and no reference to it is kept.
void BuildTopBar(GameObject& game, board::GameManager& hub) {
  GameObject& bar = Panel(game, "InGameUpUi", {0, kTopBarY}, {688, 128});
  hub.InGameUpUi = ObjectRef(&bar);

  GameObject& pause =
      IconButton(bar, "InGamePauseBtn", {-282, 0}, 88, IconId::kPause, ButtonStyle::kSecondary,
                 Bind(hub.gameObject(), &board::GameManager::GoOptionMenu));
  hub.InGamePauseBtn = ObjectRef(&pause);

  GameObject& timer = Icon(bar, "TimerOBJ", {-172, 0}, IconId::kClockFace, 96);
  timer.SetActive(false);
  hub.TimerOBJ = ObjectRef(&timer);
  // Face and hand share one size and centre so the two drawings line up. The hand and the count
  // badge are children of the clock, so they appear and disappear with it.
  GameObject& hand = Icon(timer, "HourhandOBJ", {}, IconId::kClockHand, 96);
  hub.HourhandOBJ = ObjectRef(&hand);
  hub.TimeLeftTxt = ObjectRef(&CountBadge(timer, "TimeLeftTxt"));

  // Holds the number alone. The caption below hangs from the bar, so hiding this node leaves the
  // caption showing.
  GameObject& count = Node(bar, "CountObj", {0, 8});
  hub.CountObj = ObjectRef(&count);
  GameObject& countText = Label(count, "CountText", {0, 6}, "0", 68, art::palette::kTextPrimary, {200, 84},
                                engine::TextAlign::Center, true);
  hub.CountText = ObjectRef(&countText);
  Label(bar, "CountCaption", {0, -44}, Text(*game.scene(), kSceneTexts.stage.taps), font::kTiny,
        art::palette::kTextSecondary, {220, 30});

  // Centres fall at x = 170, 228 and 286. The float literal matters: a plain int sum would be a
  // narrowing conversion inside the braces and would not compile.
  for (int i = 0; i < 3; ++i) {
    GameObject& star =
        Icon(bar, "StarPreview" + std::to_string(i + 1), {170.0f + 58 * i, 2}, IconId::kStarFilled, 60);
    hub.StarPreviewOBJ[i] = ObjectRef(&star);
  }
}

void BuildItemBar(GameObject& game, board::GameManager& hub) {
  GameObject& items = Node(game, "ItemBar", {0, kItemBarY});
  // The component sits on the game node, not on the row it refers to, so switching the row off
  // does not switch the component off too.
  game.AddComponent<screens::ItemBarPresence>().ItemBarOBJ = ObjectRef(&items);
  // One row of the table describes a whole button: object names, place, icon, the hub method a tap
  // calls, and the two hub fields that receive the references.
  struct ItemButton {
    const char* name;
    const char* countName;
    float x;
    IconId icon;
    void (board::GameManager::*operation)();
    ObjectRef board::GameManager::*button;
    ObjectRef board::GameManager::*count;
  };
  // The turn button's x of 0 is repeated by the glow placed after the loop; move one and the other
  // must follow.
  const ItemButton table[] = {
      {"HintBtnOBJ", "HintItemNumTxt", -210, IconId::kHint, &board::GameManager::SelectHintItem,
       &board::GameManager::HintBtnOBJ, &board::GameManager::HintItemNumTxt},
      {"TurnBtnOBJ", "TurnItemNumTxt", 0, IconId::kTurn, &board::GameManager::SelectTurnItem,
       &board::GameManager::TurnBtnOBJ, &board::GameManager::TurnItemNumTxt},
      {"ReturnBtnOBJ", "ReturnItemNumTxt", 210, IconId::kReturn, &board::GameManager::SelectRetrunItem,
       &board::GameManager::ReturnBtnOBJ, &board::GameManager::ReturnItemNumTxt},
  };
  for (const ItemButton& item : table) {
    GameObject& button = IconButton(items, item.name, {item.x, 0}, 124, item.icon, ButtonStyle::kSecondary,
                                    Bind(hub.gameObject(), item.operation));
    // The member access on item binds before the .* operator, so this reads as hub.*(item.button)
    // and needs no parentheses.
    hub.*item.button = ObjectRef(&button);
    hub.*item.count = ObjectRef(&CountBadge(button, item.countName));
  }

  // The armed turn item: a warm glow behind its button.
  GameObject& armed =
      Image(items, "TurnOn_Eff", {0, 0}, art::SoftGlow(), {230, 230}, art::palette::kTextAccent);
  armed.SetActive(false);
  hub.TurnOn_Eff = ObjectRef(&armed);

  GameObject& notice = Panel(items, "ReturnTextOBJ", {0, 130}, {420, 70}, art::PanelStyle::kInset);
  Label(notice, "Text", {0, 2}, Text(*game.scene(), kSceneTexts.stage.nothingToUndo), font::kSmall,
        art::palette::kTextPrimary, {400, 60});
  notice.SetActive(false);
  hub.ReturnTextOBJ = ObjectRef(&notice);
}

// An effect template: a glow that swells and fades, with sparkles or shards flying out.
std::shared_ptr<GameObject> Burst(const std::string& name, engine::SpriteRef particle, int particles,
                                  engine::Color tint, float lifetime) {
  auto root = GameObject::Create(name);
  auto& burst = root->AddComponent<board::BurstEffect>();
  burst.lifetime = lifetime;
  auto glow = GameObject::Create("Glow");
  auto& glowSprite = glow->AddComponent<engine::SpriteRenderer>();
  glowSprite.sprite = art::SoftGlow();
  glowSprite.color = tint;
  glowSprite.sortingOrder = 20;
  // The pointer is empty after the move, so the glow has to be fully set up before this line. It
  // becomes the first child, and the particles follow it, one sorting step higher so they draw
  // over it.
  root->AddChild(std::move(glow));
  for (int i = 0; i < particles; ++i) {
    auto p = GameObject::Create("Particle" + std::to_string(i));
    auto& sprite = p->AddComponent<engine::SpriteRenderer>();
    sprite.sprite = particle;
    sprite.color = tint;
    sprite.sortingOrder = 21;
    p->SetLocalScale({0.5f, 0.5f, 1});
    root->AddChild(std::move(p));
  }
  return root;
}

// Gives the hub the look of skin 0 and the effect templates. The bursts are held only by the hub's
// pointers and are not attached to the canvas here.
void AuthorBoardArt(board::GameManager& hub) {
  const board::TileFaces faces = board::SkinTileFaces(0);
  hub.SkinFrontIMG = faces.front;
  hub.SkinBackIMG = faces.back;
  hub.b_SkinRotation = faces.spins;
  // Lock levels count from 1 but the array from 0: level 3's face goes to index 2.
  for (int level = 1; level <= 3; ++level) hub.FreezeIMG[level - 1] = board::LockFace(level);
  hub.HideIMG = board::HiddenFace();
  hub.TurnEffect = Burst("TurnEffect", art::Sparkle(), 8, art::palette::kAmber, 0.45f);
  hub.UnFreezeEff = Burst("UnFreezeEff", art::CrackShard(0), 5, art::palette::kSteel, 0.4f);
  hub.UnFreezeEff2 = Burst("UnFreezeEff2", art::CrackShard(1), 8, art::palette::kFrost, 0.5f);
}

}  // namespace

void BuildStageOverlays(GameObject& canvas, board::GameManager& hub) {
  // The stage transition: a night-blue veil that fades as the new board comes in.
  GameObject& veil = Scrim(canvas, "SeneEffect2");
  auto* image = veil.GetComponent<engine::UiImage>();
  image->color = art::palette::kBackgroundBottom;
  // Lets taps reach what lies beneath while the veil is still fading.
  image->raycastTarget = false;
  auto& fade = veil.AddComponent<screens::FadeVeil>();
  fade.duration = 0.9f;
  veil.SetActive(false);
  hub.SeneEffect2 = ObjectRef(&veil);

  // The short message of a stage that cannot be loaded.
  GameObject& message = Panel(canvas, "StageErrorOBJ", {0, 0}, {560, 120});
  Label(message, "Text", {0, 2}, Text(*canvas.scene(), kSceneTexts.stage.loadError), font::kSmall,
        art::palette::kTextPrimary, {520, 100});
  message.SetActive(false);
  hub.StageErrorOBJ = ObjectRef(&message);
}

// The game node must hang from the canvas before the bars are built, since both look up their
// texts through its scene.
void BuildStageScreen(engine::Scene&, GameObject& canvas, board::GameManager& hub) {
  AuthorBoardArt(hub);
  GameObject& game = Node(canvas, "GameUi", {}, false);
  hub.GameUi = ObjectRef(&game);
  BuildTopBar(game, hub);
  BuildItemBar(game, hub);
}

}  // namespace scene
