// The hub record: the shared state of the running game, read and written directly by every
// component, and the hub's own operations. It lives on the main camera object of the scene "Main".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/generated_stage.h"
#include "board/stage_events.h"
#include "engine/audio_clip.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace localization {
class LocalizingManager;
}

namespace board {

class GameManager : public engine::Behaviour<GameManager> {
 public:
  static constexpr const char* kTypeName = "GameManager";
  static void Describe(engine::TypeBuilder<GameManager>& t);

  static constexpr int kHintSlots = 128;  // longer than any stage's solution
  static constexpr int kSkinCount = 80;
  static constexpr int kHistorySize = 99;  // entries of every tile's history

  // Screen state
  GameState GS = GameState::Title;

  // Stage identity and progress
  int CurrentStageID = 0;
  int CurrentLevelID = 0;
  int ListNum = 0;
  int LastStageID = 0;
  int LastClearStageID = 0;
  int LastOpenLevel = 4;

  // Board counters (valid while a stage is on the board)
  int PlayCount = 0;
  int ClearCount = 0;
  int Star2Count = 0;
  int Star3Count = 0;
  int TurnCount = 0;
  int LightOffNUM = 0;
  int FreezeHexaNum = 0;
  int MirrorModeClearNum = 0;
  int ResultStarNum = 0;

  // Board objects
  std::vector<engine::ObjectRef> AllHexa{};
  engine::ObjectRef CurrentLevelOBJ{};
  std::vector<engine::ObjectRef> HintHexaObj = std::vector<engine::ObjectRef>(kHintSlots);

  // Stage settings copied from the level template
  bool MirrorMode = false;
  bool b_TimeMode = false;
  bool b_BonusCoins = false;
  int BonusHintNum = 0;

  // Flow flags
  bool _NextLevel = false;
  bool _UsedContinue = false;
  bool b_Tutorial = false;
  bool b_HintMenu = false;
  bool b_StageList = false;
  bool b_StartStarLoad = false;
  bool b_Loding = false;
  bool b_MenuShopLeft = false;  // a stage started over the menu's shop page, which comes back with the menu

  // Hints and items
  bool b_Hint = false;
  int HintMaxNum = 0;
  int OpenHintNum = 0;
  int CurrentHintNum = 0;
  int HintItemNum = 0;
  bool b_TurnItem = false;
  int i_TurnItemNum = 0;
  int i_ReturnItemNum = 0;

  // Coins and skins
  int Coins = 0;
  int TempSpendCoins = 0;
  int SkinNum = 0;
  int UnlockSkinNum = 0;
  engine::SpriteRef SkinFrontIMG{};
  engine::SpriteRef SkinBackIMG{};
  bool b_SkinRotation = false;
  std::vector<engine::SpriteRef> RandomSkinIMG = std::vector<engine::SpriteRef>(kSkinCount);

  // Board art
  std::array<engine::SpriteRef, 3> FreezeIMG{};
  engine::SpriteRef HideIMG{};

  // Sound and layout
  int SoundOFF = 0;
  bool b_ReduceMotion = false;  // the player's setting: the decorative animations hold still
  engine::ObjectRef Resolution_Point{};
  float ResolutionNum = 0;

  // Screen references
  // Title
  engine::ObjectRef TitleUi;
  engine::ObjectRef StartBtnOBJ;
  engine::ObjectRef MainUiStart;
  engine::ObjectRef SeneEffect;

  // Main menu and stage list
  engine::ObjectRef MainUi;
  engine::ObjectRef LevelListUi;
  engine::ObjectRef ListUi;
  engine::ObjectRef LevelNumTXT;
  engine::ObjectRef LevelSelectBtn_L;
  engine::ObjectRef LevelSelectBtn_R;
  engine::ObjectRef LevelScrollRect;
  engine::ObjectRef StageSelectEff;
  engine::ObjectRef StageSelectButton;
  std::vector<engine::ObjectRef> LevelListBtnOBJ =
      std::vector<engine::ObjectRef>(5);  // the level page buttons

  // Stage top bar and board
  engine::ObjectRef GameUi;
  engine::ObjectRef InGameUpUi;
  engine::ObjectRef CountText;
  engine::ObjectRef CountObj;
  std::vector<engine::ObjectRef> StarPreviewOBJ = std::vector<engine::ObjectRef>(3);
  std::vector<engine::ObjectRef> PauseBtnOBJ = std::vector<engine::ObjectRef>(2);
  engine::ObjectRef TimerOBJ;
  engine::ObjectRef HourhandOBJ;
  engine::ObjectRef TimeLeftTxt;  // the clock's seconds left, as a number
  engine::ObjectRef CollectCoinsOBJ;
  engine::ObjectRef CoinsText;
  engine::ObjectRef SeneEffect2;

  // Hint and item buttons
  engine::ObjectRef HintBtnOBJ;
  engine::ObjectRef HintTouchEff;
  engine::ObjectRef HintUseMenu;
  engine::ObjectRef HintItemNumTxt;
  engine::ObjectRef HintItemTextOBJ;
  engine::ObjectRef HintReplayEff;
  engine::ObjectRef HintReplayTxtOBJ;
  engine::ObjectRef PlayAgainHIntEff;
  std::vector<engine::ObjectRef> HintUseBtnOBJ = std::vector<engine::ObjectRef>(2);
  engine::ObjectRef TurnBtnOBJ;
  engine::ObjectRef TurnOn_Eff;
  engine::ObjectRef TurnItemNumTxt;
  engine::ObjectRef ReturnBtnOBJ;
  engine::ObjectRef ReturnTextOBJ;
  engine::ObjectRef ReturnItemNumTxt;
  engine::ObjectRef AddCountOn_Eff;

  // Game over and continue
  engine::ObjectRef GameOverUi;
  std::vector<engine::ObjectRef> ContinueBtnOBJ = std::vector<engine::ObjectRef>(5);

  // Result and bonus
  engine::ObjectRef ClearEffect;
  engine::ObjectRef ClearTextOBJ;
  engine::ObjectRef ClearStageTxt;
  std::vector<engine::ObjectRef> ClearMenuOBJ;
  engine::ObjectRef ResultStarUi1;
  engine::ObjectRef ResultStarUi2;
  engine::ObjectRef ResultStarUi3;
  engine::ObjectRef ResultClearBTN;
  engine::ObjectRef BonusCoinOBJ;
  engine::ObjectRef BonusCoinTxt;
  engine::ObjectRef BonusUI_Ingame;
  engine::ObjectRef BonusUI_Coins;
  engine::ObjectRef BonusUI_Hint;
  engine::ObjectRef BonusUI_HintTxt;

  // Shops
  engine::ObjectRef ShopUI_Ingame;
  engine::ObjectRef ShopUI_Main;
  engine::ObjectRef ShopUI_Coin;
  engine::ObjectRef ShopUI_Hint;
  engine::ObjectRef HintNumShop_Txt;
  engine::ObjectRef HintNumShop_OBJ;
  std::vector<engine::ObjectRef> CoinShopBtnOBJ = std::vector<engine::ObjectRef>(8);
  std::vector<engine::ObjectRef> HintShopBtnOBJ = std::vector<engine::ObjectRef>(7);
  std::vector<engine::ObjectRef> NeedCoinBtnOBJ = std::vector<engine::ObjectRef>(2);
  engine::ObjectRef BuyItemsEff;
  engine::ObjectRef BuyHintEff;

  // Skins
  engine::ObjectRef SkinMenuUI;
  engine::ObjectRef BuySkinUi;
  engine::ObjectRef SkinPreviewIMG;
  engine::ObjectRef SkinPreviewIMG_Random;
  engine::ObjectRef CoinPreviewTxt;
  engine::ObjectRef SkinBuyBtn;
  engine::ObjectRef SkinGoshopBtn;
  engine::ObjectRef SkinNeedcoinTxt;
  engine::ObjectRef SkinTempOBJ;
  engine::ObjectRef SkinUnlockEff;
  engine::ObjectRef SkinSelectEff;
  engine::ObjectRef SkinAlarmOBJ;
  engine::ObjectRef GoShopUI;
  engine::ObjectRef RandomSkinUI;
  engine::ObjectRef NewIconOBJ;
  engine::ObjectRef UnlockSkinTxt;
  engine::ObjectRef Tuto_Randomskin;
  engine::ObjectRef Tuto_RandomskinBtn;
  std::vector<engine::ObjectRef> SkinRandomBtnOBJ = std::vector<engine::ObjectRef>(2);
  std::vector<engine::ObjectRef> SkinBuyBtnOBJ = std::vector<engine::ObjectRef>(3);

  // Options, review, free coins
  engine::ObjectRef OptionUi;
  std::vector<engine::ObjectRef> OptionMenuOBJ = std::vector<engine::ObjectRef>(2);
  engine::ObjectRef SoundOnIMG;
  engine::ObjectRef SoundOffIMG;
  engine::ObjectRef ReduceMotionOnIMG;
  engine::ObjectRef ReduceMotionOffIMG;
  engine::ObjectRef ReviewUI;
  engine::ObjectRef ReviewBtn_Later;
  engine::ObjectRef ReviewBtn_No;
  engine::ObjectRef FreeCoinAlarmOBJ;

  // Authored art, effects, sound and helpers found at start
  std::shared_ptr<engine::GameObject> TurnEffect, UnFreezeEff, UnFreezeEff2;
  std::shared_ptr<engine::GameObject> LevelModel;
  std::vector<engine::AudioClipRef> Sound;
  engine::AudioSource* AS = nullptr;
  localization::LocalizingManager* LocalMng = nullptr;
  StageEvents* stageEvents = nullptr;   // set by the scene when the services' side is present
  GeneratedStage* Generated = nullptr;  // the generated stage being played; null on numbered stages
  // The stage events' receiver; without services, one that ignores them.
  StageEvents& Events() const;

  // Operations, grouped by the part of the game that owns them. Each group is defined in its own
  // file and registers its names (for delayed calls, routines, bindings and scripts) in its own
  // Describe function, which GameManager::Describe calls.

  // Sound: plays clip `Nem` of `Sound`, cutting off the one playing.
  void SoundPlay(int Nem);

  // Board: back to play after a tap, and the turn and return items.
  static void DescribeBoard(engine::TypeBuilder<GameManager>& t);
  void gameplay();
  void SelectTurnItem();
  void SelectRetrunItem();
  bool ItemsLive() const;  // the item buttons act only while a stage is played
  void ReturnTextOff();
  void RetrunItemDelay();
  void OpenItemPanel();

  // Stage flow: starting, replaying and leaving a stage (stages/stage_flow.cpp).
  static void DescribeStageFlow(engine::TypeBuilder<GameManager>& t);
  void PlayButton();
  void RePlayButton();
  engine::Routine PlayButton2();
  void NextLevel();
  void AddNextHexa();
  void GoHome();
  engine::Routine GoHome2();
  void NextStage();
  void NextStage2();
  void Replay();
  void Reset();
  void HideStageMessage();
  bool StartStage();
  std::shared_ptr<engine::GameObject> LoadStageModel(std::string& error);
  bool StageRoutineRunning() const;
  void HideStagePanels();
  void ForgetStagePanelsComing();
  engine::ObjectRef StageErrorOBJ;   // the short message shown when a stage cannot be loaded
  engine::ObjectRef InGamePauseBtn;  // the top bar's pause button

  // Stage list: level pages, the list's scroll to the last stage, arrows and marker (stages/stage_list.cpp).
  static void DescribeStageList(engine::TypeBuilder<GameManager>& t);
  void LastStageLoad();
  void SelectLevel_Start();
  void SelectLevel_R();
  void SelectLevel_L();
  void SelectLevel_NextLevel();
  void SelectLevelRetrun();
  void SelectLevelBtn_Ctrl();
  void StageSelectEff_Ctrl();
  void DelayStarLoad();

  // Screens: the hub's start, the title and leaving it (screens/hub_start.cpp).
  static void DescribeTitle(engine::TypeBuilder<GameManager>& t);
  void Start() override;
  void StartButtonON();
  engine::Routine StartTextOnOff();
  void StartButton();
  void StartButton2();
  void SkinMenuOn();

  // Screens: pause panel, mute and reduce-motion toggles, review prompt and support mail
  // (screens/options.cpp).
  static void DescribeOptions(engine::TypeBuilder<GameManager>& t);
  void SelectSound();
  void SelectReduceMotion();
  void ApplyReduceMotion();
  void GoOptionMenu();
  void ExitOptionMenu();
  void ReviewMenuON();
  void GoReview();
  void CloseReviewMenu();
  void CloseReviewMenu_forever();
  void MailSend();

  // Economy: the coin wallet, its spend pattern and the spent-coins statistic (economy/wallet.cpp).
  static void DescribeWallet(engine::TypeBuilder<GameManager>& t);
  void SaveSpendCoins();
  void TakeCoins(int price);    // the balance lowered, stored and shown
  void RecordSpend(int price);  // the spend handed to the statistic

  // Economy: hints and the pointer over the board (economy/hints.cpp).
  static void DescribeHints(engine::TypeBuilder<GameManager>& t);
  void SelectHintItem();
  void SelectHintItem_Use();
  void SelectHintItem_Use2();
  void SelectHintItem_Close();
  void AddHintItem();
  void OpenHintShop();

  // Economy: the item shop, the in-stage item panel and the clear-bonus panel (economy/item_shop.cpp).
  static void DescribeItemShop(engine::TypeBuilder<GameManager>& t);
  void SelectAddHintItem01();
  void SelectAddHintItem05();
  void SelectAddHintItem10();
  void SelectAddHintItem25();
  void SelectAddHintItem50();
  void SelectAddTurnItem1();
  void SelectAddTurnItem10();
  void SelectAddReturnItem1();
  void SelectAddReturnItem10();
  void CloseItemShopUI();
  void CloseCoinsShopUI();
  void CloseBonusItemUI();
  void CloseIngameItemUI();
  void BuyHints(int price, int amount);
  void GrantItems(bool turnItems, int amount);
  void PopInShop();
  void ShowMenuShopPage();  // the main menu's shop tab: the coin page in the shop's frame

  // Economy: losing a stage and the continue (economy/continue_offer.cpp).
  static void DescribeContinue(engine::TypeBuilder<GameManager>& t);
  void ContinueEffect();
  engine::Routine ContinueEff();
  void SelectCoincontinue();
  void Selectcontinue2();

  // Economy: the skin popup, the badges and closing the draw panel (economy/skin_shop.cpp).
  static void DescribeSkinShop(engine::TypeBuilder<GameManager>& t);
  void SkinAlarm();
  void SelectUnlockSkin();
  void SkinUiOff();
  void CloseGoShopUI();
  void CloseRandomSkinUi();
  // The skin popup for a skin of `price` coins: its buy button when the balance pays for it, else
  // the message with the way to the shop.
  void OpenSkinPopup(const engine::SpriteRef& preview, int price);
  void ShowSkinNeedCoins(const engine::SpriteRef& preview, int price);

  // Economy: the pop-in of a panel's buttons, one after another (economy/attention.cpp).
  static void DescribeAttention(engine::TypeBuilder<GameManager>& t);
  engine::Routine ContinueBtnAni();
  engine::Routine HintShopBtnAni();
  engine::Routine CoinShopBtnAni();
  engine::Routine ListBtnAni();
  engine::Routine HintUseBtnAni();
  engine::Routine SkinRandomBtnAni();
  engine::Routine SkinBuyBtnAni();
  engine::Routine SkinBuyBtnAni_GoShop();
  engine::Routine NeedCoinBtnAni();
  engine::Routine ClearMenuAni();
  engine::Routine PauseBtnAni();
  void HintShopBtnAniStop();
  void CoinShopBtnAni2();
  void CoinShopBtnAni2_Stop();
  void ClearMenuAni2();
  void SkinRandomBtnAni2();
  void SkinBuyBtnAni2();
  void SkinBuyBtnAni_GoShop2();
  void NeedCoinBtnAni2();
};

// The hub of the running scene: the GameManager on the main camera object.
GameManager* FindHub(const engine::Component& from);

}  // namespace board
