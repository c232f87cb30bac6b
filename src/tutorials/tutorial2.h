// The turn item tutorial: the stage swaps in its tutorial board, points at the turn item button,
// then at the tile to turn, and closes with a word on what the item did. It runs every time.
#pragma once

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial2 : public TutorialBase<Tutorial2> {
 public:
  static constexpr const char* kTypeName = "Tutorial2";
  static void Describe(engine::TypeBuilder<Tutorial2>& t);

  engine::ObjectRef canvas2;  // the dimmed backgrounds' layer
  engine::ObjectRef BaseLevel, TutoLevel;
  engine::ObjectRef Step2TextObj, Step3TextObj;
  engine::ObjectRef TutoEff_01, TutoEff_01_BG;  // the opening card
  engine::ObjectRef TutoEff_02, TutoEff_02_BG;  // at the turn item button
  engine::ObjectRef TutoEff_03, TutoEff_03_BG;  // at the tile to turn
  engine::ObjectRef TutoClearBtn;

  static constexpr int kDone = 3;

  void Start() override;
  void ShowOverlay(bool shown);
  engine::Routine TutoSteps();
  void TutoMenuOff();
};

}  // namespace tutorials
