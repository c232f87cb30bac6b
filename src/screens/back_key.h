// The back key's decision list: from the screen state and a few flags, the one step to take.
#pragma once

#include "board/game_state.h"

namespace screens {

// What the back key does, one value per step of the list, in the list's order.
enum class BackStep {
  None,                  // locked, loading, or a state with no step
  CloseServicePanel,     // the service's own sign-in, achievements or leaderboard panel
  CloseHintShop,         // CloseItemShopUI, then HintShopBtnAniStop
  CloseCoinsShop,        // CloseCoinsShopUI: back to the hint shop
  CloseItemPanel,        // CloseIngameItemUI: the item panel opened alone in a stage
  OpenPause,             // GoOptionMenu
  ClosePause,            // ExitOptionMenu
  LeaveFinishedStage,    // GoHome, then GS = Pause
  CloseHintMenu,         // SelectHintItem_Close
  CloseCloudMenu,        // SocialManager.CloseCloudMenu
  CloseStatistics,       // CloseStatistics
  CloseSkinPopup,        // SkinUiOff
  CloseRandomSkin,       // CloseRandomSkinUi
  ReviewLater,           // CloseReviewMenu
  ReviewNever,           // CloseReviewMenu_forever
  CloseServiceMessages,  // CloseFaildUI, CloseCompleteUI, CloseNoInternetUI, CloseNotLoginUI
  CloseEndlessList,      // EndlessList.CloseEndlessList: back to the level pages
  SelectListTab,         // SelectGoMain
  CloseExit,             // ExitUiOff
  OpenExit,              // ExitUiOn
};

struct BackKeyInput {
  board::GameState GS = board::GameState::Title;
  bool b_Loding = false;
  bool b_Hint = false;
  bool b_HintMenu = false;
  bool b_Tutorial = false;
  bool b_StageList = false;
  bool b_Exit = false;
  int review = 0;             // the stored "review" answer; read only in ReviewMenu
  bool servicePanel = false;  // one of the game service's own panels is showing
  bool itemPanel = false;     // the in-stage item panel shows without the shop (no state of its own)
  bool endlessList = false;   // the list of reached endless stages shows in the list tab
};

// The first matching step of the list.
BackStep DecideBackStep(const BackKeyInput& in);

}  // namespace screens
