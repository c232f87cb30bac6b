// The tutorial progress in the sealed store.
#include "persistence/sealed_store.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

int ReadProgress(engine::Engine& engine) {
  return persistence::Sealed(engine).GetInt(persistence::keys::TutoClear);
}

void WriteProgress(engine::Engine& engine, int value) {
  persistence::Sealed(engine).SetInt(persistence::keys::TutoClear, value);
}

}  // namespace tutorials
