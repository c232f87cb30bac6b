// The ways into generated play: the endless card below the level page cards, and the daily button
// at the top of the main menu with its streak.
#include "endless/daily_puzzle.h"
#include "endless/endless_list.h"
#include "endless/endless_stages.h"
#include "endless/menu_entries.h"
#include "scene/authored_text.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the two buttons that lead into generated play, and connects each in both directions. The
// button calls a component on the hub's object, and that component, if it is there, receives a
// reference to the button. A second component on the button itself holds the labels and icons that
// change. The endless card also builds the list of past stages, since its list button has to be
// bound to that list.
void BuildEndlessCard(GameObject& panel, Vec2 position, Vec2 size, board::GameManager& hub) {
  engine::Scene& scene = *panel.scene();
  const auto& texts = kSceneTexts.endless;
  GameObject& card = TextButton(panel, "EndlessCard", position, size, ButtonStyle::kPrimary, "",
                                Bind(hub.gameObject(), &endless::EndlessStages::OpenEndless));
  // The card has its own title and stage labels, so the button's built-in text is switched off.
  if (GameObject* text = card.FindChild("Text")) text->SetActive(false);
  auto& entry = card.AddComponent<endless::EndlessCard>();
  if (auto* stages = hub.gameObject().GetComponent<endless::EndlessStages>())
    stages->EndlessCardOBJ = ObjectRef(&card);
  Icon(card, "Emblem", {-236, 2}, IconId::kStarFilled, 76);
  Label(card, "Title", {-20, 18}, Text(scene, texts.endless), font::kHeading, art::palette::kTextOnLight,
        {300, 60}, engine::TextAlign::Left, true);
  entry.StageNumTXT = ObjectRef(&Label(card, "StageNumTXT", {40, -30}, "", font::kSmall,
                                       art::palette::kTextOnLight, {420, 40}, engine::TextAlign::Left));
  GameObject& lock = Icon(card, "LockIMG", {260, 2}, IconId::kLock, 58);
  entry.LockIMG = ObjectRef(&lock);
  // The list is placed beside the panel, under the same parent. Without a parent neither the list
  // nor its button is made, and entry.ListBTN stays unset.
  if (GameObject* page = panel.parent()) {
    GameObject& list = BuildEndlessList(*page, hub);
    GameObject& listButton = IconButton(card, "ListBtn", {246, 2}, 80, IconId::kList, ButtonStyle::kSecondary,
                                        Bind(list, &endless::EndlessList::OpenEndlessList));
    // It starts hidden because it shares the card's right end with the lock, at x 246 against 260.
    listButton.SetActive(false);
    entry.ListBTN = ObjectRef(&listButton);
  }
}

void BuildDailyButton(GameObject& menu, board::GameManager& hub) {
  engine::Scene& scene = *menu.scene();
  const auto& texts = kSceneTexts.endless;
  GameObject& button = TextButton(menu, "DailyBtn", {-40, 598}, {224, 68}, ButtonStyle::kSecondary, "",
                                  Bind(hub.gameObject(), &endless::DailyPuzzle::OpenDaily));
  if (GameObject* text = button.FindChild("Text")) text->SetActive(false);
  auto& entry = button.AddComponent<endless::DailyButton>();
  if (auto* daily = hub.gameObject().GetComponent<endless::DailyPuzzle>())
    daily->DailyBtnOBJ = ObjectRef(&button);
  Icon(button, "Icon", {-80, 2}, IconId::kClockFace, 46);
  Label(button, "Title", {18, 17}, Text(scene, texts.daily), font::kTiny, art::palette::kTextPrimary,
        {150, 32}, engine::TextAlign::Center, true);
  entry.StreakTXT = ObjectRef(&Label(button, "StreakTXT", {18, -12}, "", font::kTiny * 0.85f,
                                     art::palette::kTextPrimary, {150, 28}, engine::TextAlign::Center));
  // The star overlaps the lower right corner of the clock icon, and starts switched off.
  GameObject& done = Icon(button, "DoneIMG", {-60, -12}, IconId::kStarFilled, 30);
  done.SetActive(false);
  entry.DoneIMG = ObjectRef(&done);
}

}  // namespace scene
