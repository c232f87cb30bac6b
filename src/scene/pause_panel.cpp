// The in-stage pause panel: its title, and home, replay and resume buttons.
#include "localization/localizing_manager.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the panel hidden and hands the hub its root at the end. The hub's LocalMng must be set
// beforehand, and its PauseText must have an element 0, since the title's reference is stored
// there.
void BuildPausePanel(GameObject& canvas, board::GameManager& hub) {
  GameObject& camera = hub.gameObject();
  GameObject& pause = Node(canvas, "OptionUi", {}, false);
  Scrim(pause, "Scrim");
  GameObject& panel = Panel(pause, "Panel", {0, 40}, {560, 440});
  Icon(panel, "Emblem", {0, 170}, IconId::kPause, 88);
  hub.LocalMng->PauseText[0] =
      ObjectRef(&Label(panel, "Title", {0, 70}, "Pause", font::kHeading, art::palette::kTextPrimary,
                       {500, 72}, engine::TextAlign::Center, true));
  struct Control {
    const char* name;
    float x;
    IconId icon;
    ButtonStyle style;
    void (board::GameManager::*operation)();
  };
  // The order matters: a control's index picks its element of PauseBtnOBJ, so one inserted at the
  // front would take over the slot meant for home.
  const Control controls[] = {
      {"HomeBtn", -160, IconId::kHome, ButtonStyle::kSecondary, &board::GameManager::GoHome},
      {"ReplayBtn", 0, IconId::kRetry, ButtonStyle::kSecondary, &board::GameManager::RePlayButton},
      {"ResumeBtn", 160, IconId::kPlay, ButtonStyle::kPrimary, &board::GameManager::ExitOptionMenu},
  };
  // Home and replay pop in when the panel opens (elements 0 and 1 of `PauseBtnOBJ`); resume stays.
  for (size_t i = 0; i < std::size(controls); ++i) {
    const Control& c = controls[i];
    // The bound check decides between the kinds of slot. With two elements, indices 0 and 1 get a
    // pop slot and index 2 a plain node, so the list is never read past its end.
    GameObject& slot = i < hub.PauseBtnOBJ.size() ? PopSlot(panel, c.name + std::string("Slot"), {c.x, -80},
                                                            {0.2f, 0.2f, 1}, hub.PauseBtnOBJ[i])
                                                  : Node(panel, c.name + std::string("Slot"), {c.x, -80});
    // The button sits at the slot's origin, so scaling the slot resizes it about its own centre.
    IconButton(slot, c.name, {}, 128, c.icon, c.style, Bind(camera, c.operation));
  }
  hub.OptionUi = ObjectRef(&pause);
}

}  // namespace scene
