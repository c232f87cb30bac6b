// The back key's decision list, in its order: the first step whose condition holds is taken.
#include "screens/back_key.h"

namespace screens {

using board::GameState;

BackStep DecideBackStep(const BackKeyInput& in) {
  const GameState gs = in.GS;
  if (gs == GameState::BackLock || in.b_Loding) return BackStep::None;
  // The service's panels cover whatever screen asked for them, so they close before it.
  if (in.servicePanel) return BackStep::CloseServicePanel;
  if (gs == GameState::HintShop) return BackStep::CloseHintShop;
  if (gs == GameState::CoinsShop) return BackStep::CloseCoinsShop;
  // The item panel opens over the stage in play and keeps its state: it closes before a pause opens.
  if (in.itemPanel && (gs == GameState::Play || gs == GameState::Turn)) return BackStep::CloseItemPanel;
  if (gs == GameState::Play && !in.b_Hint) return in.b_Tutorial ? BackStep::None : BackStep::OpenPause;
  if (gs == GameState::PauseMenu) return BackStep::ClosePause;
  if (gs == GameState::GameClear || gs == GameState::Gameover) return BackStep::LeaveFinishedStage;
  if (in.b_HintMenu) return BackStep::CloseHintMenu;
  if (gs == GameState::CloudMenu) return BackStep::CloseCloudMenu;
  if (gs == GameState::Statistics) return BackStep::CloseStatistics;
  if (gs == GameState::SkinUlockMenu || gs == GameState::NeedCoinsMenu) return BackStep::CloseSkinPopup;
  if (gs == GameState::RandomSkinMenu) return BackStep::CloseRandomSkin;
  if (gs == GameState::ReviewMenu) {
    if (in.review < 0) return BackStep::None;
    return in.review == 0 ? BackStep::ReviewLater : BackStep::ReviewNever;
  }
  if (gs == GameState::CloudFailed) return BackStep::CloseServiceMessages;
  if (gs == GameState::Main) {
    if (in.endlessList && !in.b_Exit) return BackStep::CloseEndlessList;
    if (!in.b_StageList) return BackStep::SelectListTab;
    return in.b_Exit ? BackStep::CloseExit : BackStep::OpenExit;
  }
  return BackStep::None;
}

}  // namespace screens
