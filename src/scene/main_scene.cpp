// The scene "Main": the main camera object with the hub and its companions, and every screen.
#include "art/sounds.h"
#include "board/game_manager.h"
#include "economy/coin_gift.h"
#include "economy/random_skin.h"
#include "endless/daily_puzzle.h"
#include "endless/endless_stages.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "scene/backdrop.h"
#include "scene/pre_draw.h"
#include "scene/scenes.h"
#include "scene/screens.h"
#include "scene/tutorial_overlays.h"
#include "scene/ui_kit.h"
#include "screens/likely_press.h"
#include "screens/select_menu.h"
#include "services/service_panels.h"
#include "social/social_manager.h"
#include "stages/bijungsang.h"
#include "stages/level_loader.h"

namespace scene {

namespace {

// The popups and panels got ready while the button that opens them shows.
void NameLikelyPanels(engine::Scene& scene, board::GameManager& hub, const screens::SelectMenu& select,
                      const social::SocialManager& social) {
  using engine::ObjectRef;
  using screens::NameComingWhenLikely;
  // The object references are read out of the hub, the menu and the social manager at the moment
  // of the call, so this runs near the end of BuildMain, after the builders that make the buttons
  // and panels. A pairing named before its objects are built would have nothing to refer to.
  NameComingWhenLikely(hub.HintBtnOBJ, hub.HintUseMenu);
  NameComingWhenLikely(ObjectRef(scene.root().FindInChildren("StatisticsBtn")), select.StatisticsMenu);
  NameComingWhenLikely(ObjectRef(scene.root().FindInChildren("CloudBtn")), social.CloudPopUpOBJ);
  // Both lookups may come back null: with no object "ServiceCanvas", or no LocalServicePanels on
  // it, the achievement and leaderboard pairings are left out and the three above still stand.
  const engine::GameObject* serviceCanvas = scene.root().FindInChildren("ServiceCanvas");
  if (const auto* panels =
          serviceCanvas ? serviceCanvas->GetComponent<services::LocalServicePanels>() : nullptr) {
    NameComingWhenLikely(social.AchievementBTN, panels->AchievementsPanelOBJ);
    NameComingWhenLikely(social.LeaderBoardBTN, panels->LeaderboardPanelOBJ);
  }
}

}  // namespace

// Runs as a coroutine: each co_await of NextPart ends one part of the build, and the references
// held in locals stay usable in the parts after it. The hub and its companions come first because
// the screen builders write their objects into the fields of those components. Moving a builder up
// can therefore make it read a field that is not filled yet.
engine::SceneBuild BuildMain(engine::Scene& scene) {
  engine::GameObject& camera = AddCameraAndBackdrop(scene);
  auto& hub = camera.AddComponent<board::GameManager>();
  hub.LocalMng = &camera.AddComponent<localization::LocalizingManager>();  // second: texts before readers
  auto& select = camera.AddComponent<screens::SelectMenu>();  // third: reads the texts at its start
  select.GM = &hub;
  hub.AS = &camera.AddComponent<engine::AudioSource>();
  auto& socialManager =
      camera.AddComponent<social::SocialManager>();  // after the texts and the menu it labels
  hub.stageEvents = &socialManager;
  auto& gift = camera.AddComponent<economy::CoinGift>();  // after sign-in: its start reads the store
  gift.GM = &hub;
  // Both callbacks keep a reference to the SelectMenu component, not a copy, so it must live as
  // long as the gift can call them. The two components sit on the same camera object.
  gift.StartBlink = [&select] { select.FreecoinOutline_Start(); };
  gift.StopBlink = [&select] { select.FreecoinOutline_Stop(); };
  camera.AddComponent<endless::EndlessStages>();
  camera.AddComponent<endless::DailyPuzzle>();
  camera.AddComponent<stages::bijungsang>();  // last of the hub's companions
  // Clips are appended in index order, so with a list that starts empty hub.Sound[i] is clip i.
  // Anything pushed before this loop would shift the numbers.
  for (int i = 0; i < art::kSoundClipCount; ++i) hub.Sound.push_back(art::SoundClip(i));

  // The view's right edge: a 9:16 window puts it 5.625 units right of the centre.
  engine::GameObject& marker = Node(scene.root(), "Resolution_Point", {5.625f, 0});
  // The 5.625 is 10 x 9/16, which means a view reaching 10 units up and down from its centre.
  hub.Resolution_Point = engine::ObjectRef(&marker);
  co_await engine::NextPart();

  engine::GameObject& canvas = Canvas(scene, "Canvas", 0);
  BuildStageScreen(scene, canvas, hub);
  BuildResultScreen(canvas, hub);
  BuildTitleScreen(scene, canvas, hub);
  // The glow is kept until the last statement, where it joins the screens drawn ahead first.
  engine::GameObject& glow = BuildCoinCountGlow(canvas, gift);
  co_await engine::NextPart();
  BuildMainMenu(scene, canvas, hub, select);
  co_await engine::NextPart();
  co_await BuildStageList(scene, hub, select);
  // The random skin panel is built before the skins page and the skin popups because both are
  // given it.
  economy::RandomSkin& draw = BuildRandomSkinPanel(scene, hub);
  draw.StopTutorialOutline = [&select] { select.SkinTuto_Stop(); };
  // SkinBTN_OBJ is dereferenced here, so the menu's reference has to be filled by this point.
  BuildSkinsPage(*select.SkinBTN_OBJ, hub, draw.gameObject());
  co_await engine::NextPart();
  engine::GameObject& shops = Canvas(scene, "ShopCanvas", 5);
  BuildShopScreen(shops, hub, select);
  // Takes element 6 of CoinShopBtnOBJ, so the list needs at least seven entries, with that one
  // set, before this call.
  BuildFreeCoinGift(*hub.CoinShopBtnOBJ[6], hub, gift);
  co_await engine::NextPart();
  engine::GameObject& popups = Canvas(scene, "PopupCanvas", 10);
  BuildSkinPopups(popups, hub, select, draw);
  BuildHintScreens(scene, popups, hub);
  BuildContinueScreen(popups, hub);
  co_await engine::NextPart();
  BuildPausePanel(popups, hub);
  BuildExitConfirm(popups, hub, select);
  BuildReviewPrompt(popups, hub);
  BuildStatisticsPanel(popups, hub, select);
  BuildCloudPanels(popups, hub);
  co_await engine::NextPart();
  engine::GameObject& effects = Canvas(scene, "EffectCanvas", 20);
  BuildSceneEffect(effects, hub);
  BuildStageOverlays(effects, hub);
  // The result is a pointer and may be null; the pre-draw call below skips null entries, so it
  // needs no check here.
  const engine::GameObject* signIn = BuildServicePanels(scene, hub);
  BuildKeyFocus(scene, camera, hub);
  BuildStoreNoticeBanner(scene);
  NameLikelyPanels(scene, hub, select, socialManager);
  // The title and the panels that show over it at start come first, the skins page's many faces last.
  PreDrawFirstScreens(scene,
                      {hub.TitleUi.get(), socialManager.LoadingUiOBJ.get(), signIn, &glow, hub.MainUi.get()},
                      select.SkinBTN_OBJ.get());
}

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(kLogoScene, BuildLogo);
  engine.RegisterSceneInParts(kMainScene, BuildMain);
  // The callback holds the engine by reference, and is stored with the engine's own resources. It
  // passes the engine on to the overlay builder, which the loader's three arguments do not
  // include.
  stages::RegisterLevelLoader(engine.resources(),
                              [&engine](engine::GameObject& root, engine::Component& tutorial,
                                        const puzzle::TutorialTemplate& authored) {
                                BuildTutorialOverlay(engine, root, tutorial, authored);
                              });
}

}  // namespace scene
