// Time mode: the clock is caught as soon as it shows and held until the explanation is closed.
#include "tutorials/tutorial4_time_mode.h"

#include "board/mode_time.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "tutorials/pointing_effect.h"

namespace tutorials {

namespace {

// Keeps a timed stage's clock still while its explanation is read, at stored progress 2 only.
// Start sets off two paths side by side: ClockCheck waits until the timer shows, hides it and
// stops the level's Mode_Time, while EffectOn opens the panel after 1.5 s and has ButtonOn add OK
// 2 s later. TutoMenuOff closes the panel, starts the clock, stores progress 3 and gives the
// b_Tutorial flag back.
board::Mode_Time* StageClock(const board::GameManager& hub) {
  engine::GameObject* level = hub.CurrentLevelOBJ.get();
  return level ? level->GetComponent<board::Mode_Time>() : nullptr;
}

}  // namespace

void Tutorial4_TimeMode::Describe(engine::TypeBuilder<Tutorial4_TimeMode>& t) {
  DescribeShared(t);
  t.Field("TutoMenu", &Tutorial4_TimeMode::TutoMenu)
      .Field("TutoEff_01", &Tutorial4_TimeMode::TutoEff_01)
      .Field("OkButtonObj", &Tutorial4_TimeMode::OkButtonObj)
      .Field("TutoText", &Tutorial4_TimeMode::TutoText)
      .Op("EffectOn", &Tutorial4_TimeMode::EffectOn)
      .Op("ButtonOn", &Tutorial4_TimeMode::ButtonOn)
      .Op("TutoMenuOff", &Tutorial4_TimeMode::TutoMenuOff)
      .Routine("ClockCheck", &Tutorial4_TimeMode::ClockCheck);
}

void Tutorial4_TimeMode::Start() {
  if (ReadStored() != 2) return;
  Hold();
  if (GM->LocalMng) engine::SetText(TutoText, GM->LocalMng->TutorialSTR[2]);
  StartCoroutine(&Tutorial4_TimeMode::ClockCheck);
  Invoke(&Tutorial4_TimeMode::EffectOn, 1.5);
}

engine::Routine Tutorial4_TimeMode::ClockCheck() {
  co_await CatchClock(*GM);
  if (board::Mode_Time* clock = StageClock(*GM)) clock->StopTimer();
}

void Tutorial4_TimeMode::EffectOn() {
  Aim(TutoEff_01, GM->TimerOBJ);
  engine::Show(TutoMenu);
  // CatchClock may have hidden the timer, and PointingEffect keeps its children inactive while its
  // target is not live, so the pointer needs the timer visible.
  engine::Show(GM->TimerOBJ);
  Invoke(&Tutorial4_TimeMode::ButtonOn, 2.0);
}

void Tutorial4_TimeMode::ButtonOn() { engine::Show(OkButtonObj); }

void Tutorial4_TimeMode::TutoMenuOff() {
  engine::Hide(TutoMenu);
  engine::Hide(GM->TimerOBJ);
  // The routine may still be waiting for the timer to show. It is stopped before the clock starts,
  // or it could call StopTimer on a clock that is meant to run.
  StopCoroutine(&Tutorial4_TimeMode::ClockCheck);
  if (board::Mode_Time* clock = StageClock(*GM)) clock->StartTimer();
  Complete(3);
  Release();
}

}  // namespace tutorials
