// The hub's field table, and how components find the hub.
#include "board/game_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace board {

// Builds the hub's field table and gives components their two ways to reach shared state. Describe
// pairs a string with a member pointer for the listed fields, then hands the same builder to the
// group functions, which add their own names. FindHub searches the caller's scene for the
// GameManager, the record that tiles and other components read and write directly. Events gives
// the hub's code a receiver for stage events whether or not one is attached, so a caller needs no
// null test.
void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
  // The string and the member pointer are separate arguments, so the compiler does not check that
  // they agree. Renaming a member changes only the pointer, and the string keeps the old name
  // until it is edited too.
  t.Field("GS", &GameManager::GS);
  t.Field("CurrentStageID", &GameManager::CurrentStageID);
  t.Field("CurrentLevelID", &GameManager::CurrentLevelID);
  t.Field("ListNum", &GameManager::ListNum);
  t.Field("LastStageID", &GameManager::LastStageID);
  t.Field("LastClearStageID", &GameManager::LastClearStageID);
  // Starts at 4, while the other stage and progress numbers above start at 0.
  t.Field("LastOpenLevel", &GameManager::LastOpenLevel);
  t.Field("PlayCount", &GameManager::PlayCount);
  t.Field("ClearCount", &GameManager::ClearCount);
  t.Field("Star2Count", &GameManager::Star2Count);
  t.Field("Star3Count", &GameManager::Star3Count);
  // Doubles as the index into each tile's ReturnCount history: at TurnCount 3, SaveHexaRot writes
  // entry 3 and ReturnHexa reads entry 3. It therefore has to be set before the tiles are told to
  // save or restore.
  t.Field("TurnCount", &GameManager::TurnCount);
  // A running total kept by the tiles themselves. A tile that starts unlit adds 1, and a toggle
  // adds or subtracts 1. ReturnHexa only adds, so the total is right after a restore only if it
  // was 0 before the tiles began.
  t.Field("LightOffNUM", &GameManager::LightOffNUM);
  // Counts tiles whose lock is 1 to 3, not the locks' strength: a tile starting at 3 adds 1, and
  // only the tap that brings it to 0 takes that 1 away.
  t.Field("FreezeHexaNum", &GameManager::FreezeHexaNum);
  // SaveHexaRot adds 1 for a matching tile and never subtracts, so the number describes a single
  // pass over the board only when it starts that pass at 0.
  t.Field("MirrorModeClearNum", &GameManager::MirrorModeClearNum);
  t.Field("ResultStarNum", &GameManager::ResultStarNum);
  t.Field("AllHexa", &GameManager::AllHexa);
  t.Field("CurrentLevelOBJ", &GameManager::CurrentLevelOBJ);
  // Holds kHintSlots (128) empty references from construction, so a slot can be assigned by index,
  // whereas AllHexa starts with no elements.
  t.Field("HintHexaObj", &GameManager::HintHexaObj);
  t.Field("MirrorMode", &GameManager::MirrorMode);
  t.Field("b_TimeMode", &GameManager::b_TimeMode);
  t.Field("b_BonusCoins", &GameManager::b_BonusCoins);
  t.Field("BonusHintNum", &GameManager::BonusHintNum);
  t.Field("_NextLevel", &GameManager::_NextLevel);
  t.Field("_UsedContinue", &GameManager::_UsedContinue);
  t.Field("b_Tutorial", &GameManager::b_Tutorial);
  t.Field("b_HintMenu", &GameManager::b_HintMenu);
  t.Field("b_StageList", &GameManager::b_StageList);
  t.Field("b_StartStarLoad", &GameManager::b_StartStarLoad);
  t.Field("b_Loding", &GameManager::b_Loding);
  t.Field("b_Hint", &GameManager::b_Hint);
  t.Field("HintMaxNum", &GameManager::HintMaxNum);
  t.Field("OpenHintNum", &GameManager::OpenHintNum);
  t.Field("CurrentHintNum", &GameManager::CurrentHintNum);
  t.Field("HintItemNum", &GameManager::HintItemNum);
  t.Field("b_TurnItem", &GameManager::b_TurnItem);
  t.Field("i_TurnItemNum", &GameManager::i_TurnItemNum);
  t.Field("i_ReturnItemNum", &GameManager::i_ReturnItemNum);
  t.Field("Coins", &GameManager::Coins);
  t.Field("TempSpendCoins", &GameManager::TempSpendCoins);
  t.Field("SkinNum", &GameManager::SkinNum);
  t.Field("UnlockSkinNum", &GameManager::UnlockSkinNum);
  t.Field("SkinFrontIMG", &GameManager::SkinFrontIMG);
  t.Field("SkinBackIMG", &GameManager::SkinBackIMG);
  // Tiles read this when they start and when their last lock breaks; changing it does not by
  // itself start or stop a spin already under way.
  t.Field("b_SkinRotation", &GameManager::b_SkinRotation);
  t.Field("RandomSkinIMG", &GameManager::RandomSkinIMG);
  // Exactly three pictures, indexed by lock minus one: a tile with b_Freeze 3 shows entry 2, and
  // one with b_Freeze 1 shows entry 0.
  t.Field("FreezeIMG", &GameManager::FreezeIMG);
  t.Field("HideIMG", &GameManager::HideIMG);
  t.Field("SoundOFF", &GameManager::SoundOFF);
  t.Field("b_ReduceMotion", &GameManager::b_ReduceMotion);
  t.Field("Resolution_Point", &GameManager::Resolution_Point);
  t.Field("ResolutionNum", &GameManager::ResolutionNum);
  t.Field("TitleUi", &GameManager::TitleUi);
  t.Field("StartBtnOBJ", &GameManager::StartBtnOBJ);
  t.Field("MainUiStart", &GameManager::MainUiStart);
  t.Field("SeneEffect", &GameManager::SeneEffect);
  t.Field("MainUi", &GameManager::MainUi);
  t.Field("LevelListUi", &GameManager::LevelListUi);
  t.Field("ListUi", &GameManager::ListUi);
  t.Field("LevelNumTXT", &GameManager::LevelNumTXT);
  t.Field("LevelSelectBtn_L", &GameManager::LevelSelectBtn_L);
  t.Field("LevelSelectBtn_R", &GameManager::LevelSelectBtn_R);
  t.Field("LevelScrollRect", &GameManager::LevelScrollRect);
  t.Field("StageSelectEff", &GameManager::StageSelectEff);
  t.Field("StageSelectButton", &GameManager::StageSelectButton);
  // The list fields with a fixed set of buttons are created at full length, five here, so their
  // indices exist before the references are filled in.
  t.Field("LevelListBtnOBJ", &GameManager::LevelListBtnOBJ);
  t.Field("GameUi", &GameManager::GameUi);
  t.Field("InGameUpUi", &GameManager::InGameUpUi);
  t.Field("CountText", &GameManager::CountText);
  t.Field("CountObj", &GameManager::CountObj);
  t.Field("StarPreviewOBJ", &GameManager::StarPreviewOBJ);
  t.Field("PauseBtnOBJ", &GameManager::PauseBtnOBJ);
  t.Field("TimerOBJ", &GameManager::TimerOBJ);
  t.Field("HourhandOBJ", &GameManager::HourhandOBJ);
  t.Field("TimeLeftTxt", &GameManager::TimeLeftTxt);
  t.Field("CollectCoinsOBJ", &GameManager::CollectCoinsOBJ);
  t.Field("CoinsText", &GameManager::CoinsText);
  t.Field("SeneEffect2", &GameManager::SeneEffect2);
  t.Field("HintBtnOBJ", &GameManager::HintBtnOBJ);
  t.Field("HintTouchEff", &GameManager::HintTouchEff);
  t.Field("HintUseMenu", &GameManager::HintUseMenu);
  t.Field("HintItemNumTxt", &GameManager::HintItemNumTxt);
  t.Field("HintItemTextOBJ", &GameManager::HintItemTextOBJ);
  t.Field("HintReplayEff", &GameManager::HintReplayEff);
  t.Field("HintReplayTxtOBJ", &GameManager::HintReplayTxtOBJ);
  t.Field("PlayAgainHIntEff", &GameManager::PlayAgainHIntEff);
  t.Field("HintUseBtnOBJ", &GameManager::HintUseBtnOBJ);
  t.Field("TurnBtnOBJ", &GameManager::TurnBtnOBJ);
  t.Field("TurnOn_Eff", &GameManager::TurnOn_Eff);
  t.Field("TurnItemNumTxt", &GameManager::TurnItemNumTxt);
  t.Field("ReturnBtnOBJ", &GameManager::ReturnBtnOBJ);
  t.Field("ReturnTextOBJ", &GameManager::ReturnTextOBJ);
  t.Field("ReturnItemNumTxt", &GameManager::ReturnItemNumTxt);
  t.Field("AddCountOn_Eff", &GameManager::AddCountOn_Eff);
  t.Field("GameOverUi", &GameManager::GameOverUi);
  t.Field("ContinueBtnOBJ", &GameManager::ContinueBtnOBJ);
  t.Field("ClearEffect", &GameManager::ClearEffect);
  t.Field("ClearTextOBJ", &GameManager::ClearTextOBJ);
  t.Field("ClearStageTxt", &GameManager::ClearStageTxt);
  t.Field("ClearMenuOBJ", &GameManager::ClearMenuOBJ);
  t.Field("ResultStarUi1", &GameManager::ResultStarUi1);
  t.Field("ResultStarUi2", &GameManager::ResultStarUi2);
  t.Field("ResultStarUi3", &GameManager::ResultStarUi3);
  t.Field("ResultClearBTN", &GameManager::ResultClearBTN);
  t.Field("BonusCoinOBJ", &GameManager::BonusCoinOBJ);
  t.Field("BonusCoinTxt", &GameManager::BonusCoinTxt);
  t.Field("BonusUI_Ingame", &GameManager::BonusUI_Ingame);
  t.Field("BonusUI_Coins", &GameManager::BonusUI_Coins);
  t.Field("BonusUI_Hint", &GameManager::BonusUI_Hint);
  t.Field("BonusUI_HintTxt", &GameManager::BonusUI_HintTxt);
  t.Field("ShopUI_Ingame", &GameManager::ShopUI_Ingame);
  t.Field("ShopUI_Main", &GameManager::ShopUI_Main);
  t.Field("ShopUI_Coin", &GameManager::ShopUI_Coin);
  t.Field("ShopUI_Hint", &GameManager::ShopUI_Hint);
  t.Field("HintNumShop_Txt", &GameManager::HintNumShop_Txt);
  t.Field("HintNumShop_OBJ", &GameManager::HintNumShop_OBJ);
  t.Field("CoinShopBtnOBJ", &GameManager::CoinShopBtnOBJ);
  t.Field("HintShopBtnOBJ", &GameManager::HintShopBtnOBJ);
  t.Field("NeedCoinBtnOBJ", &GameManager::NeedCoinBtnOBJ);
  t.Field("BuyItemsEff", &GameManager::BuyItemsEff);
  t.Field("BuyHintEff", &GameManager::BuyHintEff);
  t.Field("SkinMenuUI", &GameManager::SkinMenuUI);
  t.Field("BuySkinUi", &GameManager::BuySkinUi);
  t.Field("SkinPreviewIMG", &GameManager::SkinPreviewIMG);
  t.Field("SkinPreviewIMG_Random", &GameManager::SkinPreviewIMG_Random);
  t.Field("CoinPreviewTxt", &GameManager::CoinPreviewTxt);
  t.Field("SkinBuyBtn", &GameManager::SkinBuyBtn);
  t.Field("SkinGoshopBtn", &GameManager::SkinGoshopBtn);
  t.Field("SkinNeedcoinTxt", &GameManager::SkinNeedcoinTxt);
  t.Field("SkinTempOBJ", &GameManager::SkinTempOBJ);
  t.Field("SkinUnlockEff", &GameManager::SkinUnlockEff);
  t.Field("SkinSelectEff", &GameManager::SkinSelectEff);
  t.Field("SkinAlarmOBJ", &GameManager::SkinAlarmOBJ);
  t.Field("GoShopUI", &GameManager::GoShopUI);
  t.Field("RandomSkinUI", &GameManager::RandomSkinUI);
  t.Field("NewIconOBJ", &GameManager::NewIconOBJ);
  t.Field("UnlockSkinTxt", &GameManager::UnlockSkinTxt);
  t.Field("Tuto_Randomskin", &GameManager::Tuto_Randomskin);
  t.Field("Tuto_RandomskinBtn", &GameManager::Tuto_RandomskinBtn);
  t.Field("SkinRandomBtnOBJ", &GameManager::SkinRandomBtnOBJ);
  t.Field("SkinBuyBtnOBJ", &GameManager::SkinBuyBtnOBJ);
  t.Field("OptionUi", &GameManager::OptionUi);
  t.Field("OptionMenuOBJ", &GameManager::OptionMenuOBJ);
  t.Field("SoundOnIMG", &GameManager::SoundOnIMG);
  t.Field("SoundOffIMG", &GameManager::SoundOffIMG);
  t.Field("ReduceMotionOnIMG", &GameManager::ReduceMotionOnIMG);
  t.Field("ReduceMotionOffIMG", &GameManager::ReduceMotionOffIMG);
  t.Field("ReviewUI", &GameManager::ReviewUI);
  t.Field("ReviewBtn_Later", &GameManager::ReviewBtn_Later);
  t.Field("ReviewBtn_No", &GameManager::ReviewBtn_No);
  t.Field("FreeCoinAlarmOBJ", &GameManager::FreeCoinAlarmOBJ);
  // The eleven group functions declared in the header are all called here with the same builder. A
  // new group has to be added to this run, or the names it registers never reach the table.
  DescribeBoard(t);
  DescribeStageFlow(t);
  DescribeTitle(t);
  DescribeOptions(t);
  DescribeStageList(t);
  DescribeWallet(t);
  DescribeHints(t);
  DescribeItemShop(t);
  DescribeContinue(t);
  DescribeAttention(t);
  DescribeSkinShop(t);
}

// Searches by type, not by object name or camera, so it relies on the scene holding a single
// GameManager. The caller receives a plain pointer and does not own the hub. HexagonTurn::Start
// stores it and uses it at once, so the hub must be in the scene before a tile starts.
GameManager* FindHub(const engine::Component& from) {
  return from.engine().scene().FindObjectOfType<GameManager>();
}

// Returns a reference in both cases, so hub code can report an event without testing stageEvents.
// The function is const because it only reads the pointer; the receiver behind it stays
// modifiable.
StageEvents& GameManager::Events() const {
  // A game without services (tools, some tests) plays the same; nobody hears of it.
  class Unheard : public StageEvents {
    // The empty bodies are what make silence possible. If StageEvents gains another pure virtual
    // function, it needs a body here as well, or Unheard becomes abstract and the static object
    // below no longer compiles.
    void Event_LevelStart() override {}
    void Event_StageComplete() override {}
    void Event_StageFail() override {}
    void Event_UsedHint() override {}
    void ReportStageClear(int) override {}
    void ReportAchievement(Achievement) override {}
  };
  // Static, so the returned reference stays valid after the call. One object serves every hub,
  // which does no harm because it holds no data.
  static Unheard unheard;
  // The pointer is tested on each call, so a receiver attached later is used from the next call
  // on. A reference kept from before that would still lead to the silent one.
  return stageEvents ? *stageEvents : unheard;
}

}  // namespace board
