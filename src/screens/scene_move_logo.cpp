// Logo: the coin starts one unit above its authored place and bounces down onto it; 3 s later
// the game scene, built ahead meanwhile, loads.
#include "screens/scene_move_logo.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "persistence/sealed_store.h"

namespace screens {

void SceneMoveLogo::Describe(engine::TypeBuilder<SceneMoveLogo>& t) {
  t.Field("CoinObj", &SceneMoveLogo::CoinObj)
      .Field("CoinPos", &SceneMoveLogo::CoinPos)
      .Op("SceneMove", &SceneMoveLogo::SceneMove);
}

void SceneMoveLogo::Start() {
  // The player's reduce-motion setting holds from the first frame, the logo's bounce included.
  engine().tweens().SetReducedMotion(persistence::Sealed(engine()).GetInt(persistence::keys::ReduceMotion) !=
                                     0);
  engine::GameObject& coin = *CoinObj;
  const engine::Vec3 p = coin.position();
  CoinPos = {p.x, p.y + 1.0f};
  coin.SetPosition({CoinPos[0], CoinPos[1], 0});
  // Once the coin has landed, nothing moves: the game scene is built ahead, part by part.
  engine()
      .tweens()
      .MoveAxis(coin, 1, CoinPos[1] - 1.0f, 1.2f, false)
      .SetEase(engine::Ease::OutElastic)
      .Decorative()
      .OnComplete([this] { engine().PrepareScene("Main"); });
  Invoke(&SceneMoveLogo::SceneMove, 3.0);
}

void SceneMoveLogo::SceneMove() { engine().LoadScene("Main"); }

}  // namespace screens
