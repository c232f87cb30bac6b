// The tutorial progress in the sealed store, the screens that end a stage, and the
// explanations' hold on the clock.
#include "tutorials/tutorial_base.h"

#include "engine/game_object.h"
#include "persistence/sealed_store.h"

namespace tutorials {

bool EndScreenShown(board::GameState state) {
  return state == board::GameState::GameClear || state == board::GameState::Gameover;
}

engine::Routine CatchClock(board::GameManager& hub) {
  co_await engine::WaitForSeconds(1.0);
  while (!hub.TimerOBJ || !hub.TimerOBJ->IsLive()) co_await engine::NextFrame();
  engine::Hide(hub.TimerOBJ);
}

int ReadProgress(engine::Engine& engine) {
  return persistence::Sealed(engine).GetInt(persistence::keys::TutoClear);
}

void WriteProgress(engine::Engine& engine, int value) {
  persistence::Sealed(engine).SetInt(persistence::keys::TutoClear, value);
}

}  // namespace tutorials
