// The title: the emblem in the world, the game's name, and the blinking start prompt over a
// full-screen start button.
#include "localization/localizing_manager.h"
#include "scene/backdrop.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

void BuildTitleScreen(engine::Scene&, engine::GameObject& canvas, board::GameManager& hub) {
  engine::GameObject& title = Node(canvas, "TitleUi");
  hub.TitleUi = engine::ObjectRef(&title);

  AddEmblem(title, {0, 200}, 150);

  engine::GameObject& name = Label(title, "Name", {0, -230}, "VESPRIN 7", font::kTitle, art::palette::kTextPrimary,
                                   {680, 110}, engine::TextAlign::Center, true);
  Label(title, "Tagline", {0, -305}, "light every tile", font::kSmall, art::palette::kTextSecondary);
  engine::GameObject& prompt = Label(title, "MainUiStart", {0, -470}, "Touch the screen.", font::kBody,
                                     art::palette::kTextAccent);
  hub.MainUiStart = engine::ObjectRef(&prompt);
  hub.LocalMng->TitleText = {engine::ObjectRef(&name), engine::ObjectRef(&prompt)};

  engine::GameObject& start = HitArea(title, "StartBtnOBJ", {}, {720, 1280}, Bind(hub.gameObject(), "GameManager", "StartButton"));
  start.SetActive(false);
  hub.StartBtnOBJ = engine::ObjectRef(&start);
}

}  // namespace scene
