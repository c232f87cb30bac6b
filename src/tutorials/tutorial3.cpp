// Return item: a tap, then the return item, then the closing text and its OK button.
#include "tutorials/tutorial3.h"

#include <algorithm>

#include "engine/widgets.h"
#include "tutorials/pointing_effect.h"
#include "tutorials/tutorial_item_btn.h"

namespace tutorials {

// Teaches the return item through two waits on the hub's counters. TutoSteps first waits for
// PlayCount to drop, then calls EffectOn to bring up the button with both pieces aimed at it. Once
// i_ReturnItemNum changes, it swaps the texts, stores the progress and has ButtonOn show OK 1.5 s
// later. The b_Tutorial flag is held from Start until TutoMenuOff.
void Tutorial3::Describe(engine::TypeBuilder<Tutorial3>& t) {
  DescribeShared(t);
  t.Field("TutoEff_01", &Tutorial3::TutoEff_01)
      .Field("TutoEff_02", &Tutorial3::TutoEff_02)
      .Field("TutoText1", &Tutorial3::TutoText1)
      .Field("TutoText2", &Tutorial3::TutoText2)
      .Field("OkButtonObj", &Tutorial3::OkButtonObj)
      .Field("PlayCount", &Tutorial3::PlayCount)
      .Op("EffectOn", &Tutorial3::EffectOn)
      .Op("ButtonOn", &Tutorial3::ButtonOn)
      .Op("TutoMenuOff", &Tutorial3::TutoMenuOff)
      .Routine("TutoSteps", &Tutorial3::TutoSteps);
}

void Tutorial3::Start() {
  ReadStored();
  TutoClear = 4;
  Hold();
  StartCoroutine(&Tutorial3::TutoSteps);
}

engine::Routine Tutorial3::TutoSteps() {
  // The field becomes the baseline for the wait below: starting with 5 taps left, the loop ends at
  // 4, while a count that rises keeps it waiting.
  PlayCount = GM->PlayCount;
  while (GM->PlayCount >= PlayCount) co_await engine::NextFrame();
  EffectOn();
  // Any difference from this number ends the wait, so going from 2 to 3 by a purchase counts as
  // much as going from 2 to 1 by a use.
  const int returnItems = GM->i_ReturnItemNum;
  while (GM->i_ReturnItemNum == returnItems) co_await engine::NextFrame();
  engine::Hide(TutoEff_01);
  engine::Hide(TutoEff_02);
  engine::Hide(TutoText1);
  engine::Show(TutoText2);
  // A replay never takes the progress back: later tutorials stay learnt.
  Complete(std::max(ReadProgress(engine()), kDone));
  Invoke(&Tutorial3::ButtonOn, 1.5);
}

void Tutorial3::EffectOn() {
  engine::Show(GM->ReturnBtnOBJ);
  LayoutItemButtons(*GM);
  for (auto* effect : {&TutoEff_02, &TutoEff_01}) {
    Aim(*effect, GM->ReturnBtnOBJ);
    engine::Show(*effect);
  }
  engine::Show(TutoText1);
}

void Tutorial3::ButtonOn() { engine::Show(OkButtonObj); }

void Tutorial3::TutoMenuOff() {
  engine::Hide(TutoText2);
  Release();
}

}  // namespace tutorials
