// The rise and fade of a floating text, one physics step at a time.
#include "stages/text_moving.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace stages {

void TextMoving::Describe(engine::TypeBuilder<TextMoving>& t) {
  t.Field("ScoreDelay", &TextMoving::ScoreDelay)
      .Field("ScoreText", &TextMoving::ScoreText)
      .Routine("DisplayScore", &TextMoving::DisplayScore);
}

void TextMoving::Start() {
  pos = gameObject().position();
  StartCoroutine(&TextMoving::DisplayScore);
}

engine::Routine TextMoving::DisplayScore() {
  co_await engine::WaitForSeconds(ScoreDelay);
  engine::UiText* text = ScoreText ? ScoreText->GetComponent<engine::UiText>() : nullptr;
  // Alpha from 1 down to 0 in steps of 0.05.
  for (int step = 20; step >= 0; --step) {
    if (text) text->color = {1, 1, 1, step * 0.05f};
    pos.y += 0.01f;
    gameObject().SetPosition(pos);
    co_await engine::WaitForFixedUpdate();
  }
  engine().scene().Destroy(gameObject());
}

}  // namespace stages
