// The time-mode tutorial: at progress 2 the stage's clock stands still under an explanation, and
// starts from zero when the player presses OK.
#pragma once

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial4_TimeMode : public TutorialBase<Tutorial4_TimeMode> {
 public:
  static constexpr const char* kTypeName = "Tutorial4_TimeMode";
  static void Describe(engine::TypeBuilder<Tutorial4_TimeMode>& t);

  engine::ObjectRef TutoMenu;    // the explanation panel
  engine::ObjectRef TutoEff_01;  // the pointer at the clock
  engine::ObjectRef OkButtonObj;
  engine::ObjectRef TutoText;

  void Start() override;
  engine::Routine ClockCheck();
  void EffectOn();
  void ButtonOn();
  void TutoMenuOff();
};

}  // namespace tutorials
