// The continue screen after a lost stage: "Continue?", the offer of five taps for 20 coins, and the
// ways to replay the stage or go home.
#include "art/effects_art.h"
#include "localization/localizing_manager.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"

namespace scene {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the continue screen switched off under the canvas and hands the hub what it needs to run
// it. The five moving elements go through PopSlot, which stores each slot in ContinueBtnOBJ while
// the visible content goes into the slot's body. The two texts are registered with the localizing
// manager, so hub.LocalMng must be set before this runs. The buttons call GameManager methods on
// the hub's own object.
void BuildContinueScreen(GameObject& canvas, board::GameManager& hub) {
  GameObject& camera = hub.gameObject();
  GameObject& screen = Node(canvas, "GameOverUi", {}, false);
  Scrim(screen, "Scrim");
  GameObject& panel = Panel(screen, "Panel", {0, 40}, {600, 660});
  auto& elements = hub.ContinueBtnOBJ;
  auto& texts = hub.LocalMng->ContinueText;

  GameObject& title = PopSlot(panel, "Title", {0, 250}, {1, 1, 1}, elements[0]);
  texts[0] = ObjectRef(&Label(title, "Text", {}, "Continue?", font::kHeading, art::palette::kTextPrimary,
                              {540, 72}, engine::TextAlign::Center, true));

  // At a rest scale of 0.2 the body is scaled by 5, so the 300-unit glow still measures 300 when
  // the slot is at rest.
  GameObject& offer = PopSlot(panel, "Offer", {0, 86}, {0.2f, 0.2f, 1}, elements[1]);
  Image(offer, "Glow", {}, art::SoftGlow(), {300, 300}, art::palette::kAmber);
  Image(offer, "Disc", {}, art::RoundButton(190, ButtonStyle::kPrimary, false),
        {190 + 2 * art::kUiShadowMargin, 190 + 2 * art::kUiShadowMargin});
  texts[1] = ObjectRef(&Label(offer, "Text", {0, 4}, "Move\n+5", font::kBody, art::palette::kTextOnLight,
                              {170, 120}, engine::TextAlign::Center, true));

  GameObject& pay = PopSlot(panel, "ContinueBtn", {0, -100}, {0.2f, 0.2f, 1}, elements[2]);
  GameObject& button =
      SlotButton(TextButton(pay, "ContinueForCoinsBtn", {}, {320, 100}, ButtonStyle::kSuccess, "",
                            Bind(camera, &board::GameManager::SelectCoincontinue)));
  Icon(button, "Play", {-80, 4}, IconId::kPlay, 56);
  // The 20 is only drawn here; changing it alters the label, not what SelectCoincontinue does.
  PriceTag(button, {56, 4}, 20, art::palette::kTextPrimary);

  struct WayOut {
    const char* name;
    const char* button;
    float x;
    IconId icon;
    void (board::GameManager::*operation)();
  };
  const WayOut ways[] = {{"ReplayBtn", "RetryBtn", -90, IconId::kRetry, &board::GameManager::RePlayButton},
                         {"HomeBtn", "GoHomeBtn", 90, IconId::kHome, &board::GameManager::GoHome}};
  // The slots continue the numbering after title 0, offer 1 and pay 2, so replay is element 3 and
  // home is element 4.
  for (int i = 0; i < 2; ++i) {
    GameObject& body = PopSlot(panel, ways[i].name, {ways[i].x, -240}, {1.8f, 1.8f, 1}, elements[3 + i]);
    SlotButton(IconButton(body, ways[i].button, {}, 104, ways[i].icon, ButtonStyle::kSecondary,
                          Bind(camera, ways[i].operation)));
  }
  hub.GameOverUi = ObjectRef(&screen);
}

}  // namespace scene
