// The hint tutorial: at progress 1 it points at the hint button until the hint use menu opens.
#pragma once

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial_Hint : public TutorialBase<Tutorial_Hint> {
 public:
  static constexpr const char* kTypeName = "Tutorial_Hint";
  static void Describe(engine::TypeBuilder<Tutorial_Hint>& t);

  engine::ObjectRef TutoMunu;    // the instruction and the pointer
  engine::ObjectRef TutoEff;     // the pointer at the hint button
  engine::ObjectRef TutoEff_BG;  // the dimmed background around the hint button
  engine::ObjectRef TutoText;

  void Start() override;
  void TutoStart();
  engine::Routine HintMenuCheck();
  void Achieve2_UseHint();
};

}  // namespace tutorials
