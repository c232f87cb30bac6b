// A floating text: after a short delay the authored text object rises and fades, then is removed.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace stages {

class TextMoving : public engine::Behaviour<TextMoving> {
 public:
  static constexpr const char* kTypeName = "TextMoving";
  static void Describe(engine::TypeBuilder<TextMoving>& t);

  float ScoreDelay = 0.9f;
  engine::ObjectRef ScoreText;  // the object of the text widget that fades
  engine::Vec3 pos{};           // the object's world position, recorded at start

  void Start() override;
  engine::Routine DisplayScore();
};

}  // namespace stages
