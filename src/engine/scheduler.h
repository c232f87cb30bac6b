// The main-thread scheduler: delayed calls and timed routines, each owned by a component and
// addressed by name, resumed against the frame clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

struct FrameClock {
  double time = 0;         // game seconds since start
  double realTime = 0;     // real seconds since start
  uint64_t frame = 0;      // frames run
  uint64_t fixedStep = 0;  // physics steps run
};

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
  ~Scheduler();

  void Invoke(Component& owner, std::string_view operation, double seconds);
  void CancelInvoke(const Component& owner, std::string_view operation);  // empty name: all
  bool IsInvoking(const Component& owner, std::string_view operation) const;

  // Runs the routine up to its first wait now, then resumes it as its waits end.
  void Start(Component& owner, std::string_view name, Routine routine);
  void Stop(const Component& owner, std::string_view name);  // empty name: all of the owner
  bool IsRunning(const Component& owner, std::string_view name) const;
  // Ends everything the component owns: its routines and its delayed calls.
  void Forget(const Component& owner);
  void Clear();  // when the scene goes

  // Frame phases, called by the engine in its frame order.
  void RunDelayedCalls();
  void ResumeRoutines();   // waits on seconds, real seconds and frames
  void ResumeFixedStep();  // waits on a physics step

  // Whether a routine waits for the next frame or physics step: it runs every frame.
  bool AnyRoutineEveryFrame() const;
  // Game seconds until the earliest delayed call or timed wait ends; empty when none is pending.
  std::optional<double> SecondsToNextDue() const;

  size_t RoutineCount() const { return routines_.size(); }
  size_t DelayedCallCount() const { return calls_.size(); }

 private:
  struct DelayedCall {
    Component* owner;
    std::string operation;
    double due;
    uint64_t order;
    bool cancelled = false;
  };
  struct RunningRoutine {
    Component* owner;
    std::string name;
    Routine root;
    std::vector<Routine::Handle> stack;  // root first, the innermost awaited routine last
    WaitKind wait = WaitKind::None;
    double due = 0;
    uint64_t frame = 0;
    bool cancelled = false;
    bool finished = false;
  };

  void Settle(RunningRoutine& r);
  bool Due(const RunningRoutine& r, bool fixedPhase) const;
  void Resume(bool fixedPhase);
  void Sweep();

  const FrameClock& clock_;
  std::vector<DelayedCall> calls_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  uint64_t order_ = 0;
  int resuming_ = 0;
};

}  // namespace engine
