// The first-tap tutorial of the first stage: the instruction and a pointer until the stage ends,
// with the item buttons kept out of the way; it runs only for a player who has learnt nothing yet.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

class Tutorial : public TutorialBase<Tutorial> {
 public:
  static constexpr const char* kTypeName = "Tutorial";
  static void Describe(engine::TypeBuilder<Tutorial>& t);

  engine::ObjectRef TutoEff_01;             // the pointer at the tile to touch
  engine::ObjectRef TutoEff_02;             // the instruction card
  std::vector<engine::ObjectRef> TutoText;  // entry 0 gets the instruction

  void Start() override;
  void EffectOn();
  engine::Routine ClearCheck();
  void Achieve_Tuto();
};

}  // namespace tutorials
