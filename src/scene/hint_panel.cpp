// The hint screens: the question panel before a hint is spent, the pointer over the board, and the
// hint button's extras (stock label, replay mark, nudge), the taps-added and items-added effects.
#include "art/effects_art.h"
#include "art/ui_art.h"
#include "economy/hint_pointer.h"
#include "localization/localizing_manager.h"
#include "scene/authored_text.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"

namespace scene {

namespace {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the hint feature in three separate places: a pointer in the world, marks and effects
// around controls that already exist in the game's interface, and a question panel among the
// popups. Each part starts hidden and is stored in the hub, which is how other code reaches it.
// The parts do not depend on each other, but the second needs the hint button, its stock number,
// the tap counter and the game interface to be in the hub beforehand.
constexpr float kPointerWidth = 1.7f;  // world units
constexpr int kPointerSorting = 12;    // above the tiles' faces (10) and overlays (11)

// The pointer hangs from the scene root, not a canvas, so its width is in world units. The
// HintPointer component is on the parent and the sprite on a child.
void BuildHintPointer(engine::Scene& scene, board::GameManager& hub) {
  GameObject& pointer = Node(scene.root(), "HintTouchEff", {}, false);
  pointer.AddComponent<economy::HintPointer>();
  GameObject& hand = Node(pointer, "Hand");
  auto& sprite = hand.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = WorldSprite(art::Icon(IconId::kHand, 192), kPointerWidth);
  sprite.sortingOrder = kPointerSorting;
  hub.HintTouchEff = ObjectRef(&pointer);
}

// The hub's references are used here without checks, so this can run only after those controls and
// hub.LocalMng have been set.
void BuildHintButtonExtras(board::GameManager& hub) {
  GameObject& button = *hub.HintBtnOBJ;
  // The stock badge is the stock label; the replay mark takes its place while taps are open.
  hub.HintItemTextOBJ = ObjectRef(hub.HintItemNumTxt->parent());
  GameObject& replay = Node(button, "HintReplayEff", {}, false);
  Image(replay, "Ring", {}, art::RingWave(), {176, 176}, art::palette::kTextAccent);
  GameObject& badge = Image(replay, "Badge", {44, 44}, art::RoundButton(46, ButtonStyle::kSuccess, false),
                            {46 + 2 * art::kUiShadowMargin, 46 + 2 * art::kUiShadowMargin});
  Icon(badge, "Icon", {0, 2}, IconId::kRetry, 30);
  GameObject& caption = Label(replay, "HintReplayTxtOBJ", {0, 112}, "Hint", font::kTiny,
                              art::palette::kTextAccent, {200, 30}, engine::TextAlign::Center, true);
  // The caption is registered twice: as hint text 3 for the localizing manager, and in the hub as
  // an object of its own.
  hub.LocalMng->HintUiText[3] = ObjectRef(&caption);
  hub.HintReplayTxtOBJ = ObjectRef(&caption);
  hub.HintReplayEff = ObjectRef(&replay);

  GameObject& items = *button.parent();
  // The effect becomes a sibling of the button, so it takes the button's local position to lie
  // centred on it. Its lifetime of 0 makes it pulse until something hides it.
  const Vec2 at{button.localPosition().x, button.localPosition().y};
  hub.PlayAgainHIntEff =
      ObjectRef(&FlashEffect(items, "PlayAgainHIntEff", at, 220, art::palette::kTextAccent, 0));
  hub.BuyItemsEff =
      ObjectRef(&FlashEffect(*hub.GameUi, "BuyItemsEff", {}, 220, art::palette::kButtonSuccess, 0.9f));

  GameObject& count = *hub.CountObj;
  GameObject& added =
      FlashEffect(*count.parent(), "AddCountOn_Eff", {count.localPosition().x, count.localPosition().y}, 200,
                  art::palette::kAmber, 0.9f);
  // The label is a child of the effect and so appears and vanishes with it. The "+5" is fixed
  // text, not read from the hub.
  Label(added, "Plus", {92, 10}, "+5", font::kBody, art::palette::kTextAccent, {160, 70},
        engine::TextAlign::Center, true);
  hub.AddCountOn_Eff = ObjectRef(&added);
}

void BuildHintQuestion(GameObject& canvas, board::GameManager& hub) {
  GameObject& camera = hub.gameObject();
  GameObject& menu = Node(canvas, "HintUseMenu", {}, false);
  Scrim(menu, "Scrim");
  GameObject& panel = Panel(menu, "Panel", {0, 40}, {580, 420});
  Image(panel, "Glow", {0, 120}, art::SoftGlow(), {240, 240}, art::palette::kAmber);
  Icon(panel, "Bulb", {0, 120}, IconId::kHint, 120);
  auto& texts = hub.LocalMng->HintUiText;
  texts[0] = ObjectRef(&Label(panel, "Question", {0, 10}, "Do you want to use a hint?", font::kBody,
                              art::palette::kTextPrimary, {520, 100}, engine::TextAlign::Center, true));
  struct Answer {
    const char* name;
    const char* button;
    float x;
    ButtonStyle style;
    const char* text;
    void (board::GameManager::*operation)();
  };
  const Answer answers[] = {
      {"YesBtn", "UseHintBtn", -128, ButtonStyle::kSuccess, "Yes", &board::GameManager::SelectHintItem_Use},
      {"NoBtn", "NoHintBtn", 128, ButtonStyle::kNeutral, "No", &board::GameManager::SelectHintItem_Close}};
  for (int i = 0; i < 2; ++i) {
    const Answer& a = answers[i];
    // The hub receives the outer slot, resting at 0.2, while the button sits in the body scaled by
    // 5 and keeps its 220 by 96 size.
    GameObject& body = PopSlot(panel, a.name, {a.x, -120}, {0.2f, 0.2f, 0.2f}, hub.HintUseBtnOBJ[i]);
    GameObject& button =
        SlotButton(TextButton(body, a.button, {}, {220, 96}, a.style, a.text, Bind(camera, a.operation)));
    // Question 0 is followed by yes at 1 and no at 2; index 3 belongs to the caption under the
    // hint button. Here the button's inner label is registered, not the button.
    texts[i + 1] = ObjectRef(button.FindChild("Text"));
  }
  hub.HintUseMenu = ObjectRef(&menu);
}

}  // namespace

void BuildHintScreens(engine::Scene& scene, GameObject& popups, board::GameManager& hub) {
  BuildHintPointer(scene, hub);
  BuildHintButtonExtras(hub);
  BuildHintQuestion(popups, hub);
}

}  // namespace scene
