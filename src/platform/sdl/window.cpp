// The window loop: events to engine input and app notices, one engine frame and one drawing per
// iteration, paced to the frame rate; idle while the app is paused.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "engine/render_list.h"
#include "platform/sdl/draw_list_renderer.h"

namespace platform {

namespace {

constexpr double kMaxFrameSeconds = 0.1;
constexpr int kPausedWaitMilliseconds = 100;

Uint64 Now() { return SDL_GetPerformanceCounter(); }

struct VideoSession {
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~VideoSession() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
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

class WindowLoop {
 public:
  WindowLoop(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
      : engine_(engine),
        window_(window),
        renderer_(renderer),
        drawer_(renderer, PixelKeeping::kReleaseAfterUpload) {}

  void Run(bool vsync);

 private:
  bool Paused() const { return !focused_ || minimized_; }
  bool PumpEvents(bool& redraw);
  bool Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  bool Press(engine::PointerEvent::Kind kind, engine::Vec2 output);
  void Drag(engine::Vec2 output);
  engine::Vec2 WindowToOutput(float x, float y) const;
  engine::Vec2 FingerToOutput(const SDL_TouchFingerEvent& finger) const;
  engine::Vec2 OutputSize() const;
  void DrawFrame();

  engine::Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  DrawListRenderer drawer_;
  bool focused_ = true, minimized_ = false;
  bool pointerHeld_ = false;
  std::optional<SDL_FingerID> finger_;  // the finger that holds the pointer
};

void WindowLoop::Run(bool vsync) {
  FramePacer pacer(engine_.targetFrameRate, vsync);
  Uint64 last = Now();
  bool redraw = true;
  while (PumpEvents(redraw)) {
    const Uint64 now = Now();
    const double dt =
        std::min(kMaxFrameSeconds, static_cast<double>(now - last) / SDL_GetPerformanceFrequency());
    last = now;
    engine_.Frame(dt);
    if (engine_.QuitRequested()) break;
    if (redraw && !minimized_) DrawFrame();
    if (!Paused()) pacer.EndFrame();
  }
  engine_.NotifyQuit();
}

// Takes every waiting event; while paused, first waits a while for one. False when the app is to
// close. `redraw` tells whether the picture may have changed.
bool WindowLoop::PumpEvents(bool& redraw) {
  SDL_Event event;
  redraw = !Paused();
  if (Paused() && SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds)) {
    redraw = true;
    if (!Handle(event)) return false;
  }
  while (SDL_PollEvent(&event)) {
    redraw = true;
    if (!Handle(event)) return false;
  }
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
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && pointerHeld_ && !finger_)
        Drag(WindowToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERMOTION:
      if (finger_ == event.tfinger.fingerId) Drag(FingerToOutput(event.tfinger));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const Letterbox box = drawer_.CurrentLetterbox();
      const engine::Vec2 output = WindowToOutput(static_cast<float>(x), static_cast<float>(y));
      if (box.Contains(output)) engine_.Pointer({Kind::Wheel, box.ToReference(output), event.wheel.preciseY});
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
      break;
    default:
      return;
  }
  engine_.SetPaused(Paused());
}

void WindowLoop::HandleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  switch (event.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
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

void WindowLoop::DrawFrame() {
  const engine::DrawList list =
      engine_.HasScene() ? engine::BuildDrawList(engine_.scene()) : engine::DrawList{};
  drawer_.Draw(list, engine_.language());
  SDL_RenderPresent(renderer_);
}

}  // namespace

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
  VideoSession video;
  if (!video.started) {
    engine::log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
  if (!window) {
    engine::log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  RendererHandle renderer = CreateRenderer(window.get(), options.softwareRenderer);
  if (!renderer) {
    engine::log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    return 1;
  }
  std::optional<WindowLoop> loop;
  try {
    loop.emplace(engine, window.get(), renderer.get());
  } catch (const std::runtime_error& error) {
    engine::log::Error(error.what());
    return 1;
  }
  loop->Run(HasVsync(renderer.get()));
  return 0;
}

}  // namespace platform
