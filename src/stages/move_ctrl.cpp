// The entry wave: each tile waits 20 units above its place and drops after its delay.
#include "stages/move_ctrl.h"

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace stages {

void MoveCtrl::Describe(engine::TypeBuilder<MoveCtrl>& t) {
  t.Field("MoveDistance", &MoveCtrl::MoveDistance)
      .Field("Movedelay", &MoveCtrl::Movedelay)
      .Field("StartNumber", &MoveCtrl::StartNumber)
      .Field("HintNum", &MoveCtrl::HintNum)
      .Field("HintNextNum", &MoveCtrl::HintNextNum)
      .Op("Soundplay", &MoveCtrl::Soundplay)
      .Op("ClearMoving", &MoveCtrl::ClearMoving);
}

void MoveCtrl::Start() {
  GM = board::FindHub(*this);
  Movedelay = StartNumber * 0.03f;
  engine::GameObject& tile = gameObject();
  MoveDistance = tile.position().y;
  // The tween takes its start value when its delay ends, from the raised place set just below.
  // With motion reduced the tile, out of sight up there, appears in its place at that moment.
  engine()
      .tweens()
      .MoveAxis(tile, 1, MoveDistance, 0.5f, false)
      .SetEase(engine::Ease::OutExpo)
      .SetDelay(Movedelay)
      .Decorative();
  const engine::Vec3 p = tile.position();
  tile.SetPosition({p.x, p.y + kEntryHeight, p.z});
  Invoke(&MoveCtrl::Soundplay, Movedelay);
  EnterHintPosition(HintNum);
  EnterHintPosition(HintNextNum);
}

void MoveCtrl::EnterHintPosition(int position) {
  if (position == 0) return;
  if (position - 1 >= static_cast<int>(GM->HintHexaObj.size())) GM->HintHexaObj.resize(position);
  GM->HintHexaObj[position - 1] = engine::ObjectRef(&gameObject());
  GM->HintMaxNum += 1;
}

void MoveCtrl::Soundplay() { GM->SoundPlay(2); }

void MoveCtrl::ClearMoving() {
  engine::GameObject& tile = gameObject();
  MoveDistance = tile.position().y - kEntryHeight;
  engine()
      .tweens()
      .MoveAxis(tile, 1, MoveDistance, 3.0f, false)
      .SetEase(engine::Ease::OutExpo)
      .SetDelay(Movedelay);
  Invoke(&MoveCtrl::Soundplay, Movedelay);
}

}  // namespace stages
