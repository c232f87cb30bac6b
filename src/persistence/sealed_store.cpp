// Binds the sealed store to a running engine.
#include "persistence/sealed_store.h"

namespace persistence {

SealedPrefs Sealed(engine::Engine& engine) {
  return SealedPrefs(engine.preferences(),
                     [&engine](int lo, int hi) { return engine.random().Range(lo, hi); });
}

}  // namespace persistence
