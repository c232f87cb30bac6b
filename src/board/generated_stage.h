// A stage made on the player's machine instead of read from a committed template (an endless stage
// or the daily board): where its board comes from, where its result is kept and what follows it.
// The hub holds one while such a stage is played; the numbered stages' keys are never touched.
#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace board {

class GeneratedStage {
 public:
  virtual ~GeneratedStage() = default;

  // The built template of the board, the same at every start of this stage.
  virtual std::shared_ptr<engine::GameObject> Model() const = 0;
  // The clear title of the result screen.
  virtual std::string Label() const = 0;
  // The best stars kept for this board, and the new result, written inside the clear's one write
  // unit (so a kill keeps both the stars and their coins or neither).
  virtual int StoredStars() const = 0;
  virtual void StoreResult(int stars) = 0;
  // The stage was lost (its continue offer is shown).
  virtual void Lost() = 0;
  // The result screen's next-stage control.
  virtual void Next() = 0;
};

}  // namespace board
