// Tweens of an object's scale, position, rotation and a position shake, with easing, delay,
// loops and a completion call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/easing.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace engine {

class Random;
class Tweens;

enum class TweenProperty { Scale, Position, LocalPosition, Rotation, ShakePosition };

struct TweenState {
  ObjectRef target;
  TweenProperty property = TweenProperty::Scale;
  bool axes[3] = {true, true, true};  // the axes the tween writes
  std::optional<Vec3> from;           // empty: the value when the tween begins (after its delay)
  Vec3 to{};
  bool relative = false;  // `to` is added to the start value
  float duration = 0;
  double delay = 0;
  int loops = 1;  // -1: endless, restarting from the start value
  Ease ease = Ease::OutQuad;
  float shakeStrength = 0;
  int shakeVibrato = 10;
  bool decorative = false;  // held at its end value when motion is reduced
  std::function<void()> onComplete;

  double elapsed = 0;
  int loopsDone = 0;
  bool begun = false;
  bool killed = false;
  Vec3 start{};
  std::vector<Vec2> shakeOffsets;
};

// The fluent handle returned when a tween is made.
class Tween {
 public:
  Tween(std::shared_ptr<TweenState> state, Tweens& owner) : state_(std::move(state)), owner_(&owner) {}
  // Starts from this value at once and tweens back to the object's current value.
  Tween& From(Vec3 value);
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops);
  Tween& SetRelative();
  Tween& OnComplete(std::function<void()> fn);
  // Marks a flourish that no rule waits for: while motion is reduced it shows its end value for its
  // whole time (loops included) and still completes when it would have.
  Tween& Decorative();
  void Kill();
  bool IsActive() const { return !state_->killed; }

 private:
  std::shared_ptr<TweenState> state_;
  Tweens* owner_;
};

class Tweens {
 public:
  explicit Tweens(Random& random) : random_(random) {}

  Tween Scale(GameObject& target, Vec3 to, float duration);
  Tween Move(GameObject& target, Vec3 to, float duration);       // world position
  Tween MoveLocal(GameObject& target, Vec3 to, float duration);  // local position
  Tween MoveAxis(GameObject& target, int axis, float to, float duration, bool local);
  Tween Rotate(GameObject& target, Vec3 toEuler, float duration);  // local Euler degrees
  Tween ShakePosition(GameObject& target, float duration, float strength, int vibrato = 10);
  // A panel's or button's entrance: from `from` on every axis back to `rest`, elastic, decorative.
  Tween Pop(GameObject& target, Vec3 rest, float from, float duration);

  // The player's reduce-motion setting: decorative tweens begun from now on hold still.
  void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  bool ReducedMotion() const { return reducedMotion_; }

  void Kill(const GameObject& target, bool complete = false);
  int CountFor(const GameObject& target) const;
  void Clear() { tweens_.clear(); }
  size_t Count() const { return tweens_.size(); }
  const std::vector<std::shared_ptr<TweenState>>& Running() const { return tweens_; }

  // Advances every tween by dt seconds; completion calls run after all values are written.
  void Update(double dt);

 private:
  friend class Tween;
  Tween Add(GameObject& target, TweenProperty property, Vec3 to, float duration);
  Vec3 Read(const TweenState& t) const;
  void Write(TweenState& t, Vec3 value) const;
  void Apply(TweenState& t, float progress);
  void Begin(TweenState& t);
  void Hold(TweenState& t);

  Random& random_;
  bool reducedMotion_ = false;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
