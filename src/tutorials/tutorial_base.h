// What the tutorials share: the hub, the overlay canvas, the local copy of the progress, and the
// hub's b_Tutorial flag, which a tutorial holds while it shows and gives back if its stage goes.
#pragma once

#include "board/game_manager.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/reflection.h"
#include "engine/routine.h"
#include "engine/widgets.h"

namespace tutorials {

// The result or the game-over screen shows.
bool EndScreenShown(board::GameState state);

// Waits a second, then until the time-mode clock shows, and hides it (the explanations keep it out
// of the way until they are closed).
engine::Routine CatchClock(board::GameManager& hub);

// The stored tutorial progress "tutoclear", 0 to 6.
int ReadProgress(engine::Engine& engine);
void WriteProgress(engine::Engine& engine, int value);

template <class Derived>
class TutorialBase : public engine::Behaviour<Derived> {
 public:
  board::GameManager* GM = nullptr;
  engine::ObjectRef canvas;  // the overlay's screen layer, drawn in front of the stage
  int TutoClear = 0;

  // A stage left while the tutorial shows takes the flag with it.
  void OnHidden() override {
    if (holding_) Release();
  }
  // The result and game-over screens lie under the overlay: it steps aside while they show.
  void Update() override {
    if (GM) static_cast<Derived*>(this)->ShowOverlay(!EndScreenShown(GM->GS));
  }
  void ShowOverlay(bool shown) { engine::SetShown(canvas, shown); }

 protected:
  static void DescribeShared(engine::TypeBuilder<Derived>& t) {
    t.template Field<engine::ObjectRef>("canvas", &Derived::canvas);
    t.template Field<int>("TutoClear", &Derived::TutoClear);
  }

  // Finds the hub and reads the progress into TutoClear.
  int ReadStored() {
    GM = board::FindHub(*this);
    TutoClear = ReadProgress(this->engine());
    return TutoClear;
  }
  void Hold() {
    GM->b_Tutorial = true;
    holding_ = true;
  }
  void Release() {
    GM->b_Tutorial = false;
    holding_ = false;
  }
  void Complete(int value) {
    TutoClear = value;
    WriteProgress(this->engine(), value);
  }

 private:
  bool holding_ = false;
};

}  // namespace tutorials
