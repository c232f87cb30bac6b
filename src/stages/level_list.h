// One button of the level page panel: its look as the current page, its lock, and choosing its page.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace stages {

class LevelList : public engine::Behaviour<LevelList> {
 public:
  static constexpr const char* kTypeName = "LevelList";
  static void Describe(engine::TypeBuilder<LevelList>& t);

  void OnShown() override;

  void BtnCtrl();
  void SelectLevel();
  void DelayStarLoad();

  board::GameManager* GM = nullptr;  // found each time the button is shown
  int ListNum = 0;                   // this button's page, 0 to 4 (authored)
  engine::ObjectRef SelectIMG;       // shown while this page is the current one
  engine::ObjectRef SelectBtnTXT;    // the label
  engine::ObjectRef LockIMG;         // shown while the page is locked
};

}  // namespace stages
