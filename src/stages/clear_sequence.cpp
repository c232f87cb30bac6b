// The clear of a stage: the result graded and stored the moment the clear is found, the result
// screen led in on its timetable, the stage achievements, and the tiles' send-off.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/game_manager.h"
#include "board/hexagon_turn.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "puzzle/grading.h"
#include "stages/move_ctrl.h"
#include "stages/stage_select.h"
#include "stages/star_panel_fit.h"

namespace board {

namespace keys = persistence::keys;
using engine::ObjectRef;
using engine::WaitForSeconds;

namespace {

constexpr int kBonusCoins = 5;
constexpr engine::Vec3 kBadgeAlone{0, -120, 0};      // the coin badge by itself
constexpr engine::Vec3 kBadgeBeside{-121, -120, 0};  // moved aside for the three-star element

// What a clear earns. Graded and stored at once; the result screen then shows it.
struct ClearResult {
  int stars = 1;
  int oldStars = 0;   // stored for the stage before this clear
  int starCoins = 0;  // stars not earned before
  int walletAfterStars = 0;
  bool bonusPanel = false;  // the first clear of a stage that gives a bonus
};

int GradeStars(const GameManager& gm) {
  return puzzle::StarsForClear(gm.ClearCount - gm.PlayCount, {gm.Star3Count, gm.Star2Count},
                               gm._UsedContinue);
}

void AddToStat(persistence::SealedPrefs& sealed, const keys::Key& key) {
  sealed.SetInt(key, sealed.GetInt(key) + 1);
}

// Stars first, so that no coins are ever stored for stars that are not.
ClearResult GradeAndStoreWrites(HexagonTurn& tile, GameManager& gm, persistence::SealedPrefs& sealed) {
  ClearResult r;
  r.oldStars = gm.Generated ? gm.Generated->StoredStars() : sealed.GetInt(keys::Stage(gm.CurrentStageID));
  r.stars = GradeStars(gm);
  gm.ResultStarNum = r.stars;
  tile.SaveClearResult();

  const bool firstClear = r.oldStars == 0;
  r.starCoins = std::max(0, r.stars - r.oldStars);
  r.walletAfterStars = gm.Coins + r.starCoins;
  r.bonusPanel = firstClear && (gm.b_BonusCoins || gm.BonusHintNum >= 1);
  const int bonusCoins = r.bonusPanel && gm.b_BonusCoins ? kBonusCoins : 0;
  if (r.starCoins + bonusCoins > 0) {
    gm.Coins = r.walletAfterStars + bonusCoins;
    sealed.SetInt(keys::Coins, gm.Coins);
  }
  if (firstClear) AddToStat(sealed, keys::StageClear);
  if (r.stars == 3 && r.oldStars < 3) AddToStat(sealed, keys::Clear3Stars);
  if (r.bonusPanel && !gm.b_BonusCoins) {
    gm.HintItemNum += gm.BonusHintNum;
    sealed.SetInt(keys::HintItemNum, gm.HintItemNum);
  }
  return r;
}

// One unit: a kill never keeps the stars without their coins and statistics (a replay would not pay).
ClearResult GradeAndStore(HexagonTurn& tile, GameManager& gm) {
  auto sealed = persistence::Sealed(tile.engine());
  ClearResult r;
  sealed.Atomically([&] { r = GradeAndStoreWrites(tile, gm, sealed); });
  return r;
}

// A scale pop: from `from` back to the rest scale over `seconds`, elastic. An earlier pop of the
// same object ends first, so that pops in quick succession all settle on the rest scale.
void PopFrom(engine::Engine& engine, const ObjectRef& object, float from, float seconds) {
  engine::GameObject* o = object.get();
  if (!o) return;
  engine.tweens().Kill(*o, true);
  engine.tweens().Pop(*o, o->localScale(), from, seconds);
}

ObjectRef MenuEntry(const GameManager& gm, size_t i) {
  return i < gm.ClearMenuOBJ.size() ? gm.ClearMenuOBJ[i] : nullptr;
}

ObjectRef FirstChild(const ObjectRef& object) {
  engine::GameObject* o = object.get();
  return o && !o->children().empty() ? ObjectRef(o->children().front()) : nullptr;
}

void SetLocal(const ObjectRef& object, engine::Vec3 position) {
  if (auto* o = object.get()) o->SetLocalPosition(position);
}

void SetUnitScale(const ObjectRef& object) {
  if (auto* o = object.get()) o->SetLocalScale({1, 1, 1});
}

// "2-37" for stage 137: the page counted from 1, then the position on the page.
std::string StageLabel(const GameManager& gm) {
  if (gm.Generated) return gm.Generated->Label();
  return std::to_string(gm.CurrentLevelID + 1) + "-" +
         std::to_string(gm.CurrentStageID - gm.CurrentLevelID * 100);
}

// The stage list's button of this stage gets the new stars at once; the list reloads them from
// the store when it is shown again.
void MarkStageButton(const ObjectRef& button, int stars) {
  auto* select = button ? button->GetComponent<stages::StageSelect>() : nullptr;
  if (!select) return;
  for (int i = 0; i < stars; ++i) engine::Show(select->ResultStarImg[i]);
  select->ClearStarNum = stars;
}

// The result stars of a grade, in the order they pop: one star shows the middle one.
std::vector<ObjectRef> StarsOf(const GameManager& gm, int stars) {
  if (stars == 3) return {gm.ResultStarUi1, gm.ResultStarUi2, gm.ResultStarUi3};
  if (stars == 2) return {gm.ResultStarUi1, gm.ResultStarUi2};
  return {gm.ResultStarUi2};
}

// The scale the `i`th star of a grade pops in from: the first from twice its size.
float StarPopsFrom(size_t i) { return i == 0 ? 2.0f : 1.1f; }

engine::Routine PopStars(engine::Engine& engine, GameManager& gm, ClearResult r, ObjectRef stageButton) {
  const std::vector<ObjectRef> stars = StarsOf(gm, r.stars);
  for (size_t i = 0; i < stars.size(); ++i) {
    if (i > 0) co_await WaitForSeconds(0.15);
    gm.SoundPlay(0);
    engine::Show(stars[i]);
    SetUnitScale(stars[i]);
    PopFrom(engine, stars[i], StarPopsFrom(i), 0.3f);
    PopFrom(engine, MenuEntry(gm, 3), 1.1f, 0.3f);
  }
  MarkStageButton(stageButton, r.stars);
  if (r.starCoins > 0) {
    co_await WaitForSeconds(0.4);
    engine::SetText(gm.CoinsText, std::to_string(r.walletAfterStars));
    gm.SoundPlay(1);
    engine::Show(gm.BonusCoinOBJ);
    engine::SetText(gm.BonusCoinTxt, "+" + std::to_string(r.starCoins));
  }
  if (r.stars == 3) {
    co_await WaitForSeconds(0.4);
    engine::Show(FirstChild(gm.BonusCoinOBJ));
  }
}

// The result screen's parts this clear shows, from 2.5 s on, are got ready by the window meanwhile,
// ahead of the game-over popup named with them; the star panel is fitted to the grade before.
void NameComingResult(GameManager& gm, const ClearResult& r) {
  if (auto* panel = MenuEntry(gm, 3).get())
    if (auto* fit = panel->GetComponent<stages::StarPanelFit>()) fit->Fit(r.starCoins > 0);
  if (r.stars == 3) SetLocal(gm.BonusCoinOBJ, kBadgeBeside);
  std::vector<ObjectRef> parts;
  if (r.bonusPanel) parts = {gm.BonusUI_Ingame, gm.b_BonusCoins ? gm.BonusUI_Coins : gm.BonusUI_Hint};
  if (!r.bonusPanel) parts.push_back(gm.ResultClearBTN);
  if (r.stars == 3) parts.push_back(FirstChild(gm.BonusCoinOBJ));
  if (r.starCoins > 0) parts.push_back(gm.BonusCoinOBJ);
  // Hidden till they pop, the stars wait at the scale they pop in from: the window gets them ready
  // at the size they first show.
  const std::vector<ObjectRef> stars = StarsOf(gm, r.stars);
  for (size_t i = 0; i < stars.size(); ++i) {
    if (auto* star = stars[i].get()) star->SetLocalScale({StarPopsFrom(i), StarPopsFrom(i), 1});
    parts.push_back(stars[i]);
  }
  for (const ObjectRef& entry : {MenuEntry(gm, 3), MenuEntry(gm, 0), gm.ClearTextOBJ}) parts.push_back(entry);
  // Named first last: the title, then the star panel, then what comes later.
  for (const ObjectRef& part : parts) engine::ShowsFirst(part);
}

void ShowBonusPanel(engine::Engine& engine, GameManager& gm) {
  gm.SoundPlay(7);
  engine::Show(gm.BonusUI_Ingame);
  if (gm.b_BonusCoins) {
    engine::Show(gm.BonusUI_Coins);
    engine::SetText(gm.CoinsText, std::to_string(gm.Coins));
  } else {
    engine::Show(gm.BonusUI_Hint);
    engine::SetText(gm.HintItemNumTxt, std::to_string(gm.HintItemNum));
    engine::SetText(gm.BonusUI_HintTxt, "+" + std::to_string(gm.BonusHintNum));
  }
  PopFrom(engine, gm.BonusUI_Ingame, 0.5f, 0.3f);
}

}  // namespace

void HexagonTurn::DescribeClear(engine::TypeBuilder<HexagonTurn>& t) {
  t.Routine("Clear", &HexagonTurn::Clear)
      .Op("SaveClearResult", &HexagonTurn::SaveClearResult)
      .Op("StageClearAchieve", &HexagonTurn::StageClearAchieve)
      .Op("BijungsangAchive", &HexagonTurn::BijungsangAchive)
      .Op("ClearTextONShake", &HexagonTurn::ClearTextONShake)
      .Routine("ShakeSound", &HexagonTurn::ShakeSound)
      .Op("ClearShake", &HexagonTurn::ClearShake)
      .Op("ClearRotate", &HexagonTurn::ClearRotate)
      .Routine("HexaClearMoving", &HexagonTurn::HexaClearMoving)
      .Routine("HexaClearFading", &HexagonTurn::HexaClearFading)
      .Op("ClearTextON1", &HexagonTurn::ClearTextON1)
      .Op("ClearColorChange", &HexagonTurn::ClearColorChange)
      .Routine("HexaColorChang", &HexagonTurn::HexaColorChang);
}

engine::Routine HexagonTurn::Clear() {
  // t = 0: everything the clear earns is stored and reported before anything is shown, so that
  // leaving during the result screen's lead-in loses none of it.
  const ClearResult result = GradeAndStore(*this, *GM);
  StageClearAchieve();
  GM->Events().Event_StageComplete();

  engine::Hide(GM->BonusCoinOBJ);
  engine::Hide(GM->ResultClearBTN);
  SetLocal(GM->BonusCoinOBJ, kBadgeAlone);
  engine::Hide(FirstChild(GM->BonusCoinOBJ));
  NameComingResult(*GM, result);
  co_await WaitForSeconds(0.5);

  engine::Hide(GM->InGameUpUi);  // 0.5 s
  co_await WaitForSeconds(2.0);

  // 2.5 s: the clear title.
  engine::SetText(GM->ClearStageTxt, StageLabel(*GM));
  engine::Hide(GM->ClearEffect);
  engine::Show(GM->ClearTextOBJ);
  engine::Hide(MenuEntry(*GM, 3));
  engine::Show(MenuEntry(*GM, 0));
  SetUnitScale(MenuEntry(*GM, 0));
  PopFrom(engine(), MenuEntry(*GM, 0), 2, 0.5f);
  engine::Show(GM->CollectCoinsOBJ);
  const ObjectRef stageButton = GM->Generated ? nullptr : GM->StageSelectButton;
  for (const ObjectRef& star : {GM->ResultStarUi1, GM->ResultStarUi2, GM->ResultStarUi3}) engine::Hide(star);
  co_await WaitForSeconds(0.1);

  engine::Show(GM->ClearEffect);  // 2.6 s
  co_await WaitForSeconds(1.0);

  // 3.6 s: the star panel, then from 3.8 s the stars of the grade.
  engine::Show(MenuEntry(*GM, 3));
  SetUnitScale(MenuEntry(*GM, 3));
  co_await WaitForSeconds(0.2);

  co_await PopStars(engine(), *GM, result, stageButton);

  if (result.bonusPanel) {
    // The result buttons wait for the panel's close button.
    co_await WaitForSeconds(0.7);
    ShowBonusPanel(engine(), *GM);
  } else {
    co_await WaitForSeconds(0.5);
    engine::Show(GM->ResultClearBTN);
    GM->ClearMenuAni2();
  }
  co_await WaitForSeconds(0.5);

  // The final step: the result buttons are live. A replay, next or home pressed since they showed has
  // left the result screen, and the state is that of the screen in front now.
  if (GM->GS != GameState::End) co_return;
  GM->GS = GameState::GameClear;
  GM->_UsedContinue = false;
}

void HexagonTurn::SaveClearResult() {
  // A generated stage keeps its result under keys of its own, apart from the stage list's progress.
  if (GM->Generated) return GM->Generated->StoreResult(GM->ResultStarNum);
  auto sealed = persistence::Sealed(engine());
  const keys::Key stage = keys::Stage(GM->CurrentStageID);
  if (sealed.GetInt(stage) < GM->ResultStarNum) {
    sealed.SetInt(stage, GM->ResultStarNum);
    engine::log::Info("stars of the clear stored");
  } else {
    engine::log::Info("as many stars were stored before");
  }
  if (GM->LastClearStageID < GM->CurrentStageID) {
    sealed.SetInt(keys::LastclearStage, GM->CurrentStageID);
    GM->LastClearStageID = GM->CurrentStageID;
  }
}

void HexagonTurn::StageClearAchieve() {
  GM->Events().ReportStageClear(GM->CurrentStageID);
  if (GM->CurrentStageID == 2 && persistence::Sealed(engine()).GetInt(keys::Bijungsang) == 1)
    BijungsangAchive();
}

// The report's completion writes the log line "Bijungsang업적완료!".
void HexagonTurn::BijungsangAchive() { GM->Events().ReportAchievement(Achievement::Bijungsang); }

void HexagonTurn::ClearTextONShake() {
  StartCoroutine(&HexagonTurn::ShakeSound);
  for (const ObjectRef& tile : GM->AllHexa)
    if (auto* hex = tile ? tile->GetComponent<HexagonTurn>() : nullptr) hex->ClearShake();
}

engine::Routine HexagonTurn::ShakeSound() {
  for (int i = 0; i < 10; ++i) {
    GM->SoundPlay(9);
    co_await WaitForSeconds(0.02);
    co_await engine::NextFrame();
  }
  co_await WaitForSeconds(0.5);
  GM->SoundPlay(4);
}

void HexagonTurn::ClearShake() {
  if (b_Hide) {
    // A hidden tile leaves the board showing its lit look.
    StopCoroutine(&HexagonTurn::HideMode);
    ShowLitFront();
    engine::Show(LightIMG);
    SRender->sprite = GM->SkinBackIMG;
    SRender->enabled = true;
    if (GM->b_SkinRotation) StartSpin();
  }
  if (engine().tweens().ReducedMotion()) return StartCoroutine(&HexagonTurn::HexaClearFading);
  engine().tweens().ShakePosition(gameObject(), 1.0f, 0.2f).OnComplete([this] { ClearRotate(); });
  StartCoroutine(&HexagonTurn::HexaClearMoving);
}

void HexagonTurn::ClearRotate() {
  engine().tweens().Rotate(gameObject(), {0, 0, 720}, 1.0f).SetRelative().SetEase(engine::Ease::Linear);
}

engine::Routine HexagonTurn::HexaClearMoving() {
  engine::Random& random = engine().random();
  const float dy = random.Range(-2.0f, -0.01f);
  const float dx = random.Range(-0.7f, 0.7f);
  co_await WaitForSeconds(1.0);
  const float flingTime = random.Range(0.1f, 0.4f);
  for (double flown = 0; flown < flingTime; flown += engine().deltaTime()) {
    gameObject().SetPosition(gameObject().position() + engine::Vec3{-dx, -dy, 0});
    co_await engine::NextFrame();
  }
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    body->gravityScale = static_cast<float>(random.Range(5, 15));
    body->isKinematic = false;
  }
}

// With motion reduced a tile leaves where it stands, fading out over the second its shake would take.
engine::Routine HexagonTurn::HexaClearFading() {
  constexpr double kFadeSeconds = 1.0;
  std::vector<std::pair<engine::SpriteRenderer*, float>> sprites;
  const auto collect = [&](const auto& self, engine::GameObject& object) -> void {
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
      sprites.emplace_back(sprite, sprite->color.a);
    for (const auto& child : object.children()) self(self, *child);
  };
  collect(collect, gameObject());
  for (double faded = 0; faded < kFadeSeconds; faded += engine().deltaTime()) {
    const float left = static_cast<float>(1 - faded / kFadeSeconds);
    for (auto& [sprite, alpha] : sprites) sprite->color.a = alpha * left;
    co_await engine::NextFrame();
  }
  for (auto& [sprite, alpha] : sprites) sprite->enabled = false;
}

void HexagonTurn::ClearTextON1() {
  for (const ObjectRef& tile : GM->AllHexa)
    if (auto* move = tile ? tile->GetComponent<stages::MoveCtrl>() : nullptr) move->ClearMoving();
}

void HexagonTurn::ClearColorChange() { StartCoroutine(&HexagonTurn::HexaColorChang); }

engine::Routine HexagonTurn::HexaColorChang() {
  // Steps of 10 on the 0-255 scale, a tenth of a second apart, until the red channel is full.
  while (SRender->color.r < 1) {
    SRender->color.r = std::min(1.0f, SRender->color.r + 10 / 255.0f);
    co_await WaitForSeconds(0.1);
  }
}

void HexagonTurn::ClearTurn(float Delay) { Invoke(&HexagonTurn::Turn, Delay); }

}  // namespace board
