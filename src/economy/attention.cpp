// The pop-in of a panel's buttons: hidden at once, then shown one after another, each swelling to
// its rest scale with a short sound, the last with a different one.
#include <vector>

#include "board/game_manager.h"
#include "economy/pop_in.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace board {

namespace {

using engine::Vec3;

// Runs the pop-ins of many panels through one routine, PopIn, driven by constant plans. A plan
// picks a button array of GameManager and gives the order, rest scales, sounds and waits.
// GameManager's routines each play one plan, and a few set GS or a text before or after it. The
// plain methods at the end start or stop those routines without waiting for them.
constexpr float kTweenSeconds = 0.5f;
// Much shorter than the tween, so neighbouring buttons swell at the same time.
constexpr double kGap = 0.07;
constexpr int kSound = 2, kLastSound = 4;

// The rest scale is both what the hidden button is reset to and what its tween ends at. The gap of
// a plan's last step is not used.
struct PopInStep {
  int element;
  Vec3 rest;
  double gapAfter = kGap;
  int sound = kSound;
};

struct PopInPlan {
  // A pointer to member, so a plan can be a constant that is tied to no GameManager; the array is
  // looked up when the plan runs.
  std::vector<engine::ObjectRef> GameManager::*array;
  std::vector<PopInStep> steps;
  std::vector<int> keptHidden;  // hidden with the others, never shown, scale left alone
  float startScale = economy::kPopFrom;
  double leadIn = 0.3;
};

Vec3 Uniform(float s) { return {s, s, s}; }

// Every element but the last plays the usual sound; the last one its own.
std::vector<PopInStep> Row(std::initializer_list<int> elements, float rest) {
  std::vector<PopInStep> steps;
  for (int e : elements) steps.push_back({e, Uniform(rest)});
  // back() needs an element, so the list must not be empty.
  steps.back().sound = kLastSound;
  return steps;
}

// Gives null for an index past the end of the array or an empty reference, and PopIn then skips
// that button. Negative indices are not checked.
engine::GameObject* Element(GameManager& gm, const PopInPlan& plan, int index) {
  const auto& array = gm.*plan.array;
  return index < static_cast<int>(array.size()) ? array[index].get() : nullptr;
}

// Both parameters are references that are used again after each wait, so they must outlive the
// routine; the plans passed here are constants of this file. The first pass resets all the buttons
// before any wait, so none left over from an earlier showing stays visible during the lead-in.
engine::Routine PopIn(GameManager& gm, const PopInPlan& plan) {
  for (const PopInStep& step : plan.steps) {
    if (engine::GameObject* e = Element(gm, plan, step.element)) {
      // A tween still running from an earlier pop-in would otherwise go on changing the scale that
      // is reset here.
      gm.engine().tweens().Kill(*e);
      e->SetActive(false);
      e->SetLocalScale(step.rest);
    }
  }
  // Needed where two plans share an array: the button that belongs only to the other plan may
  // still be showing.
  for (int kept : plan.keptHidden)
    if (engine::GameObject* e = Element(gm, plan, kept)) e->SetActive(false);
  co_await engine::WaitForSeconds(plan.leadIn);
  for (size_t i = 0; i < plan.steps.size(); ++i) {
    const PopInStep& step = plan.steps[i];
    // The sound and the gap do not depend on the element, so a missing button leaves the rhythm
    // unchanged.
    gm.SoundPlay(step.sound);
    if (engine::GameObject* e = Element(gm, plan, step.element)) {
      e->SetActive(true);
      gm.engine().tweens().Pop(*e, step.rest, plan.startScale, kTweenSeconds);
    }
    // With no gap after the last step, the routine ends as the last button starts its half-second
    // tween, and callers resume at that moment.
    if (i + 1 < plan.steps.size()) co_await engine::WaitForSeconds(step.gapAfter);
  }
}

// Written out because its scales, gaps and sounds differ from step to step. With the lead-in of
// 0.5 the buttons start at about 0.5, 0.6, 0.7, 1.2 and 1.3 s.
const PopInPlan kContinue{&GameManager::ContinueBtnOBJ,
                          {{0, {1, 1, 1}, 0.1},
                           {1, {0.2f, 0.2f, 1}, 0.1},
                           {2, {0.2f, 0.2f, 1}, 0.5},
                           {3, {1.8f, 1.8f, 1}, 0.1, kLastSound},
                           {4, {1.8f, 1.8f, 1}, 0, kLastSound}},
                          {},
                          0.1f,
                          0.5};

// Seven buttons with the default lead-in: the first starts at 0.3 s, the last at 0.3 + 6 * 0.07 =
// 0.72 s.
const PopInPlan kHintShop{&GameManager::HintShopBtnOBJ, Row({0, 1, 2, 3, 4, 5, 6}, 0.2f), {}};
const PopInPlan kCoinShop{&GameManager::CoinShopBtnOBJ, Row({0, 1, 2, 3, 4, 5}, 0.13f), {}};
const PopInPlan kList{&GameManager::LevelListBtnOBJ, Row({0, 1, 2, 3, 4}, 0.2f), {}, 0.1f, 0.5};
const PopInPlan kHintUse{&GameManager::HintUseBtnOBJ, Row({0, 1}, 0.2f), {}};
const PopInPlan kSkinRandom{&GameManager::SkinRandomBtnOBJ, Row({0, 1}, 0.2f), {}, 0.1f, 0.6};
// Shares its array with kSkinBuyGoShop: element 2 shows in both, while 0 and 1 replace each other.
const PopInPlan kSkinBuy{&GameManager::SkinBuyBtnOBJ, Row({0, 2}, 0.2f), {1}};
const PopInPlan kSkinBuyGoShop{&GameManager::SkinBuyBtnOBJ, Row({1, 2}, 0.2f), {0}};
const PopInPlan kNeedCoin{&GameManager::NeedCoinBtnOBJ, Row({0, 1}, 0.2f), {}};
const PopInPlan kPause{&GameManager::PauseBtnOBJ, Row({0, 1}, 0.2f), {}};
// The closing 1 is startScale; leadIn keeps its 0.3. Elements 0 and 3 are not in the plan, so
// PopIn leaves them as they are.
const PopInPlan kClearMenu{&GameManager::ClearMenuOBJ, Row({1, 2, 4}, 2), {}, 1};

}  // namespace

void GameManager::DescribeAttention(engine::TypeBuilder<GameManager>& t) {
  t.Routine("ContinueBtnAni", &GameManager::ContinueBtnAni)
      .Routine("HintShopBtnAni", &GameManager::HintShopBtnAni)
      .Routine("CoinShopBtnAni", &GameManager::CoinShopBtnAni)
      .Routine("ListBtnAni", &GameManager::ListBtnAni)
      .Routine("HintUseBtnAni", &GameManager::HintUseBtnAni)
      .Routine("SkinRandomBtnAni", &GameManager::SkinRandomBtnAni)
      .Routine("SkinBuyBtnAni", &GameManager::SkinBuyBtnAni)
      .Routine("SkinBuyBtnAni_GoShop", &GameManager::SkinBuyBtnAni_GoShop)
      .Routine("NeedCoinBtnAni", &GameManager::NeedCoinBtnAni)
      .Routine("ClearMenuAni", &GameManager::ClearMenuAni)
      .Routine("PauseBtnAni", &GameManager::PauseBtnAni)
      .Op("HintShopBtnAniStop", &GameManager::HintShopBtnAniStop)
      .Op("CoinShopBtnAni2", &GameManager::CoinShopBtnAni2)
      .Op("CoinShopBtnAni2_Stop", &GameManager::CoinShopBtnAni2_Stop)
      .Op("ClearMenuAni2", &GameManager::ClearMenuAni2)
      .Op("SkinRandomBtnAni2", &GameManager::SkinRandomBtnAni2)
      .Op("SkinBuyBtnAni2", &GameManager::SkinBuyBtnAni2)
      .Op("SkinBuyBtnAni_GoShop2", &GameManager::SkinBuyBtnAni_GoShop2)
      .Op("NeedCoinBtnAni2", &GameManager::NeedCoinBtnAni2);
}

// Routines with nothing to do before or after the plan hand back PopIn's own routine instead of
// awaiting it.
engine::Routine GameManager::ContinueBtnAni() { return PopIn(*this, kContinue); }
engine::Routine GameManager::CoinShopBtnAni() { return PopIn(*this, kCoinShop); }
engine::Routine GameManager::ListBtnAni() { return PopIn(*this, kList); }
engine::Routine GameManager::HintUseBtnAni() { return PopIn(*this, kHintUse); }
engine::Routine GameManager::SkinBuyBtnAni() { return PopIn(*this, kSkinBuy); }
engine::Routine GameManager::ClearMenuAni() { return PopIn(*this, kClearMenu); }
engine::Routine GameManager::PauseBtnAni() { return PopIn(*this, kPause); }

engine::Routine GameManager::HintShopBtnAni() {
  // Set before the pop-in, so the count is up to date when the buttons appear.
  engine::SetText(HintNumShop_Txt, std::to_string(HintItemNum));
  co_await PopIn(*this, kHintShop);
}

engine::Routine GameManager::SkinRandomBtnAni() {
  co_await PopIn(*this, kSkinRandom);
  // Reached only once the last button has been shown, so the state does not change while buttons
  // are still to come.
  GS = GameState::RandomSkinMenu;
}

engine::Routine GameManager::SkinBuyBtnAni_GoShop() {
  // BackLock holds for the whole pop-in and NeedCoinsMenu replaces it at the end. If the routine
  // were stopped in between, GS would stay at BackLock.
  GS = GameState::BackLock;
  co_await PopIn(*this, kSkinBuyGoShop);
  GS = GameState::NeedCoinsMenu;
  engine::log::Info("SkinBuyBtnAni_GoShop");
}

engine::Routine GameManager::NeedCoinBtnAni() {
  co_await PopIn(*this, kNeedCoin);
  engine::log::Info("NeedCoinBtnAni");
}

void GameManager::HintShopBtnAniStop() { StopCoroutine(&GameManager::HintShopBtnAni); }
void GameManager::CoinShopBtnAni2() { StartCoroutine(&GameManager::CoinShopBtnAni); }
// Stopping restores nothing: buttons the routine had hidden and not yet reached stay hidden until
// something shows them.
void GameManager::CoinShopBtnAni2_Stop() { StopCoroutine(&GameManager::CoinShopBtnAni); }
void GameManager::ClearMenuAni2() { StartCoroutine(&GameManager::ClearMenuAni); }
void GameManager::SkinRandomBtnAni2() { StartCoroutine(&GameManager::SkinRandomBtnAni); }
void GameManager::SkinBuyBtnAni2() { StartCoroutine(&GameManager::SkinBuyBtnAni); }
void GameManager::SkinBuyBtnAni_GoShop2() { StartCoroutine(&GameManager::SkinBuyBtnAni_GoShop); }
void GameManager::NeedCoinBtnAni2() { StartCoroutine(&GameManager::NeedCoinBtnAni); }

}  // namespace board
