// Stage limits at start: scale, abnormal-account limits, range bonus, hub copy, first-stage hints.
#include "stages/level_manager.h"

#include <cmath>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "puzzle/grading.h"
#include "stages/abnormal_account.h"

namespace stages {

namespace {
constexpr double kHintRetry = 0.1;  // seconds between looks while a panel holds the hint back
}  // namespace

void LevelManager::Describe(engine::TypeBuilder<LevelManager>& t) {
  t.Field("ScaleGroup", &LevelManager::ScaleGroup)
      .Field("Star3Count", &LevelManager::Star3Count)
      .Field("Star2Count", &LevelManager::Star2Count)
      .Field("playCount", &LevelManager::playCount)
      .Field("b_BonusCoins", &LevelManager::b_BonusCoins)
      .Field("BonusHintNum", &LevelManager::BonusHintNum)
      .Field("MirrorMode", &LevelManager::MirrorMode)
      .Op("HintOpen", &LevelManager::HintOpen);
}

float LevelManager::BoardScale(float resolutionNum) { return 0.9f - 0.15f * std::abs(resolutionNum); }

void LevelManager::Start() {
  GM = board::FindHub(*this);
  const float s = BoardScale(GM->ResolutionNum);
  engine::log::Info("Resolution " + std::to_string(s));
  engine::GameObject& scaled = ScaleGroup ? *ScaleGroup : gameObject();
  scaled.SetLocalScale({s, s, s});

  const bool marked = persistence::Sealed(engine()).GetInt(persistence::keys::Bijungsang) == 1;
  if (const auto limits = AbnormalLimits(marked, GM->LastClearStageID)) {
    Star3Count = limits->star3;
    Star2Count = limits->star2;
    playCount = limits->play;
  }
  const puzzle::RangeBonus bonus = puzzle::RangeBonusFor(GM->CurrentStageID);
  Star2Count += bonus.star2;
  playCount += bonus.play;

  GM->ClearCount = playCount;
  GM->PlayCount = playCount;
  GM->Star2Count = Star2Count;
  GM->Star3Count = Star3Count;
  engine::SetText(GM->CountText, std::to_string(GM->ClearCount));
  GM->b_BonusCoins = b_BonusCoins;
  GM->BonusHintNum = BonusHintNum;
  GM->MirrorMode = MirrorMode;

  const int stage = GM->CurrentStageID, cleared = GM->LastClearStageID;
  if (stage == 2 && cleared == 1)
    GM->OpenHintNum = Star3Count;
  else if ((stage == 3 && cleared == 2) || (stage == 4 && cleared == 3))
    GM->OpenHintNum = 1;
  else
    return;
  Invoke(&LevelManager::HintOpen, 1.5);
}

// A pause panel opened just before holds the hint back until play resumes; a stage left or started
// again meanwhile takes it away with this level.
void LevelManager::HintOpen() {
  if (GM->GS != board::GameState::Play && GM->GS != board::GameState::Turn) {
    Invoke(&LevelManager::HintOpen, kHintRetry);
    return;
  }
  GM->SelectHintItem_Use2();
}

}  // namespace stages
