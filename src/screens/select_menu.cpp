// The main-menu controller: its start, the four tabs with their highlight, and the first-run lock.
#include "screens/select_menu.h"

#include "board/game_manager.h"
#include "economy/coin_gift.h"
#include "economy/outline_blink.h"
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
      .Op("FreecoinOutline_Start", &SelectMenu::FreecoinOutline_Start)
      .Op("FreecoinOutline_Stop", &SelectMenu::FreecoinOutline_Stop)
      .Routine("FreeCoin_Outline", &SelectMenu::FreeCoin_Outline)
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
  const bool menuShown = GM && GM->MainUi && GM->MainUi->IsLive();
  if (menuShown && !menuShown_) NameComingPages();
  menuShown_ = menuShown;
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

engine::Routine SelectMenu::SkinTuto_Outline() { return economy::BlinkOutline(GM->Tuto_RandomskinBtn, 0.25); }
void SelectMenu::SkinTuto_Stop() { StopCoroutine(&SelectMenu::SkinTuto_Outline); }

// The tutorial's lock on the back key lasts only while its prompt shows.
void SelectMenu::CloseSkinTutorial() {
  if (!GM->Tuto_Randomskin || !GM->Tuto_Randomskin->activeSelf()) return;
  Hide(GM->Tuto_Randomskin);
  SkinTuto_Stop();
  GM->GS = GameState::Main;
}

engine::Routine SelectMenu::FreeCoin_Outline() { return economy::BlinkOutline(GM->CoinShopBtnOBJ[7], 0.3); }

// One blink at a time: a second start replaces the first.
void SelectMenu::FreecoinOutline_Start() {
  StopCoroutine(&SelectMenu::FreeCoin_Outline);
  StartCoroutine(&SelectMenu::FreeCoin_Outline);
}

void SelectMenu::FreecoinOutline_Stop() {
  StopCoroutine(&SelectMenu::FreeCoin_Outline);
  const engine::ObjectRef& gift = GM->CoinShopBtnOBJ[7];
  if (auto* outline = gift ? gift->GetComponent<engine::Outline>() : nullptr) outline->enabled = false;
}

bool SelectMenu::FreeCoinsReady() const {
  const auto* gift = gameObject().GetComponent<economy::CoinGift>();
  return gift && gift->OK_FreeCoin;
}

// Steps 1 to 4 of every tab: the click, the flags, the pages and the highlight.
void SelectMenu::ShowTab(Tab tab) {
  CloseSkinTutorial();
  GM->SoundPlay(0);
  b_Option = tab == Tab::Settings;
  GM->b_StageList = tab == Tab::List;
  SetShown(ListBTN_OBJ, tab == Tab::List);
  SetShown(SkinBTN_OBJ, tab == Tab::Skins);
  SetShown(MarketBTN_OBJ, tab == Tab::Shop);
  SetShown(OptionBTN_OBJ, tab == Tab::Settings);
  Hide(GM->LevelListUi);
  if (tab != Tab::Shop) Hide(GM->ShopUI_Main);
  if (tab == Tab::Shop) GM->ShowMenuShopPage();
  const engine::ObjectRef anchors[] = {ListSelct_OBJ, SkinSelct_OBJ, MarketSelct_OBJ, OptionSelct_OBJ};
  const engine::ObjectRef& anchor = anchors[static_cast<int>(tab)];
  if (SelectImg_OBJ && anchor) SelectImg_OBJ->SetPosition(anchor->position());
  NameComingPages();
  // The random draw is the skins page's likeliest next screen: it is got ready first.
  if (tab == Tab::Skins) engine::ShowsFirst(GM->RandomSkinUI);
}

// From the menu the player most often opens the level pages, the skins page and the shop (and
// from the skins page the random draw), and from any other tab goes back to the stage list: the
// window gets them ready while the menu rests, the stage list and the level pages first (a page
// already shown drops out of the coming screens).
void SelectMenu::NameComingPages() {
  engine::ShowsNext(ListBTN_OBJ);
  engine::ShowsNext(GM->LevelListUi);
  engine::ShowsNext(SkinBTN_OBJ);
  engine::ShowsNext(MarketBTN_OBJ);
  engine::ShowsNext(GM->ShopUI_Main);
}

// Leaving the level-page panel this way brings the stage list back, so the list tab is never empty.
void SelectMenu::SelectGoMain() {
  const bool levelPagesShown = GM->LevelListUi && GM->LevelListUi->IsLive();
  ShowTab(Tab::List);
  if (levelPagesShown) Show(GM->ListUi);
  GM->CoinShopBtnAni2_Stop();
  GM->SkinAlarm();
  FreecoinOutline_Stop();
}

void SelectMenu::SelectSkinBtn() {
  ShowTab(Tab::Skins);
  SetText(GM->UnlockSkinTxt, std::to_string(GM->UnlockSkinNum) + "/80");
  GM->CoinShopBtnAni2_Stop();
  GM->SkinAlarm();
  Hide(GM->SkinAlarmOBJ);
  if (GM->UnlockSkinNum == 1) {
    GM->GS = GameState::BackLock;
    Show(GM->Tuto_Randomskin);
    StartCoroutine(&SelectMenu::SkinTuto_Outline);
  }
  FreecoinOutline_Stop();
}

void SelectMenu::SelectMarketBtn() {
  ShowTab(Tab::Shop);
  GM->CoinShopBtnAni2();
  GM->SkinAlarm();
  Hide(GM->FreeCoinAlarmOBJ);
  if (FreeCoinsReady())
    FreecoinOutline_Start();
  else
    FreecoinOutline_Stop();
}

void SelectMenu::SelectOptionBtn() {
  ShowTab(Tab::Settings);
  GM->CoinShopBtnAni2_Stop();
  GM->SkinAlarm();
  if (auto* social = gameObject().GetComponent<social::SocialManager>()) social->LoginCheck();
  FreecoinOutline_Stop();
}

void SelectMenu::SelectMarketBtn_Skin() {
  // The popup's buttons may still be popping in; their last step would bring its state back.
  GM->StopCoroutine(&board::GameManager::SkinBuyBtnAni_GoShop);
  Hide(GM->BuySkinUi);
  Hide(GM->GoShopUI);
  SelectMarketBtn();
  GM->GS = GameState::Main;
}

}  // namespace screens
