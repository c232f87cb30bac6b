// A whole stage played in the game window with a game controller alone, its events made by SDL's
// virtual joystick: plugged in while the title shows, it starts the game, picks stage 1, walks the
// cursor to the hint's tile and taps it; after the clear it is pulled out, a second one is plugged
// in, and its B leaves the result for the menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "platform/sdl/window.h"
#include "screens/key_navigator.h"
#include "support/game_fixture.h"

namespace {

using board::GameState;

// Steps the game along from its own state, one controller action per step; a press is released
// on the step after it. SDL reads the virtual controller between frames: two steps of one frame
// would hide a change from it, so a frame takes one step at most.
class PadPlayer {
 public:
  explicit PadPlayer(engine::Engine& engine) : engine_(engine) {}

  enum class Phase { WaitForTitle, Title, Menu, Stage, Clearing, Replug, Result, Done };

  void Step() {
    if (stopped_ || engine_.clock().frame == lastFrame_) return;
    lastFrame_ = engine_.clock().frame;
    if (++steps_ > kMostSteps) return Stop();
    if (held_ != SDL_CONTROLLER_BUTTON_INVALID) {
      SDL_JoystickSetVirtualButton(pad_, held_, SDL_RELEASED);
      held_ = SDL_CONTROLLER_BUTTON_INVALID;
      return;
    }
    if (engine_.scene().name() != "Main") return;
    hub_ = engine_.scene().FindObjectOfType<board::GameManager>();
    nav_ = engine_.scene().FindObjectOfType<screens::KeyNavigator>();
    if (hub_ && nav_) Act();
  }

  Phase phase = Phase::WaitForTitle;
  int pluggedIn = 0;

 private:
  static constexpr int kMostSteps = 1200;  // a minute at the timer's pace: the test has gone wrong

  void Act() {
    const GameState gs = hub_->GS;
    switch (phase) {
      case Phase::WaitForTitle:
        if (gs == GameState::Title && hub_->StartBtnOBJ->IsLive()) Plug(), phase = Phase::Title;
        break;
      case Phase::Title:
        // The first A shows the ring on the start button, the next one presses it.
        if (nav_->b_Shown && nav_->Focused.get() == hub_->StartBtnOBJ.get()) phase = Phase::Menu;
        Press(SDL_CONTROLLER_BUTTON_A);
        break;
      case Phase::Menu:
        if (gs == GameState::Main && nav_->Focused && nav_->Focused->name() == "StageBtn1")
          Press(SDL_CONTROLLER_BUTTON_A), phase = Phase::Stage;
        break;
      case Phase::Stage:
        if (gs == GameState::Play) WalkToTheHint();
        break;
      case Phase::Clearing:
        if (gs == GameState::GameClear) Unplug(), phase = Phase::Replug;
        break;
      case Phase::Replug:
        Plug(), phase = Phase::Result;
        break;
      case Phase::Result:
        if (gs == GameState::GameClear) Press(SDL_CONTROLLER_BUTTON_B);
        if (gs == GameState::Main) Stop();
        break;
      case Phase::Done:
        break;
    }
  }

  // The first d-pad press shows the cursor; then each goes the way the hint's tile lies most.
  void WalkToTheHint() {
    if (!nav_->b_OnBoard || !nav_->Cursor->IsLive()) return Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const engine::GameObject* cursor = hub_->AllHexa[nav_->CursorTile].get();
    const engine::GameObject* hint = hub_->HintHexaObj[0].get();
    if (cursor == hint) return Press(SDL_CONTROLLER_BUTTON_A), void(phase = Phase::Clearing);
    const engine::Vec3 way = hint->position() - cursor->position();
    if (std::abs(way.x) > std::abs(way.y))
      Press(way.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    else
      Press(way.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  }

  // Pulls the controller out and closes the window; nothing is done after this.
  void Stop() {
    Unplug();
    if (phase == Phase::Result) phase = Phase::Done;
    stopped_ = true;
    engine_.RequestQuit();
  }

  void Plug() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    ++pluggedIn;
  }

  void Unplug() {
    if (!pad_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED);
    held_ = button;
  }

  engine::Engine& engine_;
  board::GameManager* hub_ = nullptr;
  screens::KeyNavigator* nav_ = nullptr;
  SDL_Joystick* pad_ = nullptr;
  SDL_GameControllerButton held_ = SDL_CONTROLLER_BUTTON_INVALID;
  int steps_ = 0;
  uint64_t lastFrame_ = UINT64_MAX;
  bool stopped_ = false;
};

TEST(GamepadStage, AControllerPluggedInWhileTheGameRunsPlaysStageOneThrough) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The dummy window never has the focus, without which SDL holds back controller events.
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
  testing_support::TestGame game("GamepadStage");
  // SDL's timer thread asks for each step; the step itself runs on the game's thread. A step asked
  // for as the window closes holds the player alive until it has run.
  auto player = std::make_shared<PadPlayer>(game.engine());
  struct Ticker {
    engine::Engine& engine;
    std::shared_ptr<PadPlayer> player;
  } ticker{game.engine(), player};
  const SDL_TimerID timer = SDL_AddTimer(
      50,
      [](Uint32 interval, void* data) -> Uint32 {
        auto* t = static_cast<Ticker*>(data);
        t->engine.Post([player = t->player] { player->Step(); });
        return interval;
      },
      &ticker);
  EXPECT_EQ(platform::RunWindow(game.engine(), {}), 0);
  SDL_RemoveTimer(timer);

  EXPECT_EQ(player->phase, PadPlayer::Phase::Done);
  EXPECT_EQ(player->pluggedIn, 2);
  EXPECT_EQ(game.game().SealedInt("1"), 3);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace
