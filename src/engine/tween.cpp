// Tween playback: delay, begin (capture the start value), progress with easing, loops, completion.
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/sources.h"

namespace engine {

// Begins the tween at once instead of leaving that to Update, so the object takes its first pose
// in this call even when a delay is set; the delay then only holds back the progress. Begin is
// reached through owner_, a plain pointer, so the Tweens must still exist, and so must the target.
Tween& Tween::From(Vec3 value) {
  state_->from = value;
  owner_->Begin(*state_);
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  state_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  state_->delay = seconds;
  return *this;
}
Tween& Tween::SetLoops(int loops) {
  state_->loops = loops;
  return *this;
}
// Begin is the one reader of this flag, and only when there is no `from` value, so it has to be
// set before the tween begins.
Tween& Tween::SetRelative() {
  state_->relative = true;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  state_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::Decorative() {
  // For a tween not yet begun the flag is enough: Begin checks it against the setting in force at
  // that moment.
  state_->decorative = true;
  // A From tween has begun already: hold it now.
  if (state_->begun && owner_->ReducedMotion()) owner_->Hold(*state_);
  return *this;
}
// Only marks the tween. The object keeps its present value, and the next Update skips the entry
// without a completion call and drops it from the list.
void Tween::Kill() { state_->killed = true; }

// The list and the handle share one state, so setters chained after this call change the very
// tween Update will play.
Tween Tweens::Add(GameObject& target, TweenProperty property, Vec3 to, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = ObjectRef(&target);
  state->property = property;
  state->to = to;
  state->duration = duration;
  tweens_.push_back(state);
  return Tween(state, *this);
}

Tween Tweens::Scale(GameObject& target, Vec3 to, float duration) {
  return Add(target, TweenProperty::Scale, to, duration);
}
Tween Tweens::Move(GameObject& target, Vec3 to, float duration) {
  return Add(target, TweenProperty::Position, to, duration);
}
Tween Tweens::MoveLocal(GameObject& target, Vec3 to, float duration) {
  return Add(target, TweenProperty::LocalPosition, to, duration);
}
Tween Tweens::MoveAxis(GameObject& target, int axis, float to, float duration, bool local) {
  Vec3 value{};
  value[axis] = to;
  Tween tween = Add(target, local ? TweenProperty::LocalPosition : TweenProperty::Position, value, duration);
  // Add has just pushed this tween, so back() is its state. Axis 1 gives the mask {false, true,
  // false}, which leaves x and z free for other tweens.
  auto& state = *tweens_.back();
  for (int a = 0; a < 3; ++a) state.axes[a] = a == axis;
  return tween;
}
Tween Tweens::Rotate(GameObject& target, Vec3 toEuler, float duration) {
  return Add(target, TweenProperty::Rotation, toEuler, duration);
}
Tween Tweens::ShakePosition(GameObject& target, float duration, float strength, int vibrato) {
  Tween tween = Add(target, TweenProperty::ShakePosition, {}, duration);
  tweens_.back()->shakeStrength = strength;
  // At least one offset must exist, since Apply indexes shakeOffsets up to shakeVibrato - 1.
  tweens_.back()->shakeVibrato = std::max(1, vibrato);
  tweens_.back()->ease = Ease::Linear;
  return tween;
}

Tween Tweens::Pop(GameObject& target, Vec3 rest, float from, float duration) {
  Tween tween = Scale(target, rest, duration);
  tween.From({from, from, from}).SetEase(Ease::OutElastic).Decorative();
  return tween;
}

// With `complete` the end value is written, but onComplete is not called.
void Tweens::Kill(const GameObject& target, bool complete) {
  for (auto& t : tweens_)
    if (!t->killed && t->target.get() == &target) {
      if (complete) {
        // A tween still waiting out its delay has no start value or shake offsets yet, and Apply
        // needs them.
        if (!t->begun) Begin(*t);
        Apply(*t, 1);
      }
      t->killed = true;
    }
}

int Tweens::CountFor(const GameObject& target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->killed && t->target.get() == &target;
  }));
}

// The target must be alive: nothing here tests it, and Update does so before it gets this far.
Vec3 Tweens::Read(const TweenState& t) const {
  GameObject* o = t.target.get();
  switch (t.property) {
    case TweenProperty::Scale:
      return o->localScale();
    case TweenProperty::Position:
      return o->position();
    case TweenProperty::LocalPosition:
    case TweenProperty::ShakePosition:
      return o->localPosition();
    case TweenProperty::Rotation:
      return o->localEuler();
  }
  return {};
}

void Tweens::Write(TweenState& t, Vec3 value) const {
  GameObject* o = t.target.get();
  // Axes outside the mask are written back as they are now, not as they were at the start, so an x
  // tween and a y tween of one object do not undo each other.
  Vec3 current = Read(t);
  for (int a = 0; a < 3; ++a)
    if (t.axes[a]) current[a] = value[a];
  switch (t.property) {
    case TweenProperty::Scale:
      o->SetLocalScale(current);
      break;
    case TweenProperty::Position:
      o->SetPosition(current);
      break;
    case TweenProperty::LocalPosition:
    case TweenProperty::ShakePosition:
      o->SetLocalPosition(current);
      break;
    case TweenProperty::Rotation:
      o->SetLocalEuler(current);
      break;
  }
}

void Tweens::Begin(TweenState& t) {
  t.begun = true;
  if (t.from) {
    // From: the object's value at this moment becomes the end, and the tween starts at `from`.
    t.to = Read(t);
    t.start = *t.from;
  } else {
    t.start = Read(t);
    // Turns `to` from a distance into an end value: start 3 and `to` 2 give 5. Later loops replay
    // 3 to 5 and do not step further on.
    if (t.relative) t.to = t.start + t.to;
  }
  if (t.property == TweenProperty::ShakePosition) {
    for (int i = 0; i < t.shakeVibrato; ++i) {
      const float angle = random_.Range(0.0f, 2 * kPi);
      // Strength falls evenly: 1 with a vibrato of 4 gives 1, 0.75, 0.5 and 0.25.
      const float strength = t.shakeStrength * (1.0f - static_cast<float>(i) / t.shakeVibrato);
      t.shakeOffsets.push_back({std::cos(angle) * strength, std::sin(angle) * strength});
    }
  }
  // Comes after start, `to` and the offsets are settled, because Hold overwrites them.
  if (t.decorative && reducedMotion_) return Hold(t);
  Write(t, t.start);
}

// A held tween starts where it ends; a held shake stays at home.
void Tweens::Hold(TweenState& t) {
  // Elapsed time and loops are left alone, so Update still finishes the tween on time.
  if (t.property == TweenProperty::ShakePosition)
    std::fill(t.shakeOffsets.begin(), t.shakeOffsets.end(), Vec2{});
  else
    t.start = t.to;
  Write(t, t.start);
}

void Tweens::Apply(TweenState& t, float progress) {
  if (t.property == TweenProperty::ShakePosition) {
    // Jumps between random offsets of falling strength, back home at the end.
    const float step = progress * t.shakeVibrato;
    // Progress 0.25 with a vibrato of 10 gives step 2.5, so i is 2 and f is 0.5, halfway between
    // offsets 2 and 3. At progress 1 the step is 10, one past the last index, hence the limit.
    const int i = std::min(static_cast<int>(step), t.shakeVibrato - 1);
    const Vec2 a = t.shakeOffsets[i];
    const Vec2 b = i + 1 < t.shakeVibrato ? t.shakeOffsets[i + 1] : Vec2{};
    const float f = progress >= 1 ? 1 : step - i;
    const Vec2 offset = progress >= 1 ? Vec2{} : a + (b - a) * f;
    // Added to the start and not to the current position, so offsets do not pile up from frame to
    // frame.
    Write(t, t.start + Vec3{offset.x, offset.y, 0});
    return;
  }
  Write(t, Lerp(t.start, t.to, Evaluate(t.ease, progress)));
}

void Tweens::Update(double dt) {
  constexpr double kEpsilon = 1e-6;  // frame times are sums of 1/60 s steps
  std::vector<std::function<void()>> completions;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = *tweens_[i];
    if (t.killed) continue;
    // The object is gone, so the tween ends without its completion call.
    if (!t.target) {
      t.killed = true;
      continue;
    }
    double remaining = dt;
    if (t.delay > 0) {
      t.delay -= remaining;
      if (t.delay > kEpsilon) continue;
      // A delay of 0.1 s met by a step of 0.25 s leaves -0.15, and that 0.15 s goes into the
      // tween. A tiny positive rest within kEpsilon counts as 0.
      remaining = std::max(0.0, -t.delay);
      t.delay = 0;
    }
    if (!t.begun) Begin(t);
    t.elapsed += remaining;
    // Sixty steps of 1/60 s may add up to just under 1, and without kEpsilon a one-second tween
    // could take an extra frame. A duration of 0 goes straight to the end.
    if (t.duration > 0 && t.elapsed + kEpsilon < t.duration) {
      Apply(t, static_cast<float>(t.elapsed / t.duration));
      continue;
    }
    Apply(t, 1);
    ++t.loopsDone;
    if (t.loops < 0 || t.loopsDone < t.loops) {
      // Time past the end carries over: 1.1 s of a 1 s tween restarts at 0.1. A value a hair under
      // the duration becomes 0, since fmod would keep nearly a whole loop.
      t.elapsed = t.duration > 0 && t.elapsed > t.duration ? std::fmod(t.elapsed, t.duration) : 0;
      Write(t, t.start);
      continue;
    }
    t.killed = true;
    if (t.onComplete) completions.push_back(std::move(t.onComplete));
  }
  // Finished tweens leave before the completions run, so CountFor no longer counts them there. A
  // completion may add or clear tweens, as the loop is over; those it adds first advance in the
  // next Update.
  std::erase_if(tweens_, [](const auto& t) { return t->killed; });
  for (auto& fn : completions) fn();
}

}  // namespace engine
