// Hint: completed when the hint use menu opens; the hint shop (no hint in stock) does not count.
#include "tutorials/tutorial_hint.h"

#include "board/game_manager.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "tutorials/pointing_effect.h"
#include "tutorials/tutorial_item_btn.h"

namespace tutorials {

// Leads a player at stored progress 1 to the hint button. Start takes the b_Tutorial flag and
// shows the dimmed background at once; 1.5 s later TutoStart adds the instruction and pointer and
// starts HintMenuCheck, which polls b_HintMenu. When that turns true the pieces are hidden,
// progress 2 is stored, the flag is given back and the achievement is reported.
void Tutorial_Hint::Describe(engine::TypeBuilder<Tutorial_Hint>& t) {
  DescribeShared(t);
  t.Field("TutoMunu", &Tutorial_Hint::TutoMunu)
      .Field("TutoEff", &Tutorial_Hint::TutoEff)
      .Field("TutoEff_BG", &Tutorial_Hint::TutoEff_BG)
      .Field("TutoText", &Tutorial_Hint::TutoText)
      .Op("TutoStart", &Tutorial_Hint::TutoStart)
      .Op("Achieve2_UseHint", &Tutorial_Hint::Achieve2_UseHint)
      .Routine("HintMenuCheck", &Tutorial_Hint::HintMenuCheck);
}

void Tutorial_Hint::Start() {
  if (ReadStored() != 1) return;
  Hold();
  Aim(TutoEff_BG, GM->HintBtnOBJ);
  engine::Show(TutoEff_BG);
  if (GM->LocalMng) engine::SetText(TutoText, GM->LocalMng->TutorialSTR[1]);
  Invoke(&Tutorial_Hint::TutoStart, 1.5);
}

void Tutorial_Hint::TutoStart() {
  // The set of visible buttons may have changed since Start aimed the background, so the bar is
  // laid out first and both pieces are then aimed at the button's current place.
  LayoutItemButtons(*GM);
  Aim(TutoEff, GM->HintBtnOBJ);
  Aim(TutoEff_BG, GM->HintBtnOBJ);
  engine::Show(TutoMunu);
  engine::Hide(GM->HintItemTextOBJ);
  engine::Show(GM->HintReplayEff);
  // Hidden for the length of the lesson; HintMenuCheck shows it again once the menu opens.
  engine::Hide(GM->HintReplayTxtOBJ);
  StartCoroutine(&Tutorial_Hint::HintMenuCheck);
}

engine::Routine Tutorial_Hint::HintMenuCheck() {
  while (!GM->b_HintMenu) co_await engine::NextFrame();
  engine::Hide(TutoMunu);
  engine::Hide(TutoEff_BG);
  engine::Show(GM->HintReplayTxtOBJ);
  Complete(2);
  Release();
  Achieve2_UseHint();
}

void Tutorial_Hint::Achieve2_UseHint() { GM->Events().ReportAchievement(board::Achievement::UseHintItem); }

}  // namespace tutorials
