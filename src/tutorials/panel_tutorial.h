// What the lock and hidden-tile tutorials share: at their one progress value an explanation panel
// shows at once, its closing button 3.5 s later; closing it stores the next value.
#pragma once

#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "tutorials/tutorial_base.h"

namespace tutorials {

// Derived names the value it runs at (kRunsAt) and its own step after closing (Closed).
template <class Derived>
class PanelTutorial : public TutorialBase<Derived> {
 public:
  engine::ObjectRef TutoOBJ;       // the explanation panel
  engine::ObjectRef TutoClearBtn;  // its closing button
  engine::ObjectRef TutoText;

  void Start() override {
    if (this->ReadStored() != Derived::kRunsAt) return;
    this->Hold();
    engine::Show(TutoOBJ);
    if (this->GM->LocalMng) engine::SetText(TutoText, this->GM->LocalMng->TutorialSTR[Derived::kRunsAt]);
    this->Invoke(Member(&PanelTutorial::EffectOn), 1.5);
  }
  void EffectOn() {
    engine::Show(TutoOBJ);
    this->Invoke(Member(&PanelTutorial::ButtonOn), 2.0);
  }
  void ButtonOn() { engine::Show(TutoClearBtn); }
  void TutoMenuOff() {
    this->GM->SoundPlay(0);
    this->Release();
    this->Complete(Derived::kRunsAt + 1);
    engine::Hide(TutoOBJ);
    static_cast<Derived*>(this)->Closed();
  }

 protected:
  static void DescribePanel(engine::TypeBuilder<Derived>& t) {
    TutorialBase<Derived>::DescribeShared(t);
    t.template Field<engine::ObjectRef>("TutoOBJ", &Derived::TutoOBJ);
    t.template Field<engine::ObjectRef>("TutoClearBtn", &Derived::TutoClearBtn);
    t.template Field<engine::ObjectRef>("TutoText", &Derived::TutoText);
    t.Op("EffectOn", &Derived::EffectOn)
        .Op("ButtonOn", &Derived::ButtonOn)
        .Op("TutoMenuOff", &Derived::TutoMenuOff);
  }

 private:
  // The operation as a member of Derived, the class its name is described under.
  static constexpr void (Derived::*Member(void (PanelTutorial::*operation)()))() { return operation; }
};

}  // namespace tutorials
