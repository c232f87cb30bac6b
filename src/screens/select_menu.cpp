// The main-menu controller: its start, the four tabs with their highlight, and the first-run lock.
#include "screens/select_menu.h"

#include "board/game_manager.h"
#include "economy/skin_tutorial_outline.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"
#include "social/social_manager.h"

namespace screens {

using board::GameState;

void SelectMenu::Describe(engine::TypeBuilder<SelectMenu>& t) {
  t.Field("b_Exit", &SelectMenu::b_Exit)
      .Field("Exit_OBJ", &SelectMenu::Exit_OBJ)
      .Field("b_Option", &SelectMenu::b_Option)
      .Field("SelectImg_OBJ", &SelectMenu::SelectImg_OBJ)
      .Field("ListBTN_OBJ", &SelectMenu::ListBTN_OBJ)
      .Field("SkinBTN_OBJ", &SelectMenu::SkinBTN_OBJ)
      .Field("MarketBTN_OBJ", &SelectMenu::MarketBTN_OBJ)
      .Field("OptionBTN_OBJ", &SelectMenu::OptionBTN_OBJ)
      .Field("ListSelct_OBJ", &SelectMenu::ListSelct_OBJ)
      .Field("SkinSelct_OBJ", &SelectMenu::SkinSelct_OBJ)
      .Field("MarketSelct_OBJ", &SelectMenu::MarketSelct_OBJ)
      .Field("OptionSelct_OBJ", &SelectMenu::OptionSelct_OBJ)
      .Field("OBJ_TutorialLock", &SelectMenu::OBJ_TutorialLock)
      .Field("StatisticsTxt", &SelectMenu::StatisticsTxt)
      .Op("ExitUiOn", &SelectMenu::ExitUiOn)
      .Op("ExitUiOff", &SelectMenu::ExitUiOff)
      .Op("Exit", &SelectMenu::Exit)
      .Op("SelectGoMain", &SelectMenu::SelectGoMain)
      .Op("SelectSkinBtn", &SelectMenu::SelectSkinBtn)
      .Op("SelectMarketBtn", &SelectMenu::SelectMarketBtn)
      .Op("SelectOptionBtn", &SelectMenu::SelectOptionBtn)
      .Op("SelectMarketBtn_Skin", &SelectMenu::SelectMarketBtn_Skin)
      .Op("SkinTuto_Stop", &SelectMenu::SkinTuto_Stop)
      .Routine("Check_turorial", &SelectMenu::Check_turorial)
      .Routine("SkinTuto_Outline", &SelectMenu::SkinTuto_Outline);
  DescribeStatistics(t);
}

void SelectMenu::Start() {
  if (!GM) GM = board::FindHub(*this);
  StartCoroutine(&SelectMenu::PlayTimeCheck);
  StampFirstPlayTime();
  if (auto* social = gameObject().GetComponent<social::SocialManager>()) social->playTime = this;
  if (persistence::Sealed(engine()).GetInt(persistence::keys::Stage(1)) == 0)
    StartCoroutine(&SelectMenu::Check_turorial);
}

void SelectMenu::Update() {
  if (engine().BackKeyDown()) OnBackKey();
}

// The first start of the main menu stamps the first-play time and shows it in the statistics panel.
void SelectMenu::StampFirstPlayTime() {
  auto sealed = persistence::Sealed(engine());
  if (sealed.HasKey(persistence::keys::FirstPlayTime)) return;
  const std::string now = engine().localClock().Now().Format("MM/dd/yyyy hh:mm:ss");
  sealed.SetString(persistence::keys::FirstPlayTime, now);
  const std::string label = GM && GM->LocalMng ? GM->LocalMng->StatisticsSTR[0] : std::string();
  SetText(StatisticsTxt[1], label + now);
}

engine::Routine SelectMenu::Check_turorial() {
  Show(OBJ_TutorialLock);
  while (GM->GS != GameState::Play) {
    co_await engine::WaitForSeconds(1);
    co_await engine::NextFrame();
  }
  Hide(OBJ_TutorialLock);
}

engine::Routine SelectMenu::SkinTuto_Outline() { return economy::SkinTutoOutline(GM->Tuto_RandomskinBtn); }
void SelectMenu::SkinTuto_Stop() { StopCoroutine(&SelectMenu::SkinTuto_Outline); }

// Steps 1 to 4 of every tab: the click, the flags, the pages and the highlight.
void SelectMenu::ShowTab(Tab tab) {
  GM->SoundPlay(0);
  b_Option = tab == Tab::Settings;
  GM->b_StageList = tab == Tab::List;
  SetShown(ListBTN_OBJ, tab == Tab::List);
  SetShown(SkinBTN_OBJ, tab == Tab::Skins);
  SetShown(MarketBTN_OBJ, tab == Tab::Shop);
  SetShown(OptionBTN_OBJ, tab == Tab::Settings);
  Hide(GM->LevelListUi);
  if (tab == Tab::Shop) {
    Show(GM->ShopUI_Main);
    Show(GM->ShopUI_Coin);
    Hide(GM->ShopUI_Ingame);
    Hide(GM->ShopUI_Hint);
  }
  const engine::ObjectRef anchors[] = {ListSelct_OBJ, SkinSelct_OBJ, MarketSelct_OBJ, OptionSelct_OBJ};
  const engine::ObjectRef& anchor = anchors[static_cast<int>(tab)];
  if (SelectImg_OBJ && anchor) SelectImg_OBJ->SetPosition(anchor->position());
}

// Leaving the level-page panel this way brings the stage list back, so the list tab is never empty.
void SelectMenu::SelectGoMain() {
  const bool levelPagesShown = GM->LevelListUi && GM->LevelListUi->IsLive();
  ShowTab(Tab::List);
  if (levelPagesShown) Show(GM->ListUi);
  GM->CoinShopBtnAni2_Stop();
  GM->hooks.SkinAlarm();
  GM->hooks.FreecoinOutline(false);
}

void SelectMenu::SelectSkinBtn() {
  ShowTab(Tab::Skins);
  SetText(GM->UnlockSkinTxt, std::to_string(GM->UnlockSkinNum) + "/80");
  GM->CoinShopBtnAni2_Stop();
  GM->hooks.SkinAlarm();
  Hide(GM->SkinAlarmOBJ);
  if (GM->UnlockSkinNum == 1) {
    GM->GS = GameState::BackLock;
    Show(GM->Tuto_Randomskin);
    StartCoroutine(&SelectMenu::SkinTuto_Outline);
  }
  GM->hooks.FreecoinOutline(false);
}

void SelectMenu::SelectMarketBtn() {
  ShowTab(Tab::Shop);
  GM->CoinShopBtnAni2();
  GM->hooks.SkinAlarm();
  Hide(GM->FreeCoinAlarmOBJ);
  GM->hooks.FreecoinOutline(true);
}

void SelectMenu::SelectOptionBtn() {
  ShowTab(Tab::Settings);
  GM->CoinShopBtnAni2_Stop();
  GM->hooks.SkinAlarm();
  if (auto* social = gameObject().GetComponent<social::SocialManager>()) social->LoginCheck();
  GM->hooks.FreecoinOutline(false);
}

void SelectMenu::SelectMarketBtn_Skin() {
  Hide(GM->BuySkinUi);
  Hide(GM->GoShopUI);
  SelectMarketBtn();
  GM->GS = GameState::Main;
}

}  // namespace screens
