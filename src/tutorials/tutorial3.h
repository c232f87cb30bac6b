// The return item tutorial: after the stage's first tap it points at the return item button and,
// once a return item has been used (or bought), says what it did. It runs every time.
#pragma once

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial3 : public TutorialBase<Tutorial3> {
 public:
  static constexpr const char* kTypeName = "Tutorial3";
  static void Describe(engine::TypeBuilder<Tutorial3>& t);

  engine::ObjectRef TutoEff_01, TutoEff_02;  // the dimmed background and the pointer at the button
  engine::ObjectRef TutoText1, TutoText2;    // the instruction and the closing text
  engine::ObjectRef OkButtonObj;
  int PlayCount = 0;  // the taps left when the tutorial started

  static constexpr int kDone = 5;

  void Start() override;
  engine::Routine TutoSteps();
  void EffectOn();
  void ButtonOn();
  void TutoMenuOff();
};

}  // namespace tutorials
