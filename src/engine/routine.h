// Timed routines as C++20 coroutines: a routine suspends on a wait (game seconds, real seconds,
// one frame, one physics step, or another routine) and the scheduler resumes it.
#pragma once

#include <coroutine>
#include <cstdlib>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, Frame, FixedStep, Child };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;
    Handle child;  // the routine this one awaits, when wait is Child

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::abort(); }
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Handle handle() const { return handle_; }
  bool Done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }

  // `co_await OtherRoutine()` runs the other routine to its end before going on.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = handle_;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitable waits: `co_await WaitForSeconds(0.5);`
struct Wait {
  WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

inline Wait WaitForSeconds(double s) { return {WaitKind::Seconds, s}; }
inline Wait WaitForSecondsRealtime(double s) { return {WaitKind::RealSeconds, s}; }
inline Wait NextFrame() { return {WaitKind::Frame}; }
inline Wait WaitForFixedUpdate() { return {WaitKind::FixedStep}; }

}  // namespace engine
