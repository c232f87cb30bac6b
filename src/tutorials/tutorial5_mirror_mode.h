// The mirror-mode tutorial: at progress 3 an explanation of the target pattern, closed by OK.
#pragma once

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial5_MirrorMode : public TutorialBase<Tutorial5_MirrorMode> {
 public:
  static constexpr const char* kTypeName = "Tutorial5_MirrorMode";
  static void Describe(engine::TypeBuilder<Tutorial5_MirrorMode>& t);

  engine::ObjectRef TutoMenu;  // the explanation panel
  engine::ObjectRef OkButtonObj;
  engine::ObjectRef MirrorModeEff;  // the glow on the target pattern before the panel opens
  engine::ObjectRef TutoText;

  void Start() override;
  engine::Routine ClockCheck();
  void EffectOn();
  void ButtonOn();
  void TutoMenuOff();
};

}  // namespace tutorials
