// A level template's limits and flags: the board scale, the tap budget and star thresholds with
// the range bonus, and the free hints of the first stages.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace stages {

class LevelManager : public engine::Behaviour<LevelManager> {
 public:
  static constexpr const char* kTypeName = "LevelManager";
  static void Describe(engine::TypeBuilder<LevelManager>& t);

  board::GameManager* GM = nullptr;
  engine::ObjectRef ScaleGroup;
  int Star3Count = 0;
  int Star2Count = 0;
  int playCount = 0;
  bool b_BonusCoins = false;
  int BonusHintNum = 0;
  bool MirrorMode = false;

  void Start() override;
  void HintOpen();

  // The board scale for a layout marker offset: 0.9 on a 9:16 window, smaller on wider ones.
  static float BoardScale(float resolutionNum);
};

}  // namespace stages
