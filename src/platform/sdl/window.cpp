// The window loop: events to engine input and app notices, one engine frame per iteration, a
// drawing only when the picture changed; paced to the frame rate while anything moves, resting
// until an event or the next scheduled call otherwise, and while the app is paused.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "engine/png_writer.h"
#include "engine/render_list.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/pad_input.h"

namespace platform {

namespace {

constexpr double kMaxFrameSeconds = 0.1;
// A host that owns the frame timing (a browser) may give few frames on a slow device; game time
// follows real time there up to this much a frame, so that the logo and the title keep their pace.
constexpr double kMaxHostFrameSeconds = 1.0;
constexpr double kLongestWaitSeconds = 3600;  // its milliseconds fit SDL's int
// Getting the coming screen ready goes on in a frame until this long after the frame began.
constexpr double kReadyingSeconds = 0.004;
// Coming pictures still drawn ahead are looked for this often, until none arrived for a while.
constexpr double kLookAgainSeconds = 0.05;
constexpr double kAwaitSeconds = 0.5;

Uint64 Now() { return SDL_GetPerformanceCounter(); }

// A press, a key or a button waits to be taken: getting screens ready gives way to it at once.
bool PressWaiting() {
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_KEYDOWN, SDL_KEYUP) || SDL_HasEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) ||
         SDL_HasEvents(SDL_FINGERDOWN, SDL_FINGERUP) ||
         SDL_HasEvents(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP);
}

struct VideoSession {
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~VideoSession() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Game controllers, started after the first frame shows: their start takes a few milliseconds that
// the first frame need not wait for. Play goes on without them.
class ControllerSession {
 public:
  ControllerSession() = default;
  ~ControllerSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  ControllerSession(const ControllerSession&) = delete;
  ControllerSession& operator=(const ControllerSession&) = delete;

  // Those plugged in already arrive as added, like those plugged in later.
  void Start() {
    if (std::exchange(tried_, true)) return;
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }

 private:
  bool tried_ = false, started_ = false;
};

struct WindowCloser {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererCloser {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowCloser>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererCloser>;

// The hardware renderer with vsync, else the software one.
RendererHandle CreateRenderer(SDL_Window* window, bool softwareOnly) {
  if (!softwareOnly)
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
      return RendererHandle(renderer);
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// The canvas colour over the whole window, shown at once while the game is still being built.
void ShowBackground(SDL_Renderer* renderer) {
  const engine::Rgba c = engine::DrawList{}.background.ToRgba();
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

bool KeepsPicture(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool HasVsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// Holds the loop to the frame rate. When presenting already waits for the display, it adds
// nothing; otherwise it sleeps to the next deadline (deadlines follow on, so the rate averages out).
class FramePacer {
 public:
  FramePacer(int framesPerSecond, bool vsync)
      : frequency_(SDL_GetPerformanceFrequency()),
        period_(frequency_ / static_cast<Uint64>(std::max(1, framesPerSecond))),
        vsync_(vsync),
        next_(Now() + period_),
        lastEnd_(Now()) {}

  void EndFrame() {
    Uint64 now = Now();
    const bool heldByDisplay = vsync_ && now - lastEnd_ >= period_ * 3 / 4;
    if (!heldByDisplay && now < next_) {
      SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / frequency_));
      now = Now();
    }
    next_ = heldByDisplay || now >= next_ + period_ ? now + period_ : next_ + period_;
    lastEnd_ = now;
  }

 private:
  Uint64 frequency_, period_;
  bool vsync_;
  Uint64 next_, lastEnd_;
};

}  // namespace

// The loop draws a frame only when its draw list differs from the one on screen (or the window
// needs repainting), and rests while nothing moves: it waits for an event, or for the next
// scheduled call when one is due.
class WindowLoop {
 public:
  WindowLoop(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer, DrawListRenderer& drawer,
             std::function<void()> placed)
      : engine_(engine), window_(window), renderer_(renderer), drawer_(drawer), placed_(std::move(placed)) {}

  ~WindowLoop() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
  }
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Turns the loop until the window closes (false: the engine has heard NotifyQuit then) or, when
  // given, `seconds` of real time have passed (true).
  bool Run(std::optional<double> seconds = std::nullopt);
  // One turn of the loop that never waits, for a host that calls it once per display frame: the
  // waiting events, one frame, a drawing when the picture changed. False when the app is to close.
  bool Step();
  engine::Engine& engine() const { return engine_; }

 private:
  bool Paused() const { return !focused_ || minimized_; }
  bool PumpEvents(std::optional<double> rest);
  std::optional<bool> Turn(double longest);
  bool Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleController(const SDL_Event& event);
  bool Press(engine::PointerEvent::Kind kind, engine::Vec2 output);
  void Drag(engine::Vec2 output);
  std::optional<engine::Vec2> OverCanvas(int x, int y) const;
  engine::Vec2 WindowToOutput(float x, float y) const;
  engine::Vec2 FingerToOutput(const SDL_TouchFingerEvent& finger) const;
  engine::Vec2 OutputSize() const;
  bool DrawIfChanged();
  bool ReadyComingScreens(Uint64 frameStart);
  void StartControllersWhenLight(Uint64 frameStart);
  bool AwaitsPictures();
  bool NoteSceneShown();

  engine::Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  DrawListRenderer& drawer_;
  std::function<void()> placed_;  // the window was moved or resized
  bool focused_ = true, minimized_ = false;
  bool repaint_ = true;  // the window lost its picture (first frame, resize, exposure)
  // The software renderer draws into the window's own pixels, which stay from one frame to the
  // next: a frame redraws only where its list changed.
  bool keepsPicture_ = KeepsPicture(renderer_);
  std::optional<engine::DrawList> shown_;
  struct Readied {
    std::vector<const engine::GameObject*> screens;
    uint64_t letGo = 0;  // the renderer's count then
    bool operator==(const Readied&) const = default;
  };
  Readied readied_;  // the coming screens last made ready
  // Pictures of the coming screens left for the pre-drawer at the last try, since when that many,
  // and whether this turn's try looks again shortly for them.
  size_t awaited_ = 0;
  Uint64 awaitedSince_ = 0;
  bool lookAgain_ = false;
  std::string shownScene_;
  FramePacer pacer_{engine_.targetFrameRate, HasVsync(renderer_)};
  std::optional<double> rest_ = 0.0;  // how long the loop may rest before its next frame
  bool eventsTaken_ = false;          // a timed run ended between taking events and the frame
  Uint64 last_ = Now();               // when the last frame began
  Uint64 firstFrame_ = 0;
  bool pointerHeld_ = false;
  std::optional<SDL_FingerID> finger_;   // the finger that holds the pointer
  ControllerSession controllerSession_;  // outlasts the controllers it opens
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  StickSteps stick_;
};

namespace {

// How long the loop may rest after a frame, in seconds: nothing while anything moves or the loop
// has more to do, the time to
// the next scheduled call otherwise (empty: until an event), forever while paused.
std::optional<double> RestAfterFrame(const engine::Engine& engine, bool busy, bool paused) {
  if (paused) return std::nullopt;
  if (busy || engine.Moving()) return 0.0;
  return engine.SecondsToNextDue();
}

}  // namespace

bool WindowLoop::Run(std::optional<double> seconds) {
  const Uint64 end = seconds ? Now() + static_cast<Uint64>(*seconds * SDL_GetPerformanceFrequency()) : 0;
  const auto left = [&]() -> std::optional<double> {
    if (!seconds) return std::nullopt;
    const Uint64 now = Now();
    return now >= end ? 0.0 : static_cast<double>(end - now) / SDL_GetPerformanceFrequency();
  };
  engine_.SetWakeUp([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
  bool open = true;
  for (;;) {
    const std::optional<double> time = left();
    const std::optional<double> rest = time && (!rest_ || *rest_ > *time) ? time : rest_;
    // Events taken as the last call ended are in; what came since the call began is taken at once.
    if (!PumpEvents(eventsTaken_ ? std::optional<double>(0.0) : rest)) {
      open = false;
      break;
    }
    eventsTaken_ = true;
    // Time is up with the events taken: what the caller does next acts as input of the coming frame.
    if (seconds && left() == 0.0) break;
    eventsTaken_ = false;
    // After a rest the game catches up to the scheduled call it rested for.
    const std::optional<bool> busy = Turn(std::max(kMaxFrameSeconds, rest.value_or(0.0)));
    if (!busy) {
      open = false;
      break;
    }
    rest_ = RestAfterFrame(engine_, *busy, Paused());
    if (lookAgain_ && rest_ != 0.0 && !Paused())
      rest_ = std::min(rest_.value_or(kLookAgainSeconds), kLookAgainSeconds);
    if (rest_ == 0.0) pacer_.EndFrame();
  }
  engine_.SetWakeUp(nullptr);
  if (!open) engine_.NotifyQuit();
  return open;
}

bool WindowLoop::Step() {
  if (PumpEvents(0.0) && Turn(kMaxHostFrameSeconds)) return true;
  engine_.NotifyQuit();
  return false;
}

// Runs one engine frame of the time since the last one (at most `longest` seconds), draws it when
// its picture changed, and gets the coming screens ready in the rest of the frame's time. Whether
// the next frame follows at once (it drew, or more is to be got ready); empty when the game asked
// to quit.
std::optional<bool> WindowLoop::Turn(double longest) {
  const Uint64 now = Now();
  lookAgain_ = false;
  const double dt = std::min(longest, static_cast<double>(now - last_) / SDL_GetPerformanceFrequency());
  last_ = now;
  engine_.Frame(dt);
  if (engine_.QuitRequested()) return std::nullopt;
  // A scene just loaded is drawn once its components have started, in the next frame.
  if (minimized_ || engine_.SceneAwaitsFirstFrame()) return false;
  const bool drew = DrawIfChanged();
  StartControllersWhenLight(now);
  return !ReadyComingScreens(now) || drew;
}

// Controllers start (a few milliseconds) in a light frame after the one that first showed a
// picture, or a second after it at the latest: the first frame does not wait for them.
void WindowLoop::StartControllersWhenLight(Uint64 frameStart) {
  if (!firstFrame_ || firstFrame_ >= frameStart) return;
  const Uint64 now = Now(), frequency = SDL_GetPerformanceFrequency();
  if (now - frameStart < kReadyingSeconds * frequency || now - firstFrame_ > frequency)
    controllerSession_.Start();
}

// Waits up to `rest` seconds for an event (forever when empty), then takes every waiting one.
// False when the app is to close.
bool WindowLoop::PumpEvents(std::optional<double> rest) {
  SDL_Event event;
  const bool waited =
      rest == 0.0 ? false
      : rest      ? SDL_WaitEventTimeout(&event,
                                         static_cast<int>(std::ceil(std::min(*rest, kLongestWaitSeconds) * 1000)))
                  : SDL_WaitEvent(&event);
  if (waited && !Handle(event)) return false;
  while (SDL_PollEvent(&event))
    if (!Handle(event)) return false;
  return true;
}

bool WindowLoop::Handle(const SDL_Event& event) {
  using Kind = engine::PointerEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; their mouse copies are left out.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Press(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
            WindowToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
      HandleController(event);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        engine_.PointerMoved(OverCanvas(event.motion.x, event.motion.y));
      if (event.motion.which != SDL_TOUCH_MOUSEID && pointerHeld_ && !finger_)
        Drag(WindowToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERMOTION:
      if (finger_ == event.tfinger.fingerId) Drag(FingerToOutput(event.tfinger));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      if (const auto at = OverCanvas(x, y)) engine_.Pointer({Kind::Wheel, *at, event.wheel.preciseY});
      break;
    }
    case SDL_FINGERDOWN:
      if (!finger_ && Press(Kind::Down, FingerToOutput(event.tfinger))) finger_ = event.tfinger.fingerId;
      break;
    case SDL_FINGERUP:
      if (finger_ == event.tfinger.fingerId) {
        Press(Kind::Up, FingerToOutput(event.tfinger));
        finger_.reset();
      }
      break;
    default:
      break;
  }
  return true;
}

// Hidden and shown are left out: SDL hides and shows the window itself while it sets up a renderer.
void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      repaint_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      repaint_ = true;
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      repaint_ = true;
      placed_();
      return;
    case SDL_WINDOWEVENT_MOVED:
      placed_();
      return;
    default:
      return;
  }
  engine_.SetPaused(Paused());
}

void WindowLoop::HandleKey(const SDL_KeyboardEvent& event) {
  // Arrows repeat while held, so that the cursor runs; nothing else does.
  if (const auto command = KeyCommand(event.keysym); command && (!event.repeat || IsArrow(*command))) {
    engine_.Command(*command);
    return;
  }
  if (event.repeat) return;
  switch (event.keysym.scancode) {
    case SDL_SCANCODE_AC_BACK:
      engine_.PressBackKey();
      break;
    case SDL_SCANCODE_F11: {
      const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    }
    default:
      break;
  }
}

// Opens game controllers as they are plugged in (those present at start arrive as added too).
void WindowLoop::HandleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
      controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
      SDL_GameControllerClose(it->second);
      controllers_.erase(it);
    }
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
    if (const auto command = PadCommand(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
      engine_.Command(*command);
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    if (const auto command = stick_.Move(event.caxis)) engine_.Command(*command);
  }
}

// Hands a press or release to the engine in canvas coordinates. A press in the bars is ignored,
// and so is the release of a press the engine never saw. True when the engine got it.
bool WindowLoop::Press(engine::PointerEvent::Kind kind, engine::Vec2 output) {
  const Letterbox box = drawer_.CurrentLetterbox();
  if (kind == engine::PointerEvent::Kind::Down) {
    if (pointerHeld_ || !box.Contains(output)) return false;
    pointerHeld_ = true;
  } else {
    if (!pointerHeld_) return false;
    pointerHeld_ = false;
  }
  engine_.Pointer({kind, box.ToReference(output)});
  return true;
}

// Hands the moves of a held press to the engine, so that scroll views follow the drag.
// The reference pixel under window point (x, y), when the canvas shows there.
std::optional<engine::Vec2> WindowLoop::OverCanvas(int x, int y) const {
  const Letterbox box = drawer_.CurrentLetterbox();
  const engine::Vec2 output = WindowToOutput(static_cast<float>(x), static_cast<float>(y));
  if (!box.Contains(output)) return std::nullopt;
  return box.ToReference(output);
}

void WindowLoop::Drag(engine::Vec2 output) {
  engine_.Pointer({engine::PointerEvent::Kind::Move, drawer_.CurrentLetterbox().ToReference(output)});
}

engine::Vec2 WindowLoop::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Window coordinates are in screen points; on high-DPI displays the output has more pixels.
engine::Vec2 WindowLoop::WindowToOutput(float x, float y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const engine::Vec2 output = OutputSize();
  if (width <= 0 || height <= 0) return {x, y};
  return {x * output.x / width, y * output.y / height};
}

// Finger positions come normalized to the window.
engine::Vec2 WindowLoop::FingerToOutput(const SDL_TouchFingerEvent& finger) const {
  const engine::Vec2 output = OutputSize();
  return {finger.x * output.x, finger.y * output.y};
}

// Draws and presents the scene when its picture differs from the one shown; true when it did.
bool WindowLoop::DrawIfChanged() {
  engine::DrawList list = engine_.HasScene() ? engine::BuildDrawList(engine_.scene()) : engine::DrawList{};
  if (!repaint_ && shown_ == list) return false;
  std::optional<SDL_Rect> region;
  if (!repaint_ && keepsPicture_ && shown_ && shown_->background == list.background)
    region = drawer_.ChangedRegion(*shown_, list);
  drawer_.Draw(list, engine_.language(), region ? &*region : nullptr);
  SDL_RenderPresent(renderer_);
  shown_ = std::move(list);
  repaint_ = drawer_.LeftOutPictures();  // drawn again in full until every picture shows
  // A scene's clock runs from when it shows, not while its first picture was being painted.
  if (NoteSceneShown()) last_ = Now();
  return true;
}

// Makes the textures and texts of the screens likely shown next until the frame's time for it is
// up or the player presses something; true when they are all made (or there are none).
bool WindowLoop::ReadyComingScreens(Uint64 frameStart) {
  if (!engine_.HasScene()) return true;
  // A scene built ahead shows next (the title after the logo), else the screens said to come.
  const engine::Scene* next = engine_.SceneBuiltAhead();
  // Once made, it all stays until the renderer lets something go or other screens are coming.
  Readied now{next ? std::vector<const engine::GameObject*>{&next->root()} : engine_.scene().ComingScreens(),
              drawer_.LetGo()};
  if (now.screens.empty() || now == readied_) return true;
  // A frame that took its time already leaves it to the next one.
  const auto until = frameStart + static_cast<Uint64>(kReadyingSeconds * SDL_GetPerformanceFrequency());
  const auto timeUp = [until] { return Now() >= until || PressWaiting(); };
  if (timeUp()) return false;
  const engine::DrawList coming =
      next ? engine::BuildDrawListOnceRun(*next) : engine::BuildComingDrawList(engine_.scene());
  if (!drawer_.Prepare(coming, engine_.language(), timeUp)) return false;
  lookAgain_ = AwaitsPictures();
  if (lookAgain_) return true;
  now.letGo = drawer_.LetGo();
  readied_ = std::move(now);
  return true;
}

// Whether the try just made left pictures that the pre-drawer is still drawing, and some arrived
// lately: the loop looks again shortly rather than taking the coming screens as ready.
bool WindowLoop::AwaitsPictures() {
  const size_t awaited = drawer_.AwaitedPictures();
  const Uint64 now = Now();
  if (awaited != awaited_) awaitedSince_ = now;
  awaited_ = awaited;
  if (awaited > 0 && now - awaitedSince_ < kAwaitSeconds * SDL_GetPerformanceFrequency()) return true;
  awaited_ = 0;
  return false;
}

// Logs when a newly loaded scene is first drawn, for start-up timing; true when one was.
bool WindowLoop::NoteSceneShown() {
  const Uint64 now = Now();
  if (!firstFrame_) firstFrame_ = now;
  const std::string scene = engine_.HasScene() ? engine_.scene().name() : std::string();
  if (scene == shownScene_) return false;
  shownScene_ = scene;
  const auto ms = static_cast<long long>((now - firstFrame_) * 1000 / SDL_GetPerformanceFrequency());
  engine::log::Info("scene " + scene + " shown " + std::to_string(ms) + " ms after the first drawn frame");
  return true;
}

namespace {

// Gives the window the icon in the PNG file at `path`; a missing icon leaves the default one.
void SetIcon(SDL_Window* window, const std::filesystem::path& path) {
  if (path.empty()) return;
  const std::optional<engine::Image> icon = engine::ReadPng(path);
  if (!icon) return engine::log::Info("no window icon at " + path.string());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon->Bytes()), icon->Width(), icon->Height(),
                                         32, icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// A remembered position, unless no display shows the window's top-left corner any more.
int Position(std::optional<int> coordinate, int other, bool horizontal) {
  if (!coordinate) return SDL_WINDOWPOS_CENTERED;
  const SDL_Point corner = horizontal ? SDL_Point{*coordinate, other} : SDL_Point{other, *coordinate};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) return *coordinate;
  }
  return SDL_WINDOWPOS_CENTERED;
}

}  // namespace

struct Window::Parts {
  VideoSession video;
  WindowHandle window;
  RendererHandle renderer;
  std::optional<DrawListRenderer> drawer;
  WindowPlacement windowed;          // the last size and position outside fullscreen
  std::unique_ptr<WindowLoop> loop;  // made on the first call that turns it
};

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // The software renderer presents straight to the window, not through a hidden GL context that
  // would take long to make and keep cores busy on displays without a GPU.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  auto parts = std::make_unique<Parts>();
  if (!parts->video.started) {
    engine::log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  const WindowPlacement& place = options.placement;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const int x = Position(place.x, place.y.value_or(0), true),
            y = Position(place.y, place.x.value_or(0), false);
  parts->window.reset(SDL_CreateWindow(options.title.c_str(), x, y, place.width, place.height, flags));
  if (!parts->window) {
    engine::log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  parts->windowed = {place.width, place.height, x, y, false};
  SetIcon(parts->window.get(), options.icon);
  SDL_SetWindowMinimumSize(parts->window.get(), 180, 320);
  parts->renderer = CreateRenderer(parts->window.get(), options.softwareRenderer);
  if (!parts->renderer) {
    engine::log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  ShowBackground(parts->renderer.get());
  try {
    parts->drawer.emplace(parts->renderer.get(), PixelKeeping::kReleaseAfterUpload, TextureDetail::kShownSize,
                          LargePictureInProgress::kShowLater,
                          options.textHelper ? TextMaking::kWithAHelper : TextMaking::kOnThisThread);
  } catch (const std::runtime_error& error) {
    engine::log::Error(error.what());
    return nullptr;
  }
  if (!options.language.empty()) parts->drawer->OpenFacesAhead(options.language);
  return std::unique_ptr<Window>(new Window(std::move(parts)));
}

void Window::Run(engine::Engine& engine) { LoopOf(engine).Run(); }

bool Window::RunFor(engine::Engine& engine, double seconds) { return LoopOf(engine).Run(seconds); }

bool Window::Step(engine::Engine& engine) { return LoopOf(engine).Step(); }

// The loop of this engine, kept from one call to the next; a new one for another engine (a restart).
WindowLoop& Window::LoopOf(engine::Engine& engine) {
  if (!parts_->loop || &parts_->loop->engine() != &engine)
    parts_->loop = std::make_unique<WindowLoop>(engine, parts_->window.get(), parts_->renderer.get(),
                                                *parts_->drawer, [this] { NoteWindowedPlacement(); });
  return *parts_->loop;
}

void Window::NoteWindowedPlacement() {
  SDL_Window* window = parts_->window.get();
  if (SDL_GetWindowFlags(window) &
      (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
    return;
  WindowPlacement& place = parts_->windowed;
  int x = 0, y = 0;
  SDL_GetWindowSize(window, &place.width, &place.height);
  SDL_GetWindowPosition(window, &x, &y);
  place.x = x;
  place.y = y;
}

WindowPlacement Window::Placement() const {
  WindowPlacement place = parts_->windowed;
  place.fullscreen = (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return place;
}

float Window::CanvasScale() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
  return Letterbox::Fit(width, height).scale;
}

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
  auto window = Window::Open(options);
  if (!window) return 1;
  window->Run(engine);
  return 0;
}

}  // namespace platform
