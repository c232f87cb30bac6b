// How the keyboard focus ring treats one button: what it frames, and which of the buttons that
// open together takes it first.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace screens {

class FocusHint : public engine::Behaviour<FocusHint> {
 public:
  static constexpr const char* kTypeName = "FocusHint";
  static void Describe(engine::TypeBuilder<FocusHint>& t);

  engine::ObjectRef RingFrame;  // the ring frames this object (a card around the button), when set
  int RingPriority = 0;         // the forward action of a panel ranks above its ways back
};

// The hint on `button`'s object, or nullptr.
const FocusHint* FocusHintOf(const engine::GameObject* button);

}  // namespace screens
