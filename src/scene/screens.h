// The authored screens of the scene "Main", one builder each; each wires the hub's references.
#pragma once

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace screens {
class SelectMenu;
}

namespace scene {

void BuildTitleScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);
void BuildStageScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);
// The stage transition veil and the stage-load message, over everything else.
void BuildStageOverlays(engine::GameObject& canvas, board::GameManager& hub);

// Screens: the main menu with its tabs and the settings page, the popups over it, and the flash of
// leaving the title (the main-menu controller's references are wired here too).
void BuildMainMenu(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub,
                   screens::SelectMenu& select);
void BuildSettingsPage(engine::GameObject& page, board::GameManager& hub, screens::SelectMenu& select);
void BuildPausePanel(engine::GameObject& canvas, board::GameManager& hub);
void BuildExitConfirm(engine::GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select);
void BuildReviewPrompt(engine::GameObject& canvas, board::GameManager& hub);
void BuildSceneEffect(engine::GameObject& canvas, board::GameManager& hub);

}  // namespace scene
