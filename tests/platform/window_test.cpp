// The window loop on SDL's dummy video driver, driven by events a scene component pushes: taps
// through the letterbox, touch, the back key, pausing on focus loss without spinning, quitting,
// the frame rate while something moves, resting while nothing does, getting a coming panel ready
// around the player's taps, and the canvas's scale.
#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "../engine/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/widgets.h"
#include "render_probe.h"

namespace platform {
namespace {

struct Record {
  int taps = 0, worldDowns = 0, quits = 0, frames = 0;
  bool backSeen = false;
  std::vector<bool> pauses;
  std::clock_t pauseCpu = 0;
  std::chrono::steady_clock::time_point pauseStart;
  double pausedSeconds = 0, pausedCpuSeconds = 0;
  int pausedIterations = 0;
  double maxDeltaTime = 0;
  std::thread resumer;
};

class Pad : public engine::Behaviour<Pad> {
 public:
  static constexpr const char* kTypeName = "Pad";
  static void Describe(engine::TypeBuilder<Pad>& t) { t.Op("Tap", &Pad::Tap); }
  void Tap() { ++record->taps; }
  void OnMouseDown() override { ++record->worldDowns; }
  Record* record = nullptr;
};

// Runs `step` each frame with the frame number, and keeps the app notices.
class Script : public engine::Behaviour<Script> {
 public:
  static constexpr const char* kTypeName = "Script";
  static void Describe(engine::TypeBuilder<Script>&) {}
  void Update() override {
    ++record->frames;
    record->maxDeltaTime = std::max(record->maxDeltaTime, engine().deltaTime());
    if (engine().BackKeyDown()) record->backSeen = true;
    step(*this, record->frames);
  }
  void OnApplicationPause(bool paused) override {
    record->pauses.push_back(paused);
    if (paused) {
      record->pauseStart = std::chrono::steady_clock::now();
      record->pauseCpu = std::clock();
      CountPausedIterations();
      // Focus comes back half a second later, from outside the loop.
      if (record->resumer.joinable()) record->resumer.join();
      record->resumer = std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
      });
    } else {
      record->pausedSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - record->pauseStart).count();
      record->pausedCpuSeconds = static_cast<double>(std::clock() - record->pauseCpu) / CLOCKS_PER_SEC;
    }
  }
  void OnApplicationQuit() override { ++record->quits; }

  // Posted work runs once per loop iteration even while paused.
  void CountPausedIterations() {
    engine().Post([this] {
      if (!engine().Paused()) return;
      ++record->pausedIterations;
      CountPausedIterations();
    });
  }

  static void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
  }

  std::function<void(Script&, int)> step;
  Record* record = nullptr;
};

void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = 7;
  event.tfinger.x = x;
  event.tfinger.y = y;
  SDL_PushEvent(&event);
}

void PushKey(SDL_Scancode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = key;
  event.key.state = SDL_PRESSED;
  SDL_PushEvent(&event);
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// Rings once, `after` seconds after it starts, and says when, in game and in real time; posted work
// from another thread wakes the loop halfway.
class Alarm : public engine::Behaviour<Alarm> {
 public:
  static constexpr const char* kTypeName = "Alarm";
  static void Describe(engine::TypeBuilder<Alarm>& t) { t.Op("Ring", &Alarm::Ring); }
  void Start() override {
    Invoke(&Alarm::Ring, after);
    poster = std::make_shared<std::thread>([this] {
      std::this_thread::sleep_for(std::chrono::duration<double>(after / 2));
      engine().Post([this] { postedAt = engine().clock().realTime; });
    });
  }
  void Ring() {
    rangAt = engine().clock().time;
    rangAtWall = std::chrono::steady_clock::now();
    poster->join();
    engine().RequestQuit();
  }
  double after = 0.4, rangAt = 0, postedAt = 0;
  std::chrono::steady_clock::time_point rangAtWall;
  std::shared_ptr<std::thread> poster;  // shared: components are copyable
};

// A button over the canvas's left half that counts its taps.
void AddLeftHalfButton(engine::GameObject& canvas, Record& record) {
  auto half = engine::GameObject::Create("LeftHalf");
  half->SetLocalPosition({-180, 0, 0});
  half->AddComponent<engine::UiImage>().size = {360, 1280};
  half->AddComponent<Pad>().record = &record;
  half->AddComponent<engine::Button>().onClick.push_back({engine::ObjectRef(half.get()), "Pad", "Tap"});
  canvas.AddChild(half);
}

// A scene with a button over the canvas's left half and a world collider under everything, and
// a spinner that keeps the loop going frame after frame.
engine::testing::EngineFixture MakeFixture(Record& record, std::function<void(Script&, int)> step) {
  return engine::testing::EngineFixture([&record, step](engine::Scene& scene) {
    auto spinner = engine::GameObject::Create("Spinner");
    scene.engine().tweens().Rotate(*spinner, {0, 0, 360}, 1).SetLoops(-1);
    scene.Add(spinner);
    auto camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    scene.Add(camera);
    auto field = engine::GameObject::Create("Field");
    field->AddComponent<engine::Collider2D>().size = {100, 100};
    field->AddComponent<Pad>().record = &record;
    auto& script = field->AddComponent<Script>();
    script.record = &record;
    script.step = step;
    scene.Add(field);
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AddLeftHalfButton(*canvas, record);
    scene.Add(canvas);
  });
}

class WindowLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(WindowLoopTest, InputAndAppNoticesReachTheEngine) {
  // An 800 x 960 window shows the canvas at 0.75 scale, 540 x 960, between bars of 130.
  Record record;
  auto fixture = MakeFixture(record, [](Script&, int frame) {
    switch (frame) {
      case 2:
        PushMouse(SDL_MOUSEBUTTONDOWN, 50, 480);
        break;  // in the left bar
      case 3:
        PushMouse(SDL_MOUSEBUTTONUP, 50, 480);
        break;
      case 4:
        PushMouse(SDL_MOUSEBUTTONDOWN, 300, 480);
        break;  // on the button
      case 5:
        PushMouse(SDL_MOUSEBUTTONUP, 300, 480);
        break;
      case 6:
        PushMouse(SDL_MOUSEBUTTONDOWN, 600, 480);
        break;  // on the world
      case 7:
        PushMouse(SDL_MOUSEBUTTONUP, 600, 480);
        break;
      case 8:
        PushMouse(SDL_MOUSEBUTTONDOWN, 300, 480, SDL_TOUCH_MOUSEID);
        break;  // a touch's mouse copy
      case 9:
        PushMouse(SDL_MOUSEBUTTONUP, 300, 480, SDL_TOUCH_MOUSEID);
        break;
      case 10:
        PushFinger(SDL_FINGERDOWN, 300 / 800.0f, 0.5f);
        break;
      case 11:
        PushFinger(SDL_FINGERUP, 300 / 800.0f, 0.5f);
        break;
      case 12:
        PushKey(SDL_SCANCODE_AC_BACK);
        break;
      case 14:
        Script::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        break;
      case 20:
        PushQuit();
        break;
      default:
        break;
    }
  });
  WindowOptions options;
  options.placement.width = 800;
  options.placement.height = 960;
  EXPECT_EQ(RunWindow(*fixture.engine, options), 0);
  if (record.resumer.joinable()) record.resumer.join();

  EXPECT_EQ(record.taps, 2);
  EXPECT_EQ(record.worldDowns, 1);
  EXPECT_TRUE(record.backSeen);
  EXPECT_EQ(record.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(record.quits, 1);
  EXPECT_EQ(record.frames, 20);
  // Paused for half a second without spinning: the loop waits for the next event, next to no
  // processor time.
  EXPECT_GE(record.pausedSeconds, 0.45);
  EXPECT_LE(record.pausedIterations, 2);
  EXPECT_LT(record.pausedCpuSeconds, 0.05);
}

TEST_F(WindowLoopTest, RunsAtSixtyFramesPerSecondWithoutBusyWaiting) {
  Record record;
  double frameSeconds = 0;
  auto fixture = MakeFixture(record, [&](Script& script, int frame) {
    const double elapsed = script.engine().clock().realTime;
    if (elapsed < 1.0) return;
    if (frameSeconds == 0) {
      frameSeconds = elapsed / frame;
      // A long stall: the next frame's step is clamped.
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      return;
    }
    script.engine().RequestQuit();
  });
  const std::clock_t cpuStart = std::clock();
  const auto wallStart = std::chrono::steady_clock::now();
  EXPECT_EQ(RunWindow(*fixture.engine, {}), 0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  EXPECT_NEAR(frameSeconds, 1.0 / 60, 0.002);
  EXPECT_NEAR(record.maxDeltaTime, 0.1, 1e-9);
  EXPECT_EQ(record.quits, 1);
  EXPECT_LT(cpu, 0.5 * wall);
}

// A browser calls the loop once per display frame: slow frames count in real time there (up to a
// second each), and a scene's clock starts once it shows.
TEST_F(WindowLoopTest, AHostPacedLoopCountsSlowFramesInRealTimeFromWhenTheSceneShows) {
  Record record;
  std::vector<double> deltas;
  auto fixture = MakeFixture(record, [&](Script& script, int frame) {
    deltas.push_back(script.engine().deltaTime());
    if (frame == 1 || frame == 3) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (frame == 5) std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  });
  auto window = Window::Open({});
  ASSERT_TRUE(window);
  while (record.frames < 6) ASSERT_TRUE(window->Step(*fixture.engine));

  EXPECT_LT(deltas[1], 0.1) << "the first frame's stall came before the scene showed";
  EXPECT_GT(deltas[3], 0.29);
  EXPECT_LT(deltas[3], 1.0);
  EXPECT_DOUBLE_EQ(deltas[5], 1.0);
}

// A script playing in the window runs it for a time at a go: the game keeps its frame rate and real
// time across the calls, input given between two calls reaches the game, and closing ends it.
TEST_F(WindowLoopTest, TimedRunsKeepRealTimeAcrossCallsUntilTheWindowCloses) {
  Record record;
  auto fixture = MakeFixture(record, [](Script&, int) {});
  auto window = Window::Open({});
  ASSERT_TRUE(window);
  const auto wallStart = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(window->RunFor(*fixture.engine, 0.125));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  EXPECT_NEAR(wall, 0.5, 0.05);
  EXPECT_NEAR(record.frames, 30, 4);
  EXPECT_NEAR(fixture.engine->clock().realTime, wall, 0.05);
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 400);
  ASSERT_TRUE(window->RunFor(*fixture.engine, 1.0 / 60));
  PushMouse(SDL_MOUSEBUTTONUP, 100, 400);
  ASSERT_TRUE(window->RunFor(*fixture.engine, 1.0 / 60));
  EXPECT_EQ(record.taps, 1);
  EXPECT_EQ(record.quits, 0);
  Script::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(window->RunFor(*fixture.engine, 1));
  EXPECT_EQ(record.quits, 1);
}

// The scale the art is drawn ahead for: the canvas fitted into the window, bars aside.
TEST_F(WindowLoopTest, TheCanvasScaleIsTheFittedCanvas) {
  const struct {
    int width, height;
    float scale;
  } cases[] = {{540, 960, 0.75f}, {800, 960, 0.75f}, {1080, 1920, 1.5f}};
  for (const auto& c : cases) {
    WindowOptions options;
    options.placement.width = c.width;
    options.placement.height = c.height;
    auto window = Window::Open(options);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(window->CanvasScale(), c.scale) << c.width << " x " << c.height;
  }
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheLoop) {
  Record record;
  auto fixture = MakeFixture(record, [](Script&, int frame) {
    if (frame == 3) Script::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  });
  EXPECT_EQ(RunWindow(*fixture.engine, {}), 0);
  EXPECT_EQ(record.frames, 3);
  EXPECT_EQ(record.quits, 1);
}

TEST_F(WindowLoopTest, RestsWhileNothingMovesAndWakesForPostedWorkAndTheNextCall) {
  Record record;
  Alarm* alarm = nullptr;
  engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
    auto clockwork = engine::GameObject::Create("Clockwork");
    auto& script = clockwork->AddComponent<Script>();
    script.record = &record;
    script.step = [](Script&, int) {};
    alarm = &clockwork->AddComponent<Alarm>();
    scene.Add(clockwork);
  });
  const std::clock_t cpuStart = std::clock();
  const auto wallStart = std::chrono::steady_clock::now();
  EXPECT_EQ(RunWindow(*fixture.engine, {}), 0);
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double rangAfter = std::chrono::duration<double>(alarm->rangAtWall - wallStart).count();

  // A start frame, one that finds nothing changed, one for the posted work, one for the call.
  EXPECT_LE(record.frames, 6);
  EXPECT_NEAR(alarm->postedAt, 0.2, 0.05);
  // The call comes on time, and the game's clock has kept up with the real one over the rest.
  EXPECT_NEAR(alarm->rangAt, 0.4, 0.02);
  EXPECT_NEAR(rangAfter, 0.4, 0.1);
  EXPECT_LT(cpu, 0.15);
}

// A hidden panel of pictures drawn ahead and shown smaller than drawn (so each wants a texture
// and a scaled copy), said to show next.
void AddComingPanel(engine::Scene& scene, engine::GameObject& canvas, int pictures) {
  auto panel = engine::GameObject::Create("Panel");
  for (int i = 0; i < pictures; ++i) {
    auto picture = engine::GameObject::Create("Picture");
    picture->SetLocalPosition(
        {static_cast<float>(i % 6 * 110 - 275), static_cast<float>(i / 6 * 110 - 500), 0});
    engine::Image pixels(300, 300);
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 300; ++x)
        pixels.At(x, y) = {static_cast<uint8_t>(x + i), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                           255};
    auto& image = picture->AddComponent<engine::UiImage>();
    image.sprite = testing::SpriteOf(std::move(pixels));
    image.size = {100, 100};
    panel->AddChild(picture);
  }
  panel->SetActive(false);
  engine::GameObject& added = *panel;
  canvas.AddChild(panel);
  scene.ShowsNext(added);
}

// The panel is made ready in slices while nothing moves; a tap that comes meanwhile is taken in
// the very next frame, and once the panel is ready the loop rests until its next call.
TEST_F(WindowLoopTest, GetsAComingPanelReadyAroundATapThenRests) {
  Record record;
  int tappedInFrame = 0;
  engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
    auto clockwork = engine::GameObject::Create("Clockwork");
    auto& script = clockwork->AddComponent<Script>();
    script.record = &record;
    script.step = [&](Script&, int frame) {
      if (frame == 2) {
        PushMouse(SDL_MOUSEBUTTONDOWN, 300, 480);
        PushMouse(SDL_MOUSEBUTTONUP, 300, 480);
      }
      if (record.taps > 0 && tappedInFrame == 0) tappedInFrame = frame;
    };
    clockwork->AddComponent<Alarm>().after = 0.8;
    scene.Add(clockwork);
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AddLeftHalfButton(*canvas, record);
    AddComingPanel(scene, *canvas, 120);
    scene.Add(canvas);
  });
  WindowOptions options;
  options.placement.width = 800;
  options.placement.height = 960;
  EXPECT_EQ(RunWindow(*fixture.engine, options), 0);

  EXPECT_EQ(record.taps, 1);
  EXPECT_EQ(tappedInFrame, 3) << "the tap waited for no slice of the panel";
  EXPECT_LT(record.frames, 30) << "then the loop rested";
}

}  // namespace
}  // namespace platform
