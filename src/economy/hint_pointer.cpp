// The bobbing of the hint pointer's hand.
#include "economy/hint_pointer.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace economy {

// Lifts the first child along a cosine wave driven by the engine clock.
void HintPointer::Describe(engine::TypeBuilder<HintPointer>& t) {
  t.Field("amplitude", &HintPointer::amplitude).Field("period", &HintPointer::period);
}

void HintPointer::Update() {
  if (gameObject().children().empty()) return;
  const double phase = engine().clock().time * 2 * std::numbers::pi / period;
  // The bracket runs from 0 to 2, so lift stays within 0 and amplitude: 0.25 at half a period, 0
  // at its end.
  const float lift = amplitude * 0.5f * static_cast<float>(1 - std::cos(phase));
  gameObject().children().front()->SetLocalPosition({0, lift, 0});
}

}  // namespace economy
