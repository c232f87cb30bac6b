// The item buttons by tutorial progress: the turn item from progress 2, the return item from 3.
#pragma once

#include <vector>

#include "engine/component.h"

namespace board {
class GameManager;
}

namespace tutorials {

class Tutorial_ItemBtn : public engine::Behaviour<Tutorial_ItemBtn> {
 public:
  static constexpr const char* kTypeName = "Tutorial_ItemBtn";
  static void Describe(engine::TypeBuilder<Tutorial_ItemBtn>& t);

  void Start() override;
  // The hint button comes and goes with the stage start and the tutorials: the bar follows.
  void Update() override;

 private:
  board::GameManager* GM = nullptr;
  std::vector<bool> laidOut_;
};

// Spreads the item buttons that show evenly across the item bar, centred, in their fixed order
// (hint, turn, return); the armed-turn glow stays behind the turn button.
void LayoutItemButtons(board::GameManager& hub);

}  // namespace tutorials
