// The free-coin gift of the coin page: 20 coins that renew two hours after a claim, through a
// start time kept in the store and a countdown that shows the time left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace board {
class GameManager;
}

namespace economy {

class CoinGift : public engine::Behaviour<CoinGift> {
 public:
  static constexpr const char* kTypeName = "CoinGift";
  static void Describe(engine::TypeBuilder<CoinGift>& t);
  // How a stamp is written and read back: local time to the second.
  static constexpr const char* kStampForm = "yyyy-MM-dd HH:mm:ss";

  board::GameManager* GM = nullptr;
  engine::ObjectRef BackGroundGetCoin;
  engine::DateTime nowTime, startTime;
  std::optional<int> startOffset;  // startTime's offset from UTC, unknown for a stamp of older data
  double compareTime = 0;          // seconds from startTime to nowTime
  std::string _startTime;
  int TargetTime = 7200;
  engine::ObjectRef FreeCoinsTimerTxt;
  engine::ObjectRef FreeCoinDelayBtn;
  bool OK_FreeCoin = false;

  // The gift button's blink on the main menu, started when the gift is ready and stopped on a claim.
  std::function<void()> StartBlink, StopBlink;

  void Start() override;

  void CoinGiftStart();
  void saveCurrentTime();
  engine::Routine DailyTimer_FreeCoin();
  void GetFreeCoins();
  engine::Routine GetCoinCount20();

  // Seconds left shown as hours:minutes:seconds, rounded half away from zero, never below zero.
  static std::string TimeLeftText(double secondsLeft);

 private:
  void RestartCountdown();
};

}  // namespace economy
