// The back key on the main-menu controller, and the exit confirmation it opens and closes.
#include "board/game_manager.h"
#include "endless/endless_list.h"
#include "endless/endless_stages.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "screens/back_key.h"
#include "screens/select_menu.h"
#include "services/service_panels.h"
#include "social/social_manager.h"

namespace screens {

using board::GameState;

// Turns one press of the back key into one action on whatever is open. OnBackKey gathers the game
// state, panel flags and live objects into a BackKeyInput, lets DecideBackStep choose a single
// step, and carries it out through the hub, another component or this controller's own methods.
// The exit question is one of those steps: b_Exit, set by ExitUiOn and cleared by ExitUiOff, goes
// into the next decision, so a later press can close what an earlier one opened.
void SelectMenu::ExitUiOn() {
  // A review prompt due a moment after leaving a stage gives way to the exit question.
  GM->CancelInvoke(&board::GameManager::ReviewMenuON);
  GM->SoundPlay(0);
  b_Exit = true;
  Show(Exit_OBJ);
  if (!Exit_OBJ) return;
  Exit_OBJ->SetLocalScale({0.9f, 0.9f, 1});
  engine().tweens().Pop(*Exit_OBJ, {0.9f, 0.9f, 1}, 2, 0.5f);
}

void SelectMenu::ExitUiOff() {
  b_Exit = false;
  Hide(Exit_OBJ);
}

void SelectMenu::Exit() { engine().RequestQuit(); }

void SelectMenu::OnBackKey() {
  // The skin tutorial's prompt holds BackLock only while it shows: back puts it away.
  if (GM->GS == GameState::BackLock && GM->Tuto_Randomskin && GM->Tuto_Randomskin->activeSelf()) {
    // Handled ahead of the decision, so this press does nothing else. CloseSkinTutorial also stops
    // the blinking outline and sets GS back to Main.
    CloseSkinTutorial();
    return;
  }
  // The values are matched by position, and most are plain flags: swapping two of them would still
  // compile and change what the back key does.
  BackKeyInput in{GM->GS, GM->b_Loding, GM->b_Hint, GM->b_HintMenu, GM->b_Tutorial, GM->b_StageList, b_Exit};
  auto* servicePanels = engine().scene().FindObjectOfType<services::LocalServicePanels>();
  in.servicePanel = servicePanels && servicePanels->AnyShown();
  auto live = [](const engine::ObjectRef& o) { return o && o->IsLive(); };
  // The in-game shop counts as the item panel only while the main shop page is not live; with both
  // live this is false.
  in.itemPanel = live(GM->ShopUI_Ingame) && !live(GM->ShopUI_Main);
  const auto* endlessStages = gameObject().GetComponent<endless::EndlessStages>();
  // The component or its list object may be absent; both cases give false below. The pointer is
  // kept for the CloseEndlessList step.
  engine::GameObject* endlessList = endlessStages ? endlessStages->EndlessListOBJ.get() : nullptr;
  in.endlessList = endlessList && endlessList->IsLive();
  if (in.GS == GameState::ReviewMenu)
    in.review = persistence::Sealed(engine()).GetInt(persistence::keys::Review);
  switch (DecideBackStep(in)) {
    case BackStep::None:
      return;
    case BackStep::CloseServicePanel:
      // Has no null check: this step may be chosen only when in.servicePanel is true, which
      // implies that the object was found. CloseEndlessList depends on in.endlessList in the same
      // way.
      servicePanels->CloseTop();
      return;
    case BackStep::CloseHintShop:
      GM->CloseItemShopUI();
      GM->HintShopBtnAniStop();
      return;
    case BackStep::CloseCoinsShop:
      GM->CloseCoinsShopUI();
      return;
    case BackStep::CloseItemPanel:
      GM->CloseIngameItemUI();
      return;
    case BackStep::OpenPause:
      GM->GoOptionMenu();
      return;
    case BackStep::ClosePause:
      GM->ExitOptionMenu();
      return;
    case BackStep::LeaveFinishedStage:
      GM->GoHome();
      // Set after GoHome, so that Pause is the state that remains whatever GoHome assigned.
      GM->GS = GameState::Pause;
      return;
    case BackStep::CloseHintMenu:
      GM->SelectHintItem_Close();
      return;
    case BackStep::ReviewLater:
      GM->CloseReviewMenu();
      return;
    case BackStep::ReviewNever:
      GM->CloseReviewMenu_forever();
      return;
    case BackStep::CloseEndlessList:
      endlessList->GetComponent<endless::EndlessList>()->CloseEndlessList();
      return;
    case BackStep::SelectListTab:
      SelectGoMain();
      return;
    case BackStep::CloseExit:
      ExitUiOff();
      return;
    case BackStep::OpenExit:
      ExitUiOn();
      return;
    case BackStep::CloseSkinPopup:
      GM->SkinUiOff();
      return;
    case BackStep::CloseRandomSkin:
      GM->CloseRandomSkinUi();
      return;
    case BackStep::CloseCloudMenu:
      if (auto* social = gameObject().GetComponent<social::SocialManager>()) social->CloseCloudMenu();
      return;
    case BackStep::CloseStatistics:
      CloseStatistics();
      return;
    case BackStep::CloseServiceMessages:
      // The step does not say which message is open, so all four are closed together.
      if (auto* social = gameObject().GetComponent<social::SocialManager>()) {
        social->CloseFaildUI();
        social->CloseCompleteUI();
        social->CloseNoInternetUI();
        social->CloseNotLoginUI();
      }
      return;
  }
}

}  // namespace screens
