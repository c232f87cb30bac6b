// The tutorial progress in the sealed store, and the screens that end a stage.
#include "persistence/sealed_store.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

bool EndScreenShown(board::GameState state) {
  return state == board::GameState::GameClear || state == board::GameState::Gameover;
}

int ReadProgress(engine::Engine& engine) {
  return persistence::Sealed(engine).GetInt(persistence::keys::TutoClear);
}

void WriteProgress(engine::Engine& engine, int value) {
  persistence::Sealed(engine).SetInt(persistence::keys::TutoClear, value);
}

}  // namespace tutorials
