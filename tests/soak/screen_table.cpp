// The rows of the screen-state table, from the states' meanings: the board's screens, the menu's
// screens, and the moments between them.
#include "soak/screen_table.h"

namespace soak {

namespace {

using S = GameState;

// The states in which a stage's board and its top bar are in front.
const std::vector<S> kStage = {S::Play,      S::Turn,      S::Pause,    S::End,       S::Gameover,
                               S::GameClear, S::PauseMenu, S::HintShop, S::CoinsShop, S::BackLock};
// The states of the main menu and the popups over it.
const std::vector<S> kMenu = {S::Main,           S::CloudMenu,     S::Statistics, S::SkinUlockMenu,
                              S::RandomSkinMenu, S::NeedCoinsMenu, S::ReviewMenu, S::CloudFailed,
                              S::BackLock,       S::Pause};

std::vector<S> Join(std::vector<S> a, const std::vector<S>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

const std::vector<StateScreen>& StateScreens() {
  static const std::vector<StateScreen> rows = {
      {S::Title, {"GM.TitleUi"}},
      {S::Play, {"GM.GameUi"}},
      {S::Main, {"GM.MainUi"}},
      {S::CoinsShop, {"GM.ShopUI_Coin"}},
      {S::HintShop, {"GM.ShopUI_Hint"}},
      {S::PauseMenu, {"GM.OptionUi"}},
      {S::Turn, {"GM.GameUi"}},
      {S::Pause, {}},  // entering or leaving a stage, or the hint question over it
      {S::End, {"GM.GameUi"}},
      {S::Gameover, {"GM.GameOverUi", "GM.ShopUI_Coin"}},  // the coin page replaces it for a while
      {S::GameClear, {"GM.ClearTextOBJ"}},
      {S::CloudMenu, {"SocialManager.CloudPopUpOBJ"}},
      {S::Statistics, {"SelectMenu.StatisticsMenu"}},
      {S::SkinUlockMenu, {"GM.BuySkinUi"}},
      {S::RandomSkinMenu, {"GM.RandomSkinUI"}},
      {S::NeedCoinsMenu, {"GM.BuySkinUi"}},
      {S::ReviewMenu, {"GM.ReviewUI"}},
      {S::CloudFailed,
       {"SocialManager.CompleteUiOBJ", "SocialManager.CompleteUiOBJ_Load", "SocialManager.LoginFaildUiOBJ",
        "SocialManager.FaildUiOBJ", "SocialManager.NoInternetUiOBJ"}},
      {S::BackLock, {}},  // a guarded animation over the screen it started on
  };
  return rows;
}

const std::vector<PanelStates>& PanelRows() {
  static const std::vector<PanelStates> rows = {
      // A first load's result may come over the title, and gives it back when closed.
      {"GM.TitleUi", {S::Title, S::Main, S::CloudFailed}},
      {"GM.MainUi", kMenu},
      {"GM.GameUi", kStage},
      {"GM.OptionUi", {S::PauseMenu}},
      // Alone it is the item panel, which keeps the stage's state; with the shop it is the shop's frame.
      {"GM.ShopUI_Ingame", {S::Play, S::Turn, S::HintShop, S::CoinsShop, S::Gameover}},
      {"GM.ShopUI_Coin", Join({S::CoinsShop, S::Gameover}, kMenu)},
      {"GM.ShopUI_Hint", Join({S::HintShop}, kMenu)},
      {"GM.HintUseMenu", {S::Pause}},
      // The finished stage's panels: shown half a second into End, kept while the stage is left.
      {"GM.GameOverUi", {S::End, S::Gameover, S::Pause, S::BackLock}},
      {"GM.ClearTextOBJ", {S::End, S::GameClear, S::Pause, S::BackLock}},
      {"GM.BonusUI_Ingame", {S::End, S::GameClear}},
      {"GM.BuySkinUi", {S::Main, S::SkinUlockMenu, S::NeedCoinsMenu, S::BackLock}},
      {"GM.RandomSkinUI", {S::RandomSkinMenu, S::BackLock, S::Main}},
      {"GM.ReviewUI", {S::ReviewMenu}},
      {"SelectMenu.Exit_OBJ", {S::Main}},
      // In the list tab, in the level pages' place.
      {"EndlessStages.EndlessListOBJ", kMenu},
      {"SelectMenu.StatisticsMenu", {S::Statistics}},
      {"SocialManager.CloudPopUpOBJ", {S::CloudMenu}},
      {"SocialManager.CompleteUiOBJ", {S::CloudFailed}},
      // A finished load holds the screen until the scene reloads.
      {"SocialManager.CompleteUiOBJ_Load", {S::CloudFailed, S::BackLock}},
      {"SocialManager.LoginFaildUiOBJ", {S::CloudFailed}},
      {"SocialManager.FaildUiOBJ", {S::CloudFailed}},
      {"SocialManager.NoInternetUiOBJ", {S::CloudFailed}},
  };
  return rows;
}

const std::vector<std::string>& ReportedScreens() {
  static const std::vector<std::string> refs = {"GM.LevelListUi", "GM.SkinMenuUI", "GM.TimerOBJ",
                                                "EndlessStages.EndlessCardOBJ", "GM.Tuto_Randomskin"};
  return refs;
}

}  // namespace soak
