// One look, a second after start; the mark is never cleared.
#include "stages/bijungsang.h"

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "persistence/sealed_store.h"
#include "stages/abnormal_account.h"

namespace stages {

void bijungsang::Describe(engine::TypeBuilder<bijungsang>& t) { t.Op("start2", &bijungsang::start2); }

void bijungsang::Start() {
  GM = gameObject().GetComponent<board::GameManager>();
  Invoke(&bijungsang::start2, 1.0);
}

void bijungsang::start2() {
  if (IsAbnormalAccount(GM->LastClearStageID, GM->Coins, GM->HintItemNum))
    persistence::Sealed(engine()).SetInt(persistence::keys::Bijungsang, 1);
}

}  // namespace stages
