// Keys and a game controller plugged in while the window runs reach the game as commands; the
// mouse's moves reach it as hover notices. A controller plugged in before the start is heard too
// (controllers start after the first frame shows).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../engine/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

using engine::InputCommand;

struct Heard : engine::CommandListener {
  void OnCommand(InputCommand command) override { commands.push_back(command); }
  void OnPointerMoved() override { ++pointerMoves; }
  std::vector<InputCommand> commands;
  int pointerMoves = 0;
};

// Runs `step` on each frame with its number.
class Stepper : public engine::Behaviour<Stepper> {
 public:
  static constexpr const char* kTypeName = "Stepper";
  static void Describe(engine::TypeBuilder<Stepper>&) {}
  void Update() override { step(engine(), ++frame); }
  std::function<void(engine::Engine&, int)> step;
  int frame = 0;
};

// A camera whose endless turn keeps the frames coming, and whose `step` runs each frame with the
// commands going to `heard`.
void AddDriver(engine::Scene& scene, Heard& heard, std::function<void(engine::Engine&, int)> step) {
  auto driver = engine::GameObject::Create("Driver");
  scene.engine().tweens().Rotate(*driver, {0, 0, 360}, 1).SetLoops(-1);
  driver->AddComponent<engine::Camera>();
  driver->AddComponent<Stepper>().step = [&heard, step = std::move(step)](engine::Engine& engine, int frame) {
    engine.SetCommandListener(&heard);
    step(engine, frame);
  };
  scene.Add(driver);
}

void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  SDL_PushEvent(&event);
}

void PushMouseMove() {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&event);
}

class WindowControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The dummy window never has the focus, without which SDL holds back controller events.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  }
};

TEST_F(WindowControlsTest, KeysAndAHotPluggedControllerGiveCommands) {
  Heard heard;
  SDL_Joystick* stick = nullptr;
  engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
    AddDriver(scene, heard, [&](engine::Engine& engine, int frame) {
      switch (frame) {
        case 2:
          PushKey(SDLK_TAB, KMOD_LSHIFT);
          PushKey(SDLK_z, KMOD_LCTRL);
          PushKey(SDLK_z);  // without Ctrl: nothing
          PushKey(SDLK_LEFT, KMOD_NONE, true);
          PushKey(SDLK_RETURN, KMOD_NONE, true);  // a held Enter presses once
          PushKey(SDLK_ESCAPE);
          PushMouseMove();
          break;
        case 4: {
          // Plugged in while the game runs.
          const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                      SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
          ASSERT_GE(index, 0) << SDL_GetError();
          stick = SDL_JoystickOpen(index);
          break;
        }
        case 8:
          SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
          SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
          SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
          break;
        case 10:
          SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 31000);  // still down: no step
          SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
          break;
        case 14:
          engine.RequestQuit();
          break;
      }
    });
  });
  EXPECT_EQ(RunWindow(*fixture.engine, {}), 0);
  if (stick) SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(0);

  // The stick's step and the buttons of one update come in SDL's order: axes first.
  const std::vector<InputCommand> expected = {
      InputCommand::Previous, InputCommand::Undo,     InputCommand::Left,  InputCommand::Back,
      InputCommand::Down,     InputCommand::Activate, InputCommand::Pause, InputCommand::Back};
  EXPECT_EQ(heard.commands, expected);
  EXPECT_GE(heard.pointerMoves, 1);
}

TEST_F(WindowControlsTest, AControllerPluggedInBeforeTheStartIsHeard) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  Heard heard;
  engine::testing::EngineFixture fixture([&](engine::Scene& scene) {
    AddDriver(scene, heard, [&](engine::Engine& engine, int frame) {
      if (frame == 6) SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
      if (frame == 10) engine.RequestQuit();
    });
  });
  EXPECT_EQ(RunWindow(*fixture.engine, {}), 0);
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  EXPECT_EQ(heard.commands, std::vector<InputCommand>{InputCommand::Activate});
}

}  // namespace
}  // namespace platform
