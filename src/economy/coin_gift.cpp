// The free-coin gift: its cooldown stamp, the countdown and the claim with the count-up.
#include "economy/coin_gift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/game_manager.h"
#include "economy/wallet.h"
#include "engine/cooldown.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/cooldown_stamp.h"
#include "persistence/sealed_store.h"

namespace economy {

namespace keys = persistence::keys;

namespace {

constexpr int kGift = 20, kCountStep = 2;

}  // namespace

void CoinGift::Describe(engine::TypeBuilder<CoinGift>& t) {
  t.Field("BackGroundGetCoin", &CoinGift::BackGroundGetCoin)
      .Field("compareTime", &CoinGift::compareTime)
      .Field("_startTime", &CoinGift::_startTime)
      .Field("TargetTime", &CoinGift::TargetTime)
      .Field("FreeCoinsTimerTxt", &CoinGift::FreeCoinsTimerTxt)
      .Field("FreeCoinDelayBtn", &CoinGift::FreeCoinDelayBtn)
      .Field("OK_FreeCoin", &CoinGift::OK_FreeCoin)
      .Op("CoinGiftStart", &CoinGift::CoinGiftStart)
      .Op("saveCurrentTime", &CoinGift::saveCurrentTime)
      .Op("GetFreeCoins", &CoinGift::GetFreeCoins)
      .Routine("DailyTimer_FreeCoin", &CoinGift::DailyTimer_FreeCoin)
      .Routine("GetCoinCount20", &CoinGift::GetCoinCount20);
}

void CoinGift::Start() {
  if (!GM) GM = gameObject().GetComponent<board::GameManager>();
}

std::string CoinGift::TimeLeftText(double secondsLeft) {
  const long total = std::max(0L, std::lround(secondsLeft));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

void CoinGift::saveCurrentTime() {
  const engine::LocalClock& clock = engine().localClock();
  startTime = clock.Now();
  startOffset = clock.UtcOffsetSeconds();
  auto sealed = persistence::Sealed(engine());
  persistence::WriteStamp(sealed, persistence::kGiftStamp, startTime.Format(kStampForm), *startOffset);
}

void CoinGift::RestartCountdown() {
  StopCoroutine(&CoinGift::DailyTimer_FreeCoin);
  StartCoroutine(&CoinGift::DailyTimer_FreeCoin);
}

// A stamp that cannot be read back (another form, or emptied by a failed check) starts a fresh
// cooldown: an edited stamp never hands out coins early.
void CoinGift::CoinGiftStart() {
  const auto sealed = persistence::Sealed(engine());
  if (!sealed.HasKey(keys::DailycheckTimeCoin)) {
    OK_FreeCoin = true;
    engine::Hide(FreeCoinDelayBtn);
    return;
  }
  _startTime = sealed.GetString(keys::DailycheckTimeCoin);
  const auto stamp = engine::DateTime::Parse(_startTime, kStampForm);
  if (!stamp) {
    saveCurrentTime();
    RestartCountdown();
    return;
  }
  startTime = *stamp;
  startOffset = persistence::StampOffset(sealed, persistence::kGiftStamp);
  const engine::LocalClock& clock = engine().localClock();
  nowTime = clock.Now();
  compareTime = engine::SecondsSince(startTime, startOffset, nowTime, clock.UtcOffsetSeconds());
  OK_FreeCoin = true;
  if (compareTime <= TargetTime) RestartCountdown();
}

engine::Routine CoinGift::DailyTimer_FreeCoin() {
  OK_FreeCoin = false;
  engine::Show(FreeCoinDelayBtn);
  // A clock moved back never holds the gift longer than its period, nor does moving it forward again
  // hand it out early.
  engine::Cooldown cooldown(startTime, TargetTime, startOffset);
  auto elapsed = [&] {
    const engine::LocalClock& clock = engine().localClock();
    return cooldown.Elapsed(clock.Now(), clock.UtcOffsetSeconds(), engine().clock().realTime);
  };
  compareTime = elapsed();
  co_await engine::WaitForSeconds(0.2);
  while (compareTime < TargetTime - 1) {
    compareTime = elapsed();
    engine::SetText(FreeCoinsTimerTxt, TimeLeftText(TargetTime - compareTime));
    co_await engine::WaitForSeconds(1);
    co_await engine::NextFrame();
  }
  OK_FreeCoin = true;
  engine::Hide(FreeCoinDelayBtn);
  GM->SkinAlarm();
  if (StartBlink) StartBlink();
}

void CoinGift::GetFreeCoins() {
  if (!OK_FreeCoin) return;
  StartCoroutine(&CoinGift::GetCoinCount20);
}

engine::Routine CoinGift::GetCoinCount20() {
  // One unit: a kill never starts the cooldown without giving the coins.
  persistence::Sealed(engine()).Atomically([this] {
    saveCurrentTime();
    GainCoins(*GM, kGift);
  });
  RestartCountdown();
  if (StopBlink) StopBlink();
  co_await CountUpCoins(*GM, BackGroundGetCoin, kGift, kCountStep);
}

}  // namespace economy
