// The cloud panel, the cloud result panels and the cloud-save cooldown of SocialManager.
#include <cmath>

#include "board/game_manager.h"
#include "engine/cooldown.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "persistence/cooldown_stamp.h"
#include "persistence/sealed_store.h"
#include "social/social_manager.h"

namespace social {

using board::GameState;

void SocialManager::SelectCloudMenu() {
  engine::Show(CloudPopUpOBJ);
  GM->GS = GameState::CloudMenu;
  GM->SoundPlay(0);
  if (!CloudPopUpOBJ) return;
  CloudPopUpOBJ->SetLocalScale({0.9f, 0.9f, 1});
  engine().tweens().Pop(*CloudPopUpOBJ, {0.9f, 0.9f, 1}, 1.5f, 0.5f);
}

void SocialManager::CloseCloudMenu() {
  engine::Hide(CloudPopUpOBJ);
  GM->GS = GameState::Main;
  GM->SoundPlay(0);
}

void SocialManager::ShowResult(engine::ObjectRef& panel, GameState state) {
  engine::Show(panel);
  GM->GS = state;
}

// A result panel shown over the title (the first load) gives the title back; one that came over
// another result (a late answer of a second service) gives that one back.
void SocialManager::CloseResult(engine::ObjectRef& panel) {
  engine::Hide(panel);
  for (const engine::ObjectRef* other : {&CompleteUiOBJ, &LoginFaildUiOBJ, &FaildUiOBJ, &NoInternetUiOBJ})
    if (*other && (*other)->IsLive()) return;
  const bool titleShown = GM->TitleUi && GM->TitleUi->IsLive();
  GM->GS = titleShown ? GameState::Title : GameState::Main;
}

void SocialManager::OpenCompleteUI() { ShowResult(CompleteUiOBJ, GameState::CloudFailed); }
void SocialManager::CloseCompleteUI() { CloseResult(CompleteUiOBJ); }
void SocialManager::OpenNotLoginUI() { ShowResult(LoginFaildUiOBJ, GameState::CloudFailed); }
void SocialManager::CloseNotLoginUI() { CloseResult(LoginFaildUiOBJ); }
void SocialManager::OpenFaildUI() { ShowResult(FaildUiOBJ, GameState::CloudFailed); }
void SocialManager::CloseFaildUI() { CloseResult(FaildUiOBJ); }
void SocialManager::OpenNoInternetUI() { ShowResult(NoInternetUiOBJ, GameState::CloudFailed); }
void SocialManager::CloseNoInternetUI() { CloseResult(NoInternetUiOBJ); }

// Until the scene reloads, the panel holds the screen so that nothing writes old values back.
void SocialManager::OpenLoadCompleteUI() { ShowResult(CompleteUiOBJ_Load, GameState::BackLock); }
// The play time counted since the restore is kept across the reload.
void SocialManager::CloseCompleteUI_Load() {
  if (playTime) playTime->StorePlayTime();
  engine().LoadScene("Main");
}

void SocialManager::saveCurrentTime() {
  const engine::LocalClock& clock = engine().localClock();
  startTime = clock.Now();
  startOffset = clock.UtcOffsetSeconds();
  _startTime = startTime.Format(engine::kStampPattern);
  auto sealed = persistence::Sealed(engine());
  persistence::WriteStamp(sealed, persistence::kCloudSaveStamp, _startTime, *startOffset);
}

void SocialManager::Delaytimer() {
  engine::log::Info("Delaytimer");
  auto sealed = persistence::Sealed(engine());
  if (!sealed.HasKey(persistence::keys::CloudDailycheckTime)) return ShowCooldown(false);
  _startTime = sealed.GetString(persistence::keys::CloudDailycheckTime);
  if (const auto stamp = engine::DateTime::Parse(_startTime, engine::kStampPattern)) {
    startTime = *stamp;
    startOffset = persistence::StampOffset(sealed, persistence::kCloudSaveStamp);
  } else {
    engine::log::Warning("unreadable cloud-save stamp \"" + _startTime + "\": the cooldown starts again");
    saveCurrentTime();
  }
  const engine::LocalClock& clock = engine().localClock();
  compareTime = engine::SecondsSince(startTime, startOffset, clock.Now(), clock.UtcOffsetSeconds());
  if (compareTime > TargetTime) return;
  StopCoroutine(&SocialManager::DailyTimer_Cloud);
  StartCoroutine(&SocialManager::DailyTimer_Cloud);
}

engine::Routine SocialManager::DailyTimer_Cloud() {
  ShowCooldown(false);
  // A clock moved back never holds the cooldown longer than its period, nor does moving it forward
  // again end it early.
  engine::Cooldown cooldown(startTime, TargetTime, startOffset);
  const engine::LocalClock& clock = engine().localClock();
  compareTime = cooldown.Elapsed(clock.Now(), clock.UtcOffsetSeconds(), engine().clock().realTime);
  co_await engine::WaitForSeconds(0.2);
  while (compareTime < TargetTime - 1) {
    nowTime = clock.Now();
    compareTime = cooldown.Elapsed(nowTime, clock.UtcOffsetSeconds(), engine().clock().realTime);
    if (compareTime >= TargetTime - 1) break;  // over: no last tick of a second left or less
    engine::SetText(CloudTimerTxt, engine::FormatTimeSpan(std::llround(TargetTime - compareTime)));
    ShowCooldown(true);
    co_await engine::WaitForSeconds(1);
    co_await engine::NextFrame();
  }
  ShowCooldown(false);
}

// The overlay covers the save button, and the button takes no press under it.
void SocialManager::ShowCooldown(bool shown) {
  engine::SetShown(SaveDelayBtn, shown);
  if (auto* button = CloudSaveBTN ? CloudSaveBTN->GetComponent<engine::Button>() : nullptr)
    button->interactable = !shown;
}

}  // namespace social
