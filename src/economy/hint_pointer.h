// The hand over the tile to tap next: it bobs gently up and down while shown.
#pragma once

#include "engine/component.h"

namespace economy {

class HintPointer : public engine::Behaviour<HintPointer> {
 public:
  static constexpr const char* kTypeName = "HintPointer";
  static void Describe(engine::TypeBuilder<HintPointer>& t);

  float amplitude = 0.25f;  // world units
  float period = 0.9f;      // seconds per bob

  void Update() override;  // moves the first child, the hand, about the pointer's place
};

}  // namespace economy
