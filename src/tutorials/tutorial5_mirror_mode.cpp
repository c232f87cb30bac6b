// Mirror mode: the panel after 1.5 s, its OK button 2 s later; a time-mode clock stays hidden.
#include "tutorials/tutorial5_mirror_mode.h"

#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"

namespace tutorials {

// Explains mirror mode when the stored progress is 3; at any other value Start returns before
// taking the b_Tutorial flag. Two paths then run side by side: EffectOn swaps the glow for the
// panel and ButtonOn adds OK, while ClockCheck waits for a timer and hides it. TutoMenuOff closes
// the panel, stores progress 4 and gives the flag back.
void Tutorial5_MirrorMode::Describe(engine::TypeBuilder<Tutorial5_MirrorMode>& t) {
  DescribeShared(t);
  t.Field("TutoMenu", &Tutorial5_MirrorMode::TutoMenu)
      .Field("OkButtonObj", &Tutorial5_MirrorMode::OkButtonObj)
      .Field("MirrorModeEff", &Tutorial5_MirrorMode::MirrorModeEff)
      .Field("TutoText", &Tutorial5_MirrorMode::TutoText)
      .Op("EffectOn", &Tutorial5_MirrorMode::EffectOn)
      .Op("ButtonOn", &Tutorial5_MirrorMode::ButtonOn)
      .Op("TutoMenuOff", &Tutorial5_MirrorMode::TutoMenuOff)
      .Routine("ClockCheck", &Tutorial5_MirrorMode::ClockCheck);
}

void Tutorial5_MirrorMode::Start() {
  if (ReadStored() != 3) return;
  Hold();
  Invoke(&Tutorial5_MirrorMode::EffectOn, 1.5);
  StartCoroutine(&Tutorial5_MirrorMode::ClockCheck);
  if (GM->LocalMng) engine::SetText(TutoText, GM->LocalMng->TutorialSTR[3]);
}

// In a stage whose timer does not show, this simply goes on waiting; the panel is driven by Invoke
// and does not depend on it.
engine::Routine Tutorial5_MirrorMode::ClockCheck() { co_await CatchClock(*GM); }

void Tutorial5_MirrorMode::EffectOn() {
  engine::Hide(MirrorModeEff);
  engine::Show(TutoMenu);
  Invoke(&Tutorial5_MirrorMode::ButtonOn, 2.0);
}

void Tutorial5_MirrorMode::ButtonOn() { engine::Show(OkButtonObj); }

void Tutorial5_MirrorMode::TutoMenuOff() {
  engine::Hide(TutoMenu);
  Complete(4);
  Release();
}

}  // namespace tutorials
