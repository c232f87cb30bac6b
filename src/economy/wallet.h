// A gain of coins: the balance and the store are final at once, the counter catches up in steps.
#pragma once

#include "engine/object_ref.h"
#include "engine/routine.h"

namespace board {
class GameManager;
}

namespace economy {

// Raises the balance by `gain` and stores it at once.
void GainCoins(board::GameManager& GM, int gain);

// Counts the counter up to a gain the balance already holds (GainCoins), by `step` every 0.05 s, with
// `highlight` shown behind it meanwhile. Start it on the hub, or await it from a routine of the gift.
engine::Routine CountUpCoins(board::GameManager& GM, engine::ObjectRef highlight, int gain, int step);

}  // namespace economy
