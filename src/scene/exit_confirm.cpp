// The exit confirmation over the main menu: the question with "Yes" and "No".
#include "localization/localizing_manager.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"

namespace scene {

using art::ButtonStyle;
using engine::ObjectRef;

// Builds the exit question, hidden, over the menu and gives it to the select menu as Exit_OBJ.
// Both answers call SelectMenu methods on that menu's object. The texts are registered in the
// order question, yes, no, and hub.LocalMng must already be set.
void BuildExitConfirm(GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select) {
  auto& texts = hub.LocalMng->ExitText;
  GameObject& exit = Node(canvas, "Exit_OBJ", {}, false);
  Scrim(exit, "Scrim");
  GameObject& panel = Panel(exit, "Panel", {0, 0}, {560, 340});
  texts[0] = ObjectRef(&Label(panel, "Question", {0, 70}, "Exit?", font::kHeading, art::palette::kTextPrimary,
                              {520, 120}, engine::TextAlign::Center, true));
  // For the two answers the registered object is the button itself, not the label inside it.
  texts[1] = ObjectRef(&TextButton(panel, "YesBtn", {-128, -80}, {220, 96}, ButtonStyle::kDanger, "Yes",
                                   Bind(select.gameObject(), &screens::SelectMenu::Exit)));
  texts[2] = ObjectRef(&TextButton(panel, "NoBtn", {128, -80}, {220, 96}, ButtonStyle::kSecondary, "No",
                                   Bind(select.gameObject(), &screens::SelectMenu::ExitUiOff)));
  select.Exit_OBJ = ObjectRef(&exit);
}

}  // namespace scene
