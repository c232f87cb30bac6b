// Delayed calls run in due order; routines resume when their wait has ended.
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/log.h"

namespace engine {

namespace {
// Frame times are sums of 1/60 s steps; a wait that is due within this margin is due.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() = default;

void Scheduler::Invoke(Component& owner, std::string_view operation, double seconds) {
  // A negative delay counts as zero. The growing order_ number identifies the entry later and
  // breaks ties between calls due at the same time.
  calls_.push_back({&owner, std::string(operation), clock_.time + std::max(0.0, seconds), order_++});
}

// Entries are only marked here; they stay in calls_, and in its count, until RunDelayedCalls or
// Forget erases them.
void Scheduler::CancelInvoke(const Component& owner, std::string_view operation) {
  for (auto& c : calls_)
    if (c.owner == &owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return !c.cancelled && c.owner == &owner && c.operation == operation;
  });
}

// Works from a snapshot of due times and order numbers, so a call added by a running operation
// waits for the next pass, even with no delay. Pairs sort by time, then by order: (1.0, 7) runs
// before (1.0, 9).
void Scheduler::RunDelayedCalls() {
  std::vector<std::pair<double, uint64_t>> due;
  for (auto& c : calls_)
    if (!c.cancelled && c.due <= clock_.time + kEpsilon) due.emplace_back(c.due, c.order);
  std::sort(due.begin(), due.end());
  for (auto [when, order] : due) {
    // Found again each time: a call run earlier in this pass may cancel or add calls.
    auto it = std::find_if(calls_.begin(), calls_.end(),
                           [order = order](const DelayedCall& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    // Marked before it runs, so IsInvoking is already false inside the operation, which can
    // schedule itself again under the same name.
    it->cancelled = true;
    Component* owner = it->owner;
    // Copied out because the operation may add calls, and growing calls_ would invalidate the
    // iterator.
    const std::string operation = it->operation;
    if (!owner->Call(operation)) log::Warning("delayed call of unknown operation " + operation);
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  if (routine.Done()) return;
  auto r = std::make_unique<RunningRoutine>();
  r->owner = &owner;
  r->name = std::string(name);
  r->stack.push_back(routine.handle());
  r->root = std::move(routine);
  // The reference points into the heap object, so it stays valid when a nested Start grows
  // routines_.
  RunningRoutine& running = *r;
  routines_.push_back(std::move(r));
  // A depth count rather than a flag: a routine can start another while it is being resumed, and
  // only the outermost level may sweep.
  ++resuming_;
  running.stack.back().resume();
  Settle(running);
  --resuming_;
  Sweep();
}

// Drives the stack after a resume until the routine waits on the clock, finishes or is cancelled.
// If a root awaits a child that ends without waiting, the stack goes from root to root and child,
// back to root, and the root resumes, all in one call.
void Scheduler::Settle(RunningRoutine& r) {
  while (!r.cancelled) {
    Routine::Handle top = r.stack.back();
    if (top.done()) {
      r.stack.pop_back();
      if (r.stack.empty()) {
        r.finished = true;
        return;
      }
      r.stack.back().resume();
      continue;
    }
    auto& promise = top.promise();
    if (promise.wait == WaitKind::Child) {
      Routine::Handle child = promise.child;
      promise.wait = WaitKind::None;
      r.stack.push_back(child);
      child.resume();
      continue;
    }
    r.wait = promise.wait;
    // Counted from the clock now: a wait of 0.5 s begun at time 2.0 is due at 2.5.
    r.due = (promise.wait == WaitKind::RealSeconds ? clock_.realTime : clock_.time) + promise.seconds;
    // Holds a physics step number for a FixedStep wait and a frame number otherwise; Due compares
    // it with the same counter.
    r.frame = promise.wait == WaitKind::FixedStep ? clock_.fixedStep : clock_.frame;
    return;
  }
}

// The strict comparisons keep a wait from ending in the frame or step it began in: zero seconds
// awaited in frame 10 ends in frame 11 at the earliest.
bool Scheduler::Due(const RunningRoutine& r, bool fixedPhase) const {
  if (r.cancelled || r.finished) return false;
  switch (r.wait) {
    case WaitKind::FixedStep:
      return fixedPhase && clock_.fixedStep > r.frame;
    case WaitKind::Frame:
      return !fixedPhase && clock_.frame > r.frame;
    case WaitKind::Seconds:
      return !fixedPhase && clock_.frame > r.frame && clock_.time + kEpsilon >= r.due;
    case WaitKind::RealSeconds:
      return !fixedPhase && clock_.frame > r.frame && clock_.realTime + kEpsilon >= r.due;
    default:
      return !fixedPhase;
  }
}

void Scheduler::Resume(bool fixedPhase) {
  ++resuming_;
  // Indexes stay usable if a routine starts another, and Sweep erases nothing while resuming_ is
  // above zero.
  const size_t count = routines_.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = *routines_[i];
    if (!Due(r, fixedPhase)) continue;
    r.stack.back().resume();
    Settle(r);
  }
  --resuming_;
  Sweep();
}

void Scheduler::ResumeRoutines() { Resume(false); }
void Scheduler::ResumeFixedStep() { Resume(true); }

bool Scheduler::AnyRoutineEveryFrame() const {
  return std::any_of(routines_.begin(), routines_.end(), [](const auto& r) {
    return !r->cancelled && !r->finished &&
           (r->wait == WaitKind::None || r->wait == WaitKind::Frame || r->wait == WaitKind::FixedStep);
  });
}

// Each timed wait is measured against its own clock. Frame and physics step waits are left out;
// AnyRoutineEveryFrame reports those.
std::optional<double> Scheduler::SecondsToNextDue() const {
  std::optional<double> soonest;
  auto consider = [&](double seconds) { soonest = std::min(soonest.value_or(seconds), seconds); };
  for (const auto& c : calls_)
    if (!c.cancelled) consider(c.due - clock_.time);
  for (const auto& r : routines_) {
    if (r->cancelled || r->finished) continue;
    if (r->wait == WaitKind::Seconds) consider(r->due - clock_.time);
    if (r->wait == WaitKind::RealSeconds) consider(r->due - clock_.realTime);
  }
  // An overdue entry gives a negative difference, reported as zero.
  if (soonest) soonest = std::max(0.0, *soonest);
  return soonest;
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& r : routines_)
    if (r->owner == &owner && (name.empty() || r->name == name)) r->cancelled = true;
  Sweep();
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& r) {
    return r->owner == &owner && r->name == name && !r->cancelled && !r->finished;
  });
}

// The calls are erased at once, so calls_ keeps no pointer to the component. Its routines may
// stay, cancelled, until the outermost resume ends.
void Scheduler::Forget(const Component& owner) {
  CancelInvoke(owner, "");
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner == &owner; });
  Stop(owner, "");
}

// Frees routines without checking resuming_, so call it only when none is being resumed.
void Scheduler::Clear() {
  calls_.clear();
  routines_.clear();
}

void Scheduler::Sweep() {
  // A routine may stop itself while it runs: its frames are freed once nothing is resuming.
  if (resuming_ > 0) return;
  std::erase_if(routines_, [](const auto& r) { return r->cancelled || r->finished; });
}

}  // namespace engine
