// A scene builder in parts, as a C++20 coroutine: `co_await engine::NextPart();` ends a part.
// Loading a scene runs every part at once; preparing it ahead runs one part a frame, so that a
// large scene can be built while another one shows without a long frame. A builder can
// `co_await` another builder: that one's parts become its own, and it goes on in the part after.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class SceneBuild {
 public:
  struct promise_type {
    std::exception_ptr error;
    SceneBuild* inner = nullptr;  // the builder awaited, while it has parts left

    SceneBuild get_return_object() { return SceneBuild(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  SceneBuild() = default;
  explicit SceneBuild(Handle handle) : handle_(handle) {}
  SceneBuild(SceneBuild&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  SceneBuild& operator=(SceneBuild&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~SceneBuild() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Builds the next part; an exception thrown by the builder comes out here.
  void Advance() {
    if (Done()) return;
    if (SceneBuild* inner = handle_.promise().inner) {
      inner->Advance();
      if (inner->Done()) handle_.promise().inner = nullptr;
      return;
    }
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  }
  void Finish() {
    while (!Done()) Advance();
  }

  // Awaiting a builder builds its first part within the awaiting one's part; its other parts follow
  // one an Advance, held in the awaiting coroutine's frame meanwhile.
  struct Awaiter {
    SceneBuild& build;
    bool await_ready() {
      build.Advance();
      return build.Done();
    }
    void await_suspend(Handle outer) { outer.promise().inner = &build; }
    void await_resume() {}
  };
  Awaiter operator co_await() && { return Awaiter{*this}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Ends a part of a scene build: the next part follows at once, or in the next frame while the
// scene is prepared ahead.
inline std::suspend_always NextPart() { return {}; }

}  // namespace engine
