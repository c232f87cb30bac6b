// The main-menu controller on the main camera object: the four tabs and their highlight, the
// first-run lock, the back key with the exit confirmation, and the statistics panel's lines.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace board {
class GameManager;
}

namespace screens {

class SelectMenu : public engine::Behaviour<SelectMenu> {
 public:
  static constexpr const char* kTypeName = "SelectMenu";
  static void Describe(engine::TypeBuilder<SelectMenu>& t);

  static constexpr int kStatisticsLines = 13;  // the title, then one line per statistic

  void Start() override;
  void Update() override;

  board::GameManager* GM = nullptr;  // set in the scene; found at start when left empty

  // Exit confirmation
  bool b_Exit = false;
  engine::ObjectRef Exit_OBJ;

  // Tabs: their pages (exactly one shown), the anchors at their buttons, and the highlight.
  bool b_Option = false;
  engine::ObjectRef SelectImg_OBJ;
  engine::ObjectRef ListBTN_OBJ, SkinBTN_OBJ, MarketBTN_OBJ, OptionBTN_OBJ;
  engine::ObjectRef ListSelct_OBJ, SkinSelct_OBJ, MarketSelct_OBJ, OptionSelct_OBJ;

  // First-run lock over the main menu until the first stage is entered.
  engine::ObjectRef OBJ_TutorialLock;

  // Statistics panel lines: entry 0 its title, entries 1 to 12 the statistics.
  std::vector<engine::ObjectRef> StatisticsTxt = std::vector<engine::ObjectRef>(kStatisticsLines);

  // Exit confirmation
  void ExitUiOn();
  void ExitUiOff();
  void Exit();

  // Tabs
  void SelectGoMain();
  void SelectSkinBtn();
  void SelectMarketBtn();
  void SelectOptionBtn();
  void SelectMarketBtn_Skin();

  engine::Routine Check_turorial();

  // The skin tutorial's blinking button, started by the skins tab and stopped by the free draw.
  engine::Routine SkinTuto_Outline();
  void SkinTuto_Stop();

  // The free-coin gift button's blinking outline (element 7 of the coin page's buttons).
  engine::Routine FreeCoin_Outline();
  void FreecoinOutline_Start();
  void FreecoinOutline_Stop();

  // The back key's decision list, run when the key went down this frame.
  void OnBackKey();

 private:
  enum class Tab { List, Skins, Shop, Settings };
  void ShowTab(Tab tab);
  void CloseSkinTutorial();
  bool FreeCoinsReady() const;
  void StampFirstPlayTime();
};

}  // namespace screens
