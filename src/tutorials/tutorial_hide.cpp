// Hidden tile: its look is restored from the start of the stage, and no counter is touched.
#include "tutorials/tutorial_hide.h"

#include "board/hexagon_turn.h"
#include "engine/game_object.h"

namespace tutorials {

void Tutorial_Hide::Closed() {
  engine::GameObject* tile = HTurn.get();
  auto* hexagon = tile ? tile->GetComponent<board::HexagonTurn>() : nullptr;
  if (!hexagon || !hexagon->b_Hide || hexagon->ReturnCount.empty()) return;
  // Only an unlit hidden tile that is still as it started shows its face again; the board's
  // counts already hold it, so they stay as they are.
  const bool startedUnlit = hexagon->ReturnCount.front() == board::HexagonTurn::kUnlit;
  if (startedUnlit && hexagon->Reverse) hexagon->RestartHideMode(0);
}

}  // namespace tutorials
