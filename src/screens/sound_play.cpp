// The one sound operation: clip n of the hub's list on its single audio source.
#include "board/game_manager.h"
#include "engine/widgets.h"

namespace board {

void GameManager::SoundPlay(int Nem) {
  if (!AS || Nem < 0 || Nem >= static_cast<int>(Sound.size())) return;
  AS->clip = Sound[Nem];
  AS->Play(Nem);
}

}  // namespace board
