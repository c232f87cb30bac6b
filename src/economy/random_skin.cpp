// The random skin draw, from the payment to the result.
#include "economy/random_skin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/game_manager.h"
#include "economy/pop_in.h"
#include "economy/random_skin_coll.h"
#include "economy/select_skin.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"
#include "services/gpgs_ids.h"

namespace economy {

namespace keys = persistence::keys;

namespace {

// Moves of the reel between two looks of the picker, in world units: well under the distance a
// picture's box spends inside the picker's, so none passes unseen at any frame rate.
constexpr float kLongestMove = 0.8f;
// With motion reduced the reel is seen only once it has slowed to this speed, for its last passes.
constexpr float kCalmSpeed = 15;

struct Grade {
  int lo, hi;
};

Grade GradeOf(int roll) {
  if (roll <= 46) return {0, 28};
  if (roll <= 81) return {29, 55};
  return {56, 79};
}

// Skins 0-4 are drawn with a wide halo, so their pictures are larger.
float PictureSize(int skin) { return skin <= 4 ? 190 : 130; }

SelectSkin* SkinButton(engine::Engine& engine, int skin) {
  engine::GameObject* button = engine.scene().FindAny("Skin" + std::to_string(skin));
  return button ? button->GetComponent<SelectSkin>() : nullptr;
}

}  // namespace

void RandomSkin::Describe(engine::TypeBuilder<RandomSkin>& t) {
  t.Field("SkinScrollIMG", &RandomSkin::SkinScrollIMG)
      .Field("SkinScroll", &RandomSkin::SkinScroll)
      .Field("SkinScroll_A", &RandomSkin::SkinScroll_A)
      .Field("SkinScroll_B", &RandomSkin::SkinScroll_B)
      .Field("GetSkinOBJ", &RandomSkin::GetSkinOBJ)
      .Field("GetEffect", &RandomSkin::GetEffect)
      .Field("AllBtn", &RandomSkin::AllBtn)
      .Field("NewskinTxt", &RandomSkin::NewskinTxt)
      .Field("speed", &RandomSkin::speed)
      .Field("Tempnum", &RandomSkin::Tempnum)
      .Field("ScrollCount", &RandomSkin::ScrollCount)
      .Field("_NewSkin", &RandomSkin::_NewSkin)
      .Field("GetSkinNum", &RandomSkin::GetSkinNum)
      .Op("SelectRandomSkinUi", &RandomSkin::SelectRandomSkinUi)
      .Op("SelectRandomSkinUi_Tuto", &RandomSkin::SelectRandomSkinUi_Tuto)
      .Op("SelectGetRandomSkin", &RandomSkin::SelectGetRandomSkin)
      .Op("NumberShuffle", &RandomSkin::NumberShuffle)
      .Op("ImgShake", &RandomSkin::ImgShake)
      .Op("Select_ApplySkinRandom", &RandomSkin::Select_ApplySkinRandom)
      .Op("SkinUnlockAchive", &RandomSkin::SkinUnlockAchive)
      .Routine("ScrollingImg", &RandomSkin::ScrollingImg);
}

// What the draw shows after the press, decided by it, is drawn on the way, the first needed first:
// the reel's pictures, then the result's flash and badge (each call goes ahead of those before
// it). The prize waits for the reel to slow, the result's buttons for the result.
void RandomSkin::DrawShownAhead() {
  if (!DrawAhead) return;
  if (engine::GameObject* badge = GM->NewIconOBJ.get(); badge && _NewSkin) DrawUnderAhead(*badge, 1);
  if (engine::GameObject* flash = GetEffect.get()) DrawUnderAhead(*flash, 1);
  DrawReelAhead();
}

// The pictures nearest the picker show first; the others come in as the reel turns.
void RandomSkin::DrawReelAhead() {
  std::vector<const engine::GameObject*> pictures;
  for (const engine::ObjectRef& picture : SkinScrollIMG)
    if (picture) pictures.push_back(picture.get());
  const float middle = Picker ? Picker->gameObject().position().x : 0;
  const auto far = [middle](const engine::GameObject* o) { return std::abs(o->position().x - middle); };
  std::sort(pictures.begin(), pictures.end(), [&](auto* a, auto* b) { return far(a) > far(b); });
  for (const engine::GameObject* picture : pictures) DrawUnderAhead(*picture, 1);
}

// The prize shows in the result in about a second, swelling from half its size: both are drawn,
// the larger whole (a growing picture is made by halvings). Drawn once the reel slows, when every
// reel picture has shown and has its texture, whose making lets go of the picture's other sizes.
void RandomSkin::DrawPrizeAhead() {
  engine::GameObject* result = GetSkinOBJ.get();
  const auto* image = result ? result->GetComponent<engine::UiImage>() : nullptr;
  if (!DrawAhead || !image) return;
  const engine::SpriteRef& prize = GM->RandomSkinIMG[Tempnum[kPrizeSlot]];
  DrawAhead(*result, {{prize, image->size * 0.5f}, {prize, image->size * 2.0f}});
}

// The pictures of `shown` and of everything under it (the result shows all of its parts), `grown`
// times their size.
void RandomSkin::DrawUnderAhead(const engine::GameObject& shown, float grown) {
  for (const auto& child : shown.children()) DrawUnderAhead(*child, grown);
  if (const auto* image = shown.GetComponent<engine::UiImage>(); image && image->sprite)
    DrawAhead(shown, {{image->sprite, image->size * grown}});
}

void RandomSkin::SelectRandomSkinUi() {
  if (GM->Coins < kPrice) {
    const auto* random =
        GM->SkinPreviewIMG_Random ? GM->SkinPreviewIMG_Random->GetComponent<engine::UiImage>() : nullptr;
    GM->ShowSkinNeedCoins(random ? random->sprite : nullptr, kPrice);
    return;
  }
  GM->GS = board::GameState::BackLock;
  pendingPrice_ = kPrice;
  engine::Show(GM->RandomSkinUI);
  SelectGetRandomSkin();
}

void RandomSkin::SelectRandomSkinUi_Tuto() {
  if (StopTutorialOutline) StopTutorialOutline();
  engine::Hide(GM->Tuto_Randomskin);
  pendingPrice_ = 0;
  engine::Show(GM->RandomSkinUI);
  SelectGetRandomSkin();
}

void RandomSkin::SelectGetRandomSkin() {
  engine::Hide(GetEffect);
  engine::Hide(GetSkinOBJ);
  engine::Hide(AllBtn);
  engine::Hide(NewskinTxt);
  engine::Hide(GM->NewIconOBJ);
  GetSkinNum = 0;
  _NewSkin = false;
  speed = kStartSpeed;
  ScrollCount = 0;
  if (Picker) Picker->Clear();
  if (SkinScroll_A) SkinScroll_A->SetPosition({0, 0, 0});
  if (SkinScroll_B) SkinScroll_B->SetLocalPosition({-kStripWidth, 0, 0});
  engine::Show(GM->RandomSkinUI);
  engine::Show(SkinScroll);
  NumberShuffle();
}

void RandomSkin::NumberShuffle() {
  const Grade grade = GradeOf(engine().random().Range(0, 101));
  std::fill(Tempnum.begin(), Tempnum.end(), 0);
  for (int& slot : Tempnum) {
    int drawn;
    do {
      drawn = engine().random().Range(grade.lo, grade.hi + 1);
    } while (std::find(Tempnum.begin(), Tempnum.end(), drawn) != Tempnum.end());
    slot = drawn;
  }
  Settle();
  ImgShake();
}

// The draw's payment, its counter and the prize go to the store as one unit before the reel turns:
// a draw cut short by a killed app has been paid for and won alike.
void RandomSkin::Settle() {
  if (pendingPrice_ < 0) return;
  const int price = std::exchange(pendingPrice_, -1);
  auto sealed = persistence::Sealed(engine());
  const int prize = Tempnum[kPrizeSlot];
  const int draws = sealed.GetInt(keys::RandomSkins);
  _NewSkin = sealed.GetInt(keys::Skin(prize)) == 0;
  engine().preferences().Atomically([&] {
    if (price > 0) GM->TakeCoins(price);
    GM->RecordSpend(kPrice);
    sealed.SetInt(keys::RandomSkins, draws + 1);
    if (_NewSkin) sealed.SetInt(keys::Skin(prize), 1);
  });
  if (price == 0 && draws == 0) SkinUnlockAchive();
}

void RandomSkin::ImgShake() {
  for (int i = 0; i < kPictures; ++i) {
    engine::GameObject* picture = SkinScrollIMG[i].get();
    if (!picture) continue;
    const int skin = Tempnum[i];
    if (auto* image = picture->GetComponent<engine::UiImage>()) {
      image->sprite = GM->RandomSkinIMG[skin];
      image->size = {PictureSize(skin), PictureSize(skin)};
    }
    if (auto* number = picture->GetComponent<RandomSkinNumber>()) number->SkinNember = skin;
  }
  DrawShownAhead();
  StartCoroutine(&RandomSkin::ScrollingImg);
}

// The strips move right; one that has gone a whole strip's width jumps behind the other, so the
// two make an endless band.
void RandomSkin::Move(float worldDistance) {
  engine::GameObject* a = SkinScroll_A.get();
  engine::GameObject* b = SkinScroll_B.get();
  if (!a || !b) return;
  const float localDistance = worldDistance * kStripWidth / kLeapAt;
  for (engine::GameObject* strip : {a, b}) {
    engine::Vec3 p = strip->localPosition();
    strip->SetLocalPosition({p.x + localDistance, p.y, p.z});
  }
  if (a->position().x >= kLeapAt) a->SetLocalPosition({b->localPosition().x - kStripWidth, 0, 0});
  if (b->position().x >= kLeapAt) b->SetLocalPosition({a->localPosition().x - kStripWidth, 0, 0});
}

// Each pass moves the band by the time gone since the last one, in short moves with a look of the
// picker after each, so the reel turns at the same pace and stops on the same picture at any frame rate.
engine::Routine RandomSkin::ScrollingImg() {
  if (engine().tweens().ReducedMotion()) SkipFastTurns();
  double last = engine().clock().time;
  while (true) {
    const double now = engine().clock().time;
    double left = now - last;
    last = now;
    while (left > 0 && speed > 0) {
      const double step = std::min(left, static_cast<double>(kLongestMove / speed));
      Move(static_cast<float>(speed * step));
      left -= step;
      if (Picker) Picker->Sweep(SkinScrollIMG);
    }
    if (speed <= 0) {
      ShowResult();
      co_return;
    }
    co_await engine::WaitForSeconds(0.01);
    co_await engine::NextFrame();
  }
}

// The band runs on at once through the fast part of the spin, past the same pictures in the same
// order, so the prize is the one the whole spin would bring.
void RandomSkin::SkipFastTurns() {
  if (!Picker) return;
  while (speed > kCalmSpeed) {
    Move(kLongestMove);
    Picker->Sweep(SkinScrollIMG);
  }
}

void RandomSkin::ShowResult() {
  engine::Show(AllBtn);
  engine::Show(GetEffect);
  engine::Show(GetSkinOBJ);
  SwellIn(engine(), GetSkinOBJ, 0.5f, 0.3f);
  engine::Hide(SkinScroll);
  if (_NewSkin) UnlockPrizeButton();
  if (_NewSkin) engine::Show(NewskinTxt);
  GM->SkinRandomBtnAni2();
  // The buttons pop in after a short pause: drawn at the top of the pop, each from its rest scale.
  if (engine::GameObject* buttons = AllBtn.get(); buttons && DrawAhead)
    for (const auto& slot : buttons->children()) DrawUnderAhead(*slot, PopPeak(slot->localScale().x));
}

// The prize's button turns owned and carries the new-skin badge.
void RandomSkin::UnlockPrizeButton() {
  SelectSkin* button = SkinButton(engine(), GetSkinNum);
  if (!button) return;
  button->ShowOwned();
  button->SkinLock = 1;
  GM->UnlockSkinNum += 1;
  engine::SetText(GM->UnlockSkinTxt, std::to_string(GM->UnlockSkinNum) + "/80");
  if (engine::GameObject* badge = GM->NewIconOBJ.get()) {
    badge->SetActive(true);
    button->gameObject().AddChild(badge->shared_from_this());
    badge->SetPosition(button->gameObject().position());
    badge->SetLocalPosition(badge->localPosition() + engine::Vec3{-44, 44, 0});
  }
}

// Using the prize closes the draw: the menu is in front again.
void RandomSkin::Select_ApplySkinRandom() {
  GM->SkinNum = GetSkinNum;
  persistence::Sealed(engine()).SetInt(keys::SkinNum, GetSkinNum);
  if (SelectSkin* button = SkinButton(engine(), GetSkinNum)) button->ApplySkin_GetRandom();
  engine::Hide(GM->RandomSkinUI);
  // The result buttons may still be popping in; their last step would bring the draw's state back.
  GM->StopCoroutine(&board::GameManager::SkinRandomBtnAni);
  GM->GS = board::GameState::Main;
}

void RandomSkin::SkinUnlockAchive() { GM->Events().ReportAchievement(board::Achievement::NewSkin); }

}  // namespace economy
