// A tile's entry into the board (the wave from 20 units above) and its place in the hint sequence.
#pragma once

#include "engine/component.h"

namespace board {
class GameManager;
}

namespace stages {

class MoveCtrl : public engine::Behaviour<MoveCtrl> {
 public:
  static constexpr const char* kTypeName = "MoveCtrl";
  static void Describe(engine::TypeBuilder<MoveCtrl>& t);

  static constexpr float kEntryHeight = 20;

  board::GameManager* GM = nullptr;
  float MoveDistance = 0;
  float Movedelay = 0;
  int StartNumber = 0;
  int HintNum = 0;
  int HintNextNum = 0;

  void Start() override;
  void Soundplay();
  void ClearMoving();

 private:
  void EnterHintPosition(int position);
};

}  // namespace stages
