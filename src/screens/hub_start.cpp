// The hub's start in the scene "Main" (stored counts, sound, motion, layout), the title's blinking
// prompt and start button, and the hand-over to the main menu.
#include "board/game_manager.h"
#include "economy/coin_gift.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/localizing_manager.h"
#include "persistence/sealed_store.h"

namespace board {

using engine::Hide;
using engine::Show;
using engine::ShowsNext;

void GameManager::DescribeTitle(engine::TypeBuilder<GameManager>& t) {
  t.Op("StartButtonON", &GameManager::StartButtonON)
      .Routine("StartTextOnOff", &GameManager::StartTextOnOff)
      .Op("StartButton", &GameManager::StartButton)
      .Op("StartButton2", &GameManager::StartButton2)
      .Op("SkinMenuOn", &GameManager::SkinMenuOn);
}

namespace {

// The right edge of a 9:16 view lies 5.6 units right of the centre; wider views scale boards up.
constexpr float kNarrowViewEdge = 5.6f;

void ApplyMute(GameManager& hub) {
  if (hub.AS) hub.AS->mute = hub.SoundOFF != 0;
  engine::SetShown(hub.SoundOnIMG, hub.SoundOFF == 0);
  engine::SetShown(hub.SoundOffIMG, hub.SoundOFF != 0);
}

int LoadCounter(const persistence::SealedPrefs& sealed, const persistence::keys::Key& key,
                const engine::ObjectRef& counter) {
  const int value = sealed.GetInt(key);
  engine::SetText(counter, std::to_string(value));
  return value;
}

}  // namespace

// The sealed store's key strings are constants of the build, so it needs no installing here.
void GameManager::Start() {
  namespace keys = persistence::keys;
  const auto sealed = persistence::Sealed(engine());
  LocalMng = gameObject().GetComponent<localization::LocalizingManager>();
  engine().targetFrameRate = 60;
  AS = gameObject().GetComponent<engine::AudioSource>();
  SoundOFF = sealed.GetInt(keys::Sound);
  ApplyMute(*this);
  b_ReduceMotion = sealed.GetInt(keys::ReduceMotion) != 0;
  ApplyReduceMotion();
  StartCoroutine(&GameManager::StartTextOnOff);
  LastClearStageID = sealed.GetInt(keys::LastclearStage);
  CurrentLevelID = sealed.GetInt(keys::CurrentLevelID);
  Hide(CollectCoinsOBJ);
  Coins = LoadCounter(sealed, keys::Coins, CoinsText);
  HintItemNum = LoadCounter(sealed, keys::HintItemNum, HintItemNumTxt);
  i_TurnItemNum = LoadCounter(sealed, keys::TurnItemNum, TurnItemNumTxt);
  i_ReturnItemNum = LoadCounter(sealed, keys::ReturnItemNum, ReturnItemNumTxt);
  SkinNum = sealed.GetInt(keys::SkinNum);
  UnlockSkinNum = 1;
  if (Resolution_Point) ResolutionNum = Resolution_Point->position().x - kNarrowViewEdge;
  Hide(OptionMenuOBJ[0]);
  Show(OptionMenuOBJ[1]);
  Invoke(&GameManager::StartButtonON, 2.0);
}

void GameManager::StartButtonON() {
  Show(StartBtnOBJ);
  // A touch leads to the main menu: the window gets it ready while the title waits.
  ShowsNext(MainUi);
}

engine::Routine GameManager::StartTextOnOff() {
  while (true) {
    Show(MainUiStart);
    co_await engine::WaitForSeconds(0.5);
    Hide(MainUiStart);
    co_await engine::WaitForSeconds(0.5);
    co_await engine::NextFrame();
  }
}

void GameManager::StartButton() {
  SoundPlay(10);
  Hide(StartBtnOBJ);
  Hide(SeneEffect);
  Show(SeneEffect);
  StopCoroutine(&GameManager::StartTextOnOff);
  Invoke(&GameManager::StartButton2, 0.7);
  if (auto* gift = gameObject().GetComponent<economy::CoinGift>()) gift->CoinGiftStart();
  SelectLevel_Start();
  SkinAlarm();
  if (LastClearStageID == 0) Hide(FreeCoinAlarmOBJ);
}

void GameManager::StartButton2() {
  Show(CollectCoinsOBJ);
  Hide(GameUi);
  Hide(TitleUi);
  Show(MainUi);
  Invoke(&GameManager::SkinMenuOn, 0.1);
  GS = GameState::Main;
}

void GameManager::SkinMenuOn() {
  Hide(SkinMenuUI);
  if (SkinMenuUI) SkinMenuUI->SetLocalPosition({0, 0, SkinMenuUI->localPosition().z});
}

}  // namespace board
