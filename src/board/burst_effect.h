// A short effect that animates its parts and then removes itself: a glow that swells and fades,
// and particles that fly outward.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace board {

class BurstEffect : public engine::Behaviour<BurstEffect> {
 public:
  static constexpr const char* kTypeName = "BurstEffect";
  static void Describe(engine::TypeBuilder<BurstEffect>& t);

  float lifetime = 0.45f;
  float startScale = 0.4f, endScale = 1.4f;  // of the object itself
  float particleSpeed = 3.0f;                // world units per second, outward from the centre

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
  std::vector<engine::Vec2> directions_;
};

}  // namespace board
