// The hub's small screen operations: the in-stage pause panel, the mute and reduce-motion toggles,
// the review prompt with its three answers, and the support mail.
#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "screens/links.h"

namespace board {

using engine::Hide;
using engine::Show;
namespace keys = persistence::keys;

void GameManager::DescribeOptions(engine::TypeBuilder<GameManager>& t) {
  t.Op("SelectSound", &GameManager::SelectSound)
      .Op("SelectReduceMotion", &GameManager::SelectReduceMotion)
      .Op("GoOptionMenu", &GameManager::GoOptionMenu)
      .Op("ExitOptionMenu", &GameManager::ExitOptionMenu)
      .Op("ReviewMenuON", &GameManager::ReviewMenuON)
      .Op("GoReview", &GameManager::GoReview)
      .Op("CloseReviewMenu", &GameManager::CloseReviewMenu)
      .Op("CloseReviewMenu_forever", &GameManager::CloseReviewMenu_forever)
      .Op("MailSend", &GameManager::MailSend);
}

void GameManager::SelectSound() {
  const bool unmute = SoundOFF != 0;
  if (AS) AS->mute = !unmute;
  if (unmute) SoundPlay(0);  // after unmuting, so that the click is heard
  SoundOFF = unmute ? 0 : 1;
  persistence::Sealed(engine()).SetInt(keys::Sound, SoundOFF);
  engine::SetShown(SoundOnIMG, unmute);
  engine::SetShown(SoundOffIMG, !unmute);
}

void GameManager::SelectReduceMotion() {
  SoundPlay(0);
  b_ReduceMotion = !b_ReduceMotion;
  persistence::Sealed(engine()).SetInt(keys::ReduceMotion, b_ReduceMotion ? 1 : 0);
  ApplyReduceMotion();
}

// The setting reaches the tweens begun from now on, and the settings row's switch.
void GameManager::ApplyReduceMotion() {
  engine().tweens().SetReducedMotion(b_ReduceMotion);
  engine::SetShown(ReduceMotionOnIMG, b_ReduceMotion);
  engine::SetShown(ReduceMotionOffIMG, !b_ReduceMotion);
}

// Only a stage in play can pause: a finished stage must not be put back into play on closing.
void GameManager::GoOptionMenu() {
  if (GS != GameState::Play) return;
  SoundPlay(0);
  GS = GameState::PauseMenu;
  Show(OptionUi);
  if (OptionUi) {
    OptionUi->SetLocalScale({1, 1, 1});
    engine().tweens().Pop(*OptionUi, {1, 1, 1}, 1.5f, 0.3f);
  }
  StartCoroutine(&GameManager::PauseBtnAni);
}

void GameManager::ExitOptionMenu() {
  GS = GameState::Play;
  Hide(OptionUi);
}

// Shown only over the main menu: a stage started in the meantime keeps its screen.
void GameManager::ReviewMenuON() {
  if (GS != GameState::Main) return;
  GS = GameState::BackLock;
  SoundPlay(4);
  Show(ReviewUI);
  if (ReviewUI) engine().tweens().Pop(*ReviewUI, ReviewUI->localScale(), 2, 0.5f);
  GS = GameState::ReviewMenu;
}

namespace {

void AnswerReview(GameManager& hub, int answer) {
  hub.SoundPlay(0);
  Hide(hub.ReviewUI);
  persistence::Sealed(hub.engine()).SetInt(keys::Review, answer);
  hub.GS = GameState::Main;
}

}  // namespace

void GameManager::GoReview() {
  AnswerReview(*this, 2);
  engine().urls().Open(screens::links::StoreUrl());
}

void GameManager::CloseReviewMenu() { AnswerReview(*this, 1); }
void GameManager::CloseReviewMenu_forever() { AnswerReview(*this, 2); }

void GameManager::MailSend() { engine().urls().Open(screens::links::SupportMailUrl()); }

}  // namespace board
