// First tap: shown at progress 0, completed when the stage ends by a clear or by running out of taps.
#include "tutorials/tutorial.h"

#include "board/game_manager.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "tutorials/pointing_effect.h"

namespace tutorials {

// Runs the first-tap lesson, and only when the stored progress is 0. Start takes the hub's
// b_Tutorial flag, shows the instruction card and sets two things going: EffectOn after 1.5 s, and
// ClearCheck, which polls the hub's state until it reaches End. ClearCheck then hides both pieces,
// stores progress 1 and gives the flag back.
void Tutorial::Describe(engine::TypeBuilder<Tutorial>& t) {
  DescribeShared(t);
  t.Field("TutoEff_01", &Tutorial::TutoEff_01)
      .Field("TutoEff_02", &Tutorial::TutoEff_02)
      .Field("TutoText", &Tutorial::TutoText)
      .Op("EffectOn", &Tutorial::EffectOn)
      .Op("Achieve_Tuto", &Tutorial::Achieve_Tuto)
      .Routine("ClearCheck", &Tutorial::ClearCheck);
}

void Tutorial::Start() {
  if (ReadStored() != 0) return;
  Hold();
  engine::Show(TutoEff_02);
  Invoke(&Tutorial::EffectOn, 1.5);
  if (!TutoText.empty() && GM->LocalMng) engine::SetText(TutoText[0], GM->LocalMng->TutorialSTR[0]);
  StartCoroutine(&Tutorial::ClearCheck);
}

void Tutorial::EffectOn() {
  // front() needs HintHexaObj to be filled by now, 1.5 s after Start. Aiming comes before showing,
  // so the pointer first appears already over its tile.
  Aim(TutoEff_01, GM->HintHexaObj.front());
  engine::Show(TutoEff_01);
}

engine::Routine Tutorial::ClearCheck() {
  engine::Hide(GM->ReturnBtnOBJ);
  engine::Hide(GM->TurnBtnOBJ);
  while (GM->GS != board::GameState::End) co_await engine::NextFrame();
  engine::Hide(TutoEff_01);
  engine::Hide(TutoEff_02);
  Complete(1);
  Release();
  Achieve_Tuto();
}

void Tutorial::Achieve_Tuto() { GM->Events().ReportAchievement(board::Achievement::TutorialClear); }

}  // namespace tutorials
