// The main-menu controller on the main camera object: the four tabs and their highlight, the
// first-run lock, the back key with the exit confirmation, play time and the statistics panel.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "localization/statistics_title.h"
#include "social/social_manager.h"

namespace board {
class GameManager;
}

namespace screens {

class SelectMenu : public engine::Behaviour<SelectMenu>,
                   public localization::StatisticsTitle,
                   public social::PlayTimeKeeper {
 public:
  static constexpr const char* kTypeName = "SelectMenu";
  static void Describe(engine::TypeBuilder<SelectMenu>& t);

  static constexpr int kStatisticsLines = 13;  // the title, then one line per statistic

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  static constexpr int kPlayTimeStoreSeconds = 60;

  // Play time in the store: written on pause, quit, once a minute and before a cloud save.
  void StorePlayTime() override;
  void ReloadPlayTime() override;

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

  // Play time in seconds, mirrored in "playtimer"; paused and not yet resumed.
  int PlayTimer = 0;
  bool bPaused = false;

  // Statistics panel and its lines: entry 0 its title, entries 1 to 12 the statistics.
  engine::ObjectRef StatisticsMenu;
  std::vector<engine::ObjectRef> StatisticsTxt = std::vector<engine::ObjectRef>(kStatisticsLines);
  engine::ObjectRef StatisticsTitleText() const override {
    return StatisticsTxt.empty() ? engine::ObjectRef() : StatisticsTxt[0];
  }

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

  // Play time and statistics
  engine::Routine PlayTimeCheck();
  void Check_login();
  void SelectStatistics();
  void CloseStatistics();

  // The free-coin gift button's blinking outline (element 7 of the coin page's buttons).
  engine::Routine FreeCoin_Outline();
  void FreecoinOutline_Start();
  void FreecoinOutline_Stop();

  // The back key's decision list, run when the key went down this frame.
  void OnBackKey();

 private:
  enum class Tab { List, Skins, Shop, Settings };
  void ShowTab(Tab tab);
  void NameComingPages();
  bool menuShown_ = false;  // the main menu was live last frame
  static void DescribeStatistics(engine::TypeBuilder<SelectMenu>& t);
  void CloseSkinTutorial();
  bool FreeCoinsReady() const;
  void StampFirstPlayTime();
  void FillStatistics();
};

}  // namespace screens
