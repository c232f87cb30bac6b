// The frame loop and the engine's services.
#include "engine/engine.h"

#include <algorithm>
#include <thread>

#include "engine/log.h"
#include "engine/render_list.h"
#include "engine/widgets.h"

namespace engine {

// random_ and resources_ read services_, not the moved-from parameter, so services_ must stay
// declared before them in the class.
Engine::Engine(EngineServices services)
    : services_(std::move(services)), random_(services_.seed), resources_(services_.resourceFolders) {}

Engine::~Engine() {
  // Routines, tweens and the command listener refer to the scene's components: end them before the
  // scene goes.
  prepared_.reset();
  commandListener_ = nullptr;
  scheduler_.Clear();
  tweens_.Clear();
  scene_.reset();
}

namespace {

// A builder of one part. Its arguments live in the coroutine's frame.
SceneBuild BuildInOnePart(Engine::SceneBuilder build, Scene& scene) {
  build(scene);
  co_return;
}

}  // namespace

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  RegisterSceneInParts(
      name, [builder = std::move(builder)](Scene& scene) { return BuildInOnePart(builder, scene); });
}

void Engine::RegisterSceneInParts(const std::string& name, SceneBuilderInParts builder) {
  // Registering a name again replaces its earlier builder.
  builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
  // During a frame the switch waits for the frame's end, because the caller may be a component of
  // the scene to be destroyed. A later request in the same frame replaces this one.
  pendingScene_ = name;
  if (!inFrame_) SwitchScene();
}

void Engine::PrepareScene(const std::string& name) {
  // Dropped before the lookup, so after an unknown name prepared_ is empty, which BuiltScene
  // relies on to notice the failure.
  prepared_.reset();
  auto it = builders_.find(name);
  if (it == builders_.end()) return log::Error("no scene named " + name);
  auto scene = std::make_unique<Scene>(*this, name);
  SceneBuild build = it->second(*scene);
  // The build refers to the scene by address; the scene sits on the heap, so moving the pair
  // leaves that address valid.
  prepared_ = PreparedScene{std::move(scene), std::move(build)};
}

// The scene named, built: the one prepared ahead (its last parts built now), else built at once.
std::unique_ptr<Scene> Engine::BuiltScene(const std::string& name) {
  // A scene prepared under another name is thrown away here, and the wanted one is built in full.
  if (!prepared_ || prepared_->scene->name() != name) PrepareScene(name);
  if (!prepared_) return nullptr;
  // Taken out of prepared_ before the last parts run, so a builder that calls PrepareScene does
  // not destroy the scene being finished.
  PreparedScene prepared = std::move(*prepared_);
  prepared_.reset();
  prepared.build.Finish();
  return std::move(prepared.scene);
}

void Engine::SwitchScene() {
  const std::string name = *pendingScene_;
  pendingScene_.reset();
  // Checked before anything is torn down: a wrong name leaves the current scene running, and
  // BuiltScene below is sure to find a builder.
  if (!builders_.count(name)) return log::Error("no scene named " + name);
  if (scene_) {
    // Components are told while the scene is still whole. Scheduler and tweens are cleared after
    // that, to catch whatever OnHidden started, and before the scene goes, since they refer to its
    // components.
    for (Component* c : scene_->LiveComponents()) c->OnHidden();
    scheduler_.Clear();
    tweens_.Clear();
    scene_.reset();
  }
  physics_ = Physics();
  scene_ = BuiltScene(name);
  scene_->Run();
  sceneAwaitsFirstFrame_ = true;
}

void Engine::BuildPreparedPart() {
  // One part per unpaused frame, which spreads the cost of a prepared scene; BuiltScene finishes
  // whatever is left.
  if (prepared_ && !prepared_->build.Done()) prepared_->build.Advance();
}

void Engine::Frame(double dt) {
  if (!scene_) return;
  inFrame_ = true;
  // Frame order: clock, posted work, physics steps, starts, input, updates, delayed calls,
  // routines, tweens, late updates, destruction, scene change.
  clock_.realTime += dt;
  // Real time runs on during a pause, while game time, the frame count and deltaTime_ stand still.
  deltaTime_ = paused_ ? 0 : dt;
  if (!paused_) {
    clock_.time += dt;
    ++clock_.frame;
    RunPostedTasks();
    RunFixedSteps(dt);
    RunStarts();
    DeliverInput();
    RunUpdates();
    scheduler_.RunDelayedCalls();
    scheduler_.ResumeRoutines();
    tweens_.Update(dt);
    RunLateUpdates();
    scene_->FlushDestroyed(clock_.time);
    sceneAwaitsFirstFrame_ = false;
    BuildPreparedPart();
  } else {
    // Posted work is still carried out while paused; input stays queued until the game resumes.
    RunPostedTasks();
  }
  inFrame_ = false;
  // Safe to destroy the old scene only here, once none of its callbacks is on the stack.
  if (pendingScene_) SwitchScene();
}

void Engine::RunPostedTasks() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(postedMutex_);
    // The tasks are swapped out and run without the lock, so a task may call Post itself; what it
    // posts runs in the next frame.
    tasks.swap(posted_);
  }
  for (auto& task : tasks) task();
}

void Engine::Post(std::function<void()> task) {
  std::function<void()> wakeUp;
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
    // Copied under the lock and called after it is released, so the callback may use Post or
    // SetWakeUp without deadlock.
    wakeUp = wakeUp_;
  }
  // Work posted by the main thread itself is seen when its frame ends; waking for it would spin.
  if (wakeUp && std::this_thread::get_id() != mainThread_) wakeUp();
}

void Engine::SetWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(postedMutex_);
  wakeUp_ = std::move(wakeUp);
}

// Tells whether another frame has something to do right away. Only posted_ is guarded by the lock;
// the rest is plain state of the frame loop, so ask from its thread.
bool Engine::Moving() const {
  if (!scene_) return false;
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return true;
  }
  return pendingScene_ || (prepared_ && !prepared_->build.Done()) || backPending_ || !pointerQueue_.empty() ||
         !commandQueue_.empty() || pointerMoved_ || scene_->startsPending_ || tweens_.Count() > 0 ||
         scheduler_.AnyRoutineEveryFrame();
}

// The earlier of the scheduler's next due time and the next delayed destruction; nullopt when
// neither has one.
std::optional<double> Engine::SecondsToNextDue() const {
  std::optional<double> due = scheduler_.SecondsToNextDue();
  if (!scene_) return due;
  if (auto destroy = scene_->SecondsToNextDestroy(clock_.time))
    due = std::min(due.value_or(*destroy), *destroy);
  return due;
}

// Time short of a full step is carried over, so a frame may run no step or several. With frames of
// 2.5 steps the first runs two and the second three.
void Engine::RunFixedSteps(double dt) {
  fixedAccumulator_ += dt;
  // The tolerance lets a sum that rounding left just under a step still count as one.
  while (fixedAccumulator_ + 1e-9 >= Physics::kStep) {
    fixedAccumulator_ -= Physics::kStep;
    ++clock_.fixedStep;
    physics_.Step();
    scheduler_.ResumeFixedStep();
  }
}

void Engine::RunStarts() {
  // Cleared before the loop, so that a request raised by one of the Start calls survives until the
  // next frame.
  scene_->startsPending_ = false;
  for (Component* c : scene_->LiveComponents()) {
    // Liveness is asked again for each component, because an earlier Start in this loop may have
    // hidden its object.
    if (c->started_ || !c->gameObject().IsLive()) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates() {
  // A component that became live after RunStarts is skipped until the next frame, which keeps
  // Start ahead of its first Update.
  for (Component* c : scene_->LiveComponents())
    if (c->started_ && c->gameObject().IsLive()) c->Update();
}

void Engine::RunLateUpdates() {
  for (Component* c : scene_->LiveComponents())
    if (c->started_ && c->gameObject().IsLive()) c->LateUpdate();
}

void Engine::Command(InputCommand command) {
  // Back takes both ways: as a key press to be polled and as a queued command for the listener.
  if (command == InputCommand::Back) PressBackKey();
  commandQueue_.push_back(command);
}

void Engine::DeliverInput() {
  // True for one delivery only; the next one resets it unless Back was pressed again.
  backDown_ = std::exchange(backPending_, false);
  // The queue is emptied before delivery, so events added by a handler wait for the next frame.
  auto events = std::move(pointerQueue_);
  pointerQueue_.clear();
  // Told at most once per delivery, before the events themselves. The exchange stands first so
  // that the flag is cleared even when there are events or no listener.
  if ((std::exchange(pointerMoved_, false) || !events.empty()) && commandListener_)
    commandListener_->OnPointerMoved();
  for (const auto& e : events) DeliverPointer(e);
  auto commands = std::move(commandQueue_);
  commandQueue_.clear();
  if (commandListener_)
    for (InputCommand c : commands) commandListener_->OnCommand(c);
}

ScrollView* Engine::ScrollViewAt(Vec2 screen) const {
  ScrollView* found = nullptr;
  scene_->ForEachLive([&](Component& c) {
    // No early exit: where views overlap, the last one visited wins.
    auto* view = dynamic_cast<ScrollView*>(&c);
    if (view && CoversOnScreen(view->gameObject(), view->viewport, screen)) found = view;
  });
  return found;
}

// Drags and wheel turns move a scroll view; a drag beyond a few pixels is no longer a click.
bool Engine::DeliverScroll(const PointerEvent& event) {
  constexpr float kDragSlop = 12, kWheelStep = 90;
  // True means the event is used up here and DeliverPointer must not look for buttons or
  // colliders.
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      dragView_ = nullptr;
      if (ScrollView* view = ScrollViewAt(event.position)) dragView_ = ObjectRef(&view->gameObject());
      dragStart_ = dragLast_ = event.position;
      dragged_ = false;
      return false;
    case PointerEvent::Kind::Move:
      if (auto* o = dragView_.get()) {
        // Screen y grows downward, so dragging up from 500 to 480 scrolls by +20.
        o->GetComponent<ScrollView>()->ScrollBy(dragLast_.y - event.position.y);
        dragLast_ = event.position;
        // Measured from the press, not from the last move, so slow drags count too. The view
        // itself scrolls from the first pixel.
        if (!dragged_ && (event.position - dragStart_).Length() > kDragSlop) {
          dragged_ = true;
          // The button has to be let go now: the Up that ends a drag is used up below and never
          // reaches the release code in DeliverPointer.
          if (auto* held = heldButton_.get()) held->GetComponent<Button>()->held = false;
          heldButton_ = nullptr;
        }
      }
      return true;
    case PointerEvent::Kind::Wheel:
      if (ScrollView* view = ScrollViewAt(event.position)) view->ScrollBy(-event.wheel * kWheelStep);
      return true;
    case PointerEvent::Kind::Up:
      dragView_ = nullptr;
      // Only the release of a real drag is used up; after a plain press it goes on and may click.
      return std::exchange(dragged_, false);
  }
  return false;
}

std::optional<Button*> Engine::ScreenHitAt(const DrawList& list, Vec2 screen) {
  // Walks the list backwards, since what is drawn last lies on top. The result has three cases:
  // nullopt when no item takes the pointer, null when one takes it without a button, else the
  // button found on it or its nearest ancestor.
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    if (!it->screen || !it->Contains(screen)) continue;
    Button* button = nullptr;
    for (auto* o = const_cast<GameObject*>(it->object); o && !button; o = o->parent())
      button = o->GetComponent<Button>();
    // An item that is neither a hit target nor part of a button lets the pointer through to those
    // beneath.
    if (it->hitTarget || button) return button;
  }
  return std::nullopt;
}

void Engine::DeliverPointer(const PointerEvent& event) {
  if (DeliverScroll(event)) return;
  // The top-most screen item under the pointer takes it; a button on it or above it is pressed.
  if (const std::optional<Button*> hit = ScreenHitAt(BuildDrawList(*scene_), event.position)) {
    Button* button = *hit;
    if (event.kind == PointerEvent::Kind::Down) {
      // A button that is not interactable still takes the press, so nothing behind it reacts.
      if (button && button->interactable) {
        button->held = true;
        heldButton_ = ObjectRef(&button->gameObject());
      }
    } else if (heldButton_) {
      Button* held = heldButton_->GetComponent<Button>();
      held->held = false;
      heldButton_ = nullptr;
      // Clicks only when released over the button that was pressed. It comes last, with the held
      // state already cleared, because Click may run arbitrary game code.
      if (held == button && button->interactable) button->Click();
    }
    return;
  }
  // Released away from every screen item: the held button is let go without a click, and the world
  // sees presses only.
  if (event.kind == PointerEvent::Kind::Up) {
    if (auto* o = heldButton_.get()) o->GetComponent<Button>()->held = false;
    heldButton_ = nullptr;
    return;
  }
  // Nothing on the screen layers: the top-most collider in the world under it.
  const Vec2 world = ScreenToWorld(event.position);
  Collider2D* hit = nullptr;
  scene_->ForEachLive([&](Component& c) {
    if (auto* collider = dynamic_cast<Collider2D*>(&c); collider && collider->Contains(world)) hit = collider;
  });
  if (hit)
    for (auto& c : hit->gameObject().components()) c->OnMouseDown();
}

Vec2 Engine::ScreenToWorld(Vec2 screen) const {
  const Camera* camera = scene_ ? scene_->FindObjectOfType<Camera>() : nullptr;
  // Without a camera the view is taken as centred on the origin with a half height of 10.
  const float ppu = PixelsPerUnit(camera ? camera->halfHeight : 10.0f);
  const Vec3 c = camera ? camera->gameObject().position() : Vec3{};
  // The camera looks at screen point (360, 640), and y flips because the screen counts downward.
  // At 64 pixels per unit with the camera at the origin, (424, 576) becomes (1, 1).
  return {c.x + (screen.x - 360) / ppu, c.y - (screen.y - 640) / ppu};
}

Vec2 Engine::WorldToScreen(Vec2 world) const {
  const Camera* camera = scene_ ? scene_->FindObjectOfType<Camera>() : nullptr;
  const float ppu = PixelsPerUnit(camera ? camera->halfHeight : 10.0f);
  const Vec3 c = camera ? camera->gameObject().position() : Vec3{};
  // The exact inverse of ScreenToWorld; change the centre or the camera defaults in both together.
  return {360 + (world.x - c.x) * ppu, 640 - (world.y - c.y) * ppu};
}

void Engine::SetPaused(bool paused) {
  // Repeating the current state notifies nobody, and without a scene the request is dropped rather
  // than remembered.
  if (paused_ == paused || !scene_) return;
  paused_ = paused;
  for (Component* c : scene_->LiveComponents()) c->OnApplicationPause(paused);
}

void Engine::NotifyQuit() {
  if (!scene_) return;
  for (Component* c : scene_->LiveComponents()) c->OnApplicationQuit();
}

}  // namespace engine
