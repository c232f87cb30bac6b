// The pictures a stage shows as it comes in, painted ahead on the window's worker threads while
// the stage's way in covers the board, so that the frames that first show them paint nothing.
#pragma once

#include "engine/game_object.h"

namespace board {

class GameManager;

// Queues the pictures of the stage's bars as they show (a timed stage's clock too), of the board `model` (as
// it is placed once the stage starts) and the faces its tiles take in play: the skin's faces, the lock faces
// of locked tiles, the hidden face, and the effects a tap spawns. Does nothing without a
// pre-drawer (headless runs).
void PaintStageAhead(const GameManager& gm, const engine::GameObject& model);

}  // namespace board
