// The sealed store of the running game: over its preferences store, drawing from its random source.
#pragma once

#include "engine/engine.h"
#include "persistence/sealed_prefs.h"

namespace persistence {

SealedPrefs Sealed(engine::Engine& engine);

}  // namespace persistence
