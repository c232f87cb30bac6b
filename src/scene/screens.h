// The authored screens of the scene "Main", one builder each; each wires the hub's references.
#pragma once

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/scene_build.h"

namespace screens {
class SelectMenu;
}

namespace economy {
class CoinGift;
class RandomSkin;
}  // namespace economy

namespace scene {

// The keyboard and gamepad navigator on the main camera, with its focus ring and tile cursor.
void BuildKeyFocus(engine::Scene& scene, engine::GameObject& camera, board::GameManager& hub);
void BuildTitleScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);
void BuildStageScreen(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub);
// Stages: the result screen of a cleared stage and its first-clear bonus panel.
void BuildResultScreen(engine::GameObject& canvas, board::GameManager& hub);
// The stage transition veil and the stage-load message, over everything else.
void BuildStageOverlays(engine::GameObject& canvas, board::GameManager& hub);
// Stages: the list tab's level page panel and stage list, inside the main menu's list page, over
// several parts (its hundred stage tiles read their templates).
engine::SceneBuild BuildStageList(engine::Scene& scene, board::GameManager& hub, screens::SelectMenu& select);

// Screens: the main menu with its tabs and the settings page, the popups over it, and the flash of
// leaving the title (the main-menu controller's references are wired here too).
// The endless card (the level page panel's last card) and the daily button (on the main menu).
void BuildEndlessCard(engine::GameObject& panel, engine::Vec2 position, engine::Vec2 size,
                      board::GameManager& hub);
// The list of reached endless stages beside the level page panel in `page`, and the result screen's
// button to it (after the result screen). Gives the list.
engine::GameObject& BuildEndlessList(engine::GameObject& page, board::GameManager& hub);
void BuildDailyButton(engine::GameObject& menu, board::GameManager& hub);
void BuildMainMenu(engine::Scene& scene, engine::GameObject& canvas, board::GameManager& hub,
                   screens::SelectMenu& select);
void BuildSettingsPage(engine::GameObject& page, board::GameManager& hub);
void BuildPausePanel(engine::GameObject& canvas, board::GameManager& hub);
void BuildExitConfirm(engine::GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select);
void BuildReviewPrompt(engine::GameObject& canvas, board::GameManager& hub);
void BuildSceneEffect(engine::GameObject& canvas, board::GameManager& hub);

// Online services: the local game service's panels, the loading panel and the settings page's
// sign-in label, service buttons and status text (after the main menu; needs SocialManager on the hub).
// Gives the sign-in panel, when built.
engine::GameObject* BuildServicePanels(engine::Scene& scene, board::GameManager& hub);
// The cloud panel, the question that offers the cloud copy and the cloud result messages.
void BuildCloudPanels(engine::GameObject& canvas, board::GameManager& hub);
// The statistics panel of the main menu.
void BuildStatisticsPanel(engine::GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select);

// Economy: the shop with its hint and coin pages and the in-stage item panel (the main menu's shop
// page shows the shop panel too), the hint question, pointer and effects, and the continue screen.
void BuildShopScreen(engine::GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select);
void BuildHintScreens(engine::Scene& scene, engine::GameObject& popups, board::GameManager& hub);
void BuildContinueScreen(engine::GameObject& canvas, board::GameManager& hub);

// Economy: the skins page with its 80 buttons and the draw button, the skin popup, the skin
// tutorial's prompt and the random draw's panel; the free-coin gift on the coin page and the glow
// behind the coin counter.
economy::RandomSkin& BuildRandomSkinPanel(engine::Scene& scene, board::GameManager& hub);
void BuildSkinsPage(engine::GameObject& page, board::GameManager& hub, engine::GameObject& drawPanel);
void BuildSkinPopups(engine::GameObject& canvas, board::GameManager& hub, screens::SelectMenu& select,
                     economy::RandomSkin& draw);
void BuildFreeCoinGift(engine::GameObject& slot, board::GameManager& hub, economy::CoinGift& gift);
// Gives the glow.
engine::GameObject& BuildCoinCountGlow(engine::GameObject& canvas, economy::CoinGift& gift);
// The banner that tells the player, once, that progress cannot be saved.
void BuildStoreNoticeBanner(engine::Scene& scene);

// The price in coins of skin 1 to 79, rising with the draw's grades.
int SkinPrice(int skin);

}  // namespace scene
