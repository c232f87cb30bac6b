// One stage button of the stage list: its stars, whether it is open, starting its stage, and
// starting the following stage by itself after a clear.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace engine {
class Button;
}

namespace stages {

class StageSelect : public engine::Behaviour<StageSelect> {
 public:
  static constexpr const char* kTypeName = "StageSelect";
  static void Describe(engine::TypeBuilder<StageSelect>& t);

  void OnShown() override;

  void LoadStar();
  void LoadClearResult();
  void SelectStage();
  void SelectStage_Next();

  board::GameManager* GM = nullptr;     // found each time the button is shown
  engine::Button* SelectBTN = nullptr;  // the button widget on this object
  int PerfectCount = 0;                 // authored limits, used until the template's own arrive
  int MiddleCount = 0;
  int GameoverCount = 0;
  int TempStageID = 0;   // this button's stage id on the page shown
  int CurrentStage = 0;  // position on the page, 1 to 100 (authored)
  std::array<engine::ObjectRef, 3> ResultStarImg{};
  engine::ObjectRef StageNumTxt;  // its text is authored; only enabled or disabled here
  std::string StageName;          // the key text last read
  int ClearStarNum = 0;

  // The look of a locked stage (authored): the lock shown, and the open button's star slots hidden.
  engine::ObjectRef LockIMG;
  engine::ObjectRef StarSlotsOBJ;

 private:
  void SetOpen(bool open);
  void BecomeMarkedButton();
};

}  // namespace stages
