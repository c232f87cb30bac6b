// The engine: owns the running scene and the services every component reaches, and runs one
// frame per call in a fixed, explicit order. Driven from outside (a window loop, a script, a test).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input_command.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_build.h"
#include "engine/scheduler.h"
#include "engine/sources.h"
#include "engine/tween.h"

namespace engine {

// A part the game keeps beside the engine for the engine's lifetime (its platform services, say):
// owned by the engine, outliving scene loads, found by its type.
class EngineExtension {
 public:
  virtual ~EngineExtension() = default;
};

struct EngineServices {
  Preferences* preferences = nullptr;
  LocalClock* clock = nullptr;
  AudioOutput* audio = nullptr;
  UrlOpener* urls = nullptr;
  std::string language = "en";  // the system language, as an ISO 639-1 code
  std::filesystem::path dataDirectory;
  std::vector<std::filesystem::path> resourceFolders;
  uint64_t seed = 0;
};

// A tap, drag or wheel turn on the reference canvas (720 x 1280, origin top-left, y down).
struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel } kind;
  Vec2 position;
  float wheel = 0;  // Wheel: notches, positive away from the player (scrolls up)
};

class ScrollView;
class Button;
struct DrawList;

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using SceneBuilderInParts = std::function<SceneBuild(Scene&)>;

  explicit Engine(EngineServices services);
  ~Engine();

  // Scenes by name; loading replaces every object. Inside a frame it happens at the frame's end.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void RegisterSceneInParts(const std::string& name, SceneBuilderInParts builder);
  void LoadScene(const std::string& name);
  // Builds the scene ahead, one part at the end of each frame that is not paused, without running
  // it: loading it later finishes what is left and runs it. Preparing another scene drops this one.
  void PrepareScene(const std::string& name);
  // The scene was loaded after the last frame: its components start in the next one, so a picture
  // of it now would show it as built, not as it starts.
  bool SceneAwaitsFirstFrame() const { return sceneAwaitsFirstFrame_; }
  // The scene built ahead, once every part of it is built; null before and without one.
  const Scene* SceneBuiltAhead() const {
    return prepared_ && prepared_->build.Done() ? prepared_->scene.get() : nullptr;
  }
  Scene& scene() { return *scene_; }
  bool HasScene() const { return scene_ != nullptr; }

  // One frame of `dt` real seconds (game time moves by dt unless paused).
  void Frame(double dt);

  // App notices.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void NotifyQuit();
  void RequestQuit() { quitRequested_ = true; }  // the game asks to close
  bool QuitRequested() const { return quitRequested_; }

  // Input, delivered in the next frame's input phase.
  void PressBackKey() { backPending_ = true; }
  bool BackKeyDown() const { return backDown_; }
  void Pointer(PointerEvent event) { pointerQueue_.push_back(event); }
  // A key or gamepad command; Back is the back key, the others go to the command listener.
  void Command(InputCommand command);
  // The mouse moved (held or not), to `at` in reference pixels when over the canvas.
  void PointerMoved(std::optional<Vec2> at = std::nullopt) {
    pointerMoved_ = true;
    pointerAt_ = at;
  }
  // Where the mouse rests over the canvas, if it does (a touch leaves it empty).
  std::optional<Vec2> PointerAt() const { return pointerAt_; }
  void SetCommandListener(CommandListener* listener) { commandListener_ = listener; }
  CommandListener* commandListener() const { return commandListener_; }
  // The top-most screen item under `screen` that takes taps: the button on it or above it, or null
  // when that item has none; empty when no screen item takes the tap.
  static std::optional<Button*> ScreenHitAt(const DrawList& list, Vec2 screen);
  // Screen <-> world through the scene's camera.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Work from other threads runs on the main thread at the start of the next frame; `wakeUp`, when
  // set, is called on a posting thread other than the engine's, so that a resting loop wakes.
  void Post(std::function<void()> task);
  void SetWakeUp(std::function<void()> wakeUp);

  // What a frame loop needs in order to rest. Moving: the next frame must follow at once (a tween
  // runs, a routine waits for frames, work, input or a scene load is waiting, a component has yet
  // to start). Otherwise nothing changes before the next scheduled delayed call, timed wait or
  // destruction, which is due in SecondsToNextDue() game seconds (empty: nothing is scheduled).
  bool Moving() const;
  std::optional<double> SecondsToNextDue() const;

  const FrameClock& clock() const { return clock_; }
  double deltaTime() const { return deltaTime_; }
  int targetFrameRate = 60;

  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Physics& physics() { return physics_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  Preferences& preferences() { return *services_.preferences; }
  LocalClock& localClock() { return *services_.clock; }
  AudioOutput& audio() { return *services_.audio; }
  UrlOpener& urls() { return *services_.urls; }
  const std::string& language() const { return services_.language; }
  const std::filesystem::path& dataDirectory() const { return services_.dataDirectory; }

  // Extensions, kept until the engine goes (after its scene); the first of type T, or null.
  void AddExtension(std::unique_ptr<EngineExtension> extension) {
    extensions_.push_back(std::move(extension));
  }
  template <class T>
  T* FindExtension() const {
    for (const auto& extension : extensions_)
      if (auto* found = dynamic_cast<T*>(extension.get())) return found;
    return nullptr;
  }

 private:
  void SwitchScene();
  std::unique_ptr<Scene> BuiltScene(const std::string& name);
  void BuildPreparedPart();
  void RunPostedTasks();
  void RunFixedSteps(double dt);
  void RunStarts();
  void DeliverInput();
  void DeliverPointer(const PointerEvent& event);
  bool DeliverScroll(const PointerEvent& event);
  ScrollView* ScrollViewAt(Vec2 screen) const;
  void RunUpdates();
  void RunLateUpdates();

  EngineServices services_;
  std::vector<std::unique_ptr<EngineExtension>> extensions_;  // before the scene: it goes first
  FrameClock clock_;
  double deltaTime_ = 0;
  double fixedAccumulator_ = 0;
  Random random_;
  Scheduler scheduler_{clock_};
  Tweens tweens_{random_};
  Physics physics_;
  Resources resources_;
  struct PreparedScene {
    std::unique_ptr<Scene> scene;
    SceneBuild build;  // refers to the scene: declared after it, so it goes first
  };
  std::map<std::string, SceneBuilderInParts> builders_;
  std::unique_ptr<Scene> scene_;
  std::optional<PreparedScene> prepared_;
  std::optional<std::string> pendingScene_;
  bool sceneAwaitsFirstFrame_ = false;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool backPending_ = false, backDown_ = false;
  std::vector<PointerEvent> pointerQueue_;
  std::vector<InputCommand> commandQueue_;
  bool pointerMoved_ = false;
  std::optional<Vec2> pointerAt_;
  CommandListener* commandListener_ = nullptr;
  ObjectRef heldButton_;
  ObjectRef dragView_;  // the scroll view a press started on
  Vec2 dragStart_, dragLast_;
  bool dragged_ = false;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> wakeUp_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace engine
