// The clock: a tick counts only in Play with the hint cursor off; a time-out waits for Play.
#include "board/mode_time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace board {

// Counts a stage's ticks, turns the clock hand and ends the stage when they run out. Start must
// set GM before it starts TimeModeTimer, as the routine reads the hub throughout. At the time-out
// the routine moves GS to End, and GameoverCheck follows a second later with Gameover.
void Mode_Time::Describe(engine::TypeBuilder<Mode_Time>& t) {
  t.Field("EndTime", &Mode_Time::EndTime)
      .Field("time", &Mode_Time::time)
      .Field("RotNum", &Mode_Time::RotNum)
      .Field("ZRot", &Mode_Time::ZRot)
      .Op("StartTimer", &Mode_Time::StartTimer)
      .Op("StopTimer", &Mode_Time::StopTimer)
      .Op("GameoverCheck", &Mode_Time::GameoverCheck)
      .Routine("TimeModeTimer", &Mode_Time::TimeModeTimer);
}

void Mode_Time::Start() {
  GM = FindHub(*this);
  GM->b_TimeMode = true;
  StartTimer();
}

void Mode_Time::StartTimer() {
  // Stopping first keeps a restart from leaving two loops that both advance time.
  StopCoroutine(&Mode_Time::TimeModeTimer);
  StartCoroutine(&Mode_Time::TimeModeTimer);
}

void Mode_Time::StopTimer() { StopCoroutine(&Mode_Time::TimeModeTimer); }

engine::Routine Mode_Time::TimeModeTimer() {
  time = 0;
  ZRot = 0;
  // Degrees per tick: 36 for an EndTime of 10. With 7.5 it is 48, and the loop takes eight ticks
  // while the rounded-up display runs from 8 to 0.
  RotNum = 360.0f / EndTime;
  auto setHand = [&] {
    if (auto* hand = GM->HourhandOBJ.get()) hand->SetLocalEuler({0, 0, ZRot});
    const int left = std::max(0, static_cast<int>(std::ceil(EndTime)) - time);
    engine::SetText(GM->TimeLeftTxt, std::to_string(left));
  };
  setHand();
  engine::Show(GM->TimerOBJ);
  while (GM->GS != GameState::Play) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.5);
  while (time < EndTime) {
    if (GM->GS == GameState::Play && !GM->b_Hint) {
      ZRot -= RotNum;
      time += 1;
      setHand();
    }
    // This wait follows the last tick too, so 0 stays on display for about a second.
    co_await engine::WaitForSeconds(1.0);
    co_await engine::NextFrame();
  }
  // A time-out waits for Play; a stage that has ended meanwhile never gets there.
  while (GM->GS != GameState::Play) co_await engine::WaitForSeconds(0.1);
  // Leaving Play here keeps taps from becoming moves until GameoverCheck runs.
  GM->GS = GameState::End;
  GM->ContinueEffect();
  Invoke(&Mode_Time::GameoverCheck, 1.0);
  engine::log::Info("Gameover4");
}

void Mode_Time::GameoverCheck() {
  GM->GS = GameState::Gameover;
  engine::Show(GM->CollectCoinsOBJ);
  engine::Hide(GM->TimerOBJ);
}

}  // namespace board
