// The focus ring's hints on a button.
#include "screens/focus_hint.h"

#include "engine/game_object.h"

namespace screens {

void FocusHint::Describe(engine::TypeBuilder<FocusHint>& t) {
  t.Field("RingFrame", &FocusHint::RingFrame).Field("RingPriority", &FocusHint::RingPriority);
}

const FocusHint* FocusHintOf(const engine::GameObject* button) {
  return button ? button->GetComponent<FocusHint>() : nullptr;
}

}  // namespace screens
