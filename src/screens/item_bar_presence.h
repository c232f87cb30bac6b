// The in-stage item bar shows only while its buttons can act: never under the clear, the result
// screen or the continue screen.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace screens {

class ItemBarPresence : public engine::Behaviour<ItemBarPresence> {
 public:
  static constexpr const char* kTypeName = "ItemBarPresence";
  static void Describe(engine::TypeBuilder<ItemBarPresence>& t);

  engine::ObjectRef ItemBarOBJ;  // the bar of the hint, turn and return buttons

  void Start() override;
  void Update() override;

 private:
  board::GameManager* GM = nullptr;
};

}  // namespace screens
