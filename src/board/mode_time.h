// A time stage's clock: ticks of about a second counted only while the board is in play.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace board {

class GameManager;

class Mode_Time : public engine::Behaviour<Mode_Time> {
 public:
  static constexpr const char* kTypeName = "Mode_Time";
  static void Describe(engine::TypeBuilder<Mode_Time>& t);

  GameManager* GM = nullptr;
  float EndTime = 10;
  int time = 0;
  float RotNum = 0;
  float ZRot = 0;

  void Start() override;
  void StartTimer();
  void StopTimer();
  void GameoverCheck();
  engine::Routine TimeModeTimer();
};

}  // namespace board
