// A skin button: set up from the store the first time it shows, then selecting and buying its skin.
#include "economy/select_skin.h"

#include <string>

#include "board/game_manager.h"
#include "economy/pop_in.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace economy {

namespace keys = persistence::keys;

// Ties one skin's stored lock state to its button and to the hub's current artwork. The first
// showing loads the lock and registers the lit face with the hub, which the random draw's pictures
// can then use. A purchase goes from OfferSkin through the hub's popup to UnlockSkin, which ends
// in ApplySKin so that a bought skin is worn at once. The hub holds the skin in use, the owned
// count and the coins for all buttons.
void SelectSkin::Describe(engine::TypeBuilder<SelectSkin>& t) {
  t.Field("SkinNum", &SelectSkin::SkinNum)
      .Field("UnLockGoalTxt", &SelectSkin::UnLockGoalTxt)
      .Field("SkinBTN", &SelectSkin::SkinBTN)
      .Field("UnlockCoin", &SelectSkin::UnlockCoin)
      .Field("SkinBackIMG", &SelectSkin::SkinBackIMG)
      .Field("b_SkinRotation", &SelectSkin::b_SkinRotation)
      .Field("SkinLock", &SelectSkin::SkinLock)
      .Op("ApplySKin", &SelectSkin::ApplySKin)
      .Op("ApplySkin_GetRandom", &SelectSkin::ApplySkin_GetRandom)
      .Op("UnlockSkin", &SelectSkin::UnlockSkin)
      .Op("OfferSkin", &SelectSkin::OfferSkin);
}

void SelectSkin::OnShown() {
  if (setUp_) return;
  setUp_ = true;
  SetUp();
}

engine::SpriteRef SelectSkin::FrontSprite() const { return SkinFrontIMG ? SkinFrontIMG->sprite : nullptr; }

void SelectSkin::SetUp() {
  // Comes first because ShowOwned, PutInUse and FrontSprite all read this pointer.
  SkinFrontIMG = gameObject().GetComponent<engine::UiImage>();
  // Skin 0 is owned from the start: its lock is not read from the store, and it is not added to
  // UnlockSkinNum.
  if (SkinNum == 0) {
    SkinLock = 1;
  } else {
    SkinLock = persistence::Sealed(engine()).GetInt(keys::Skin(SkinNum));
    if (SkinLock > 0) {
      ShowOwned();
      GM->UnlockSkinNum += 1;
    }
  }
  if (SkinNum == GM->SkinNum) PutInUse();
  GM->RandomSkinIMG[SkinNum] = FrontSprite();
}

void SelectSkin::ShowOwned() {
  if (SkinFrontIMG) SkinFrontIMG->color = engine::Color{};
  engine::Hide(UnLockGoalTxt);
  if (!gameObject().children().empty()) gameObject().children().front()->SetActive(false);
}

// The marker moves here and the hub takes this skin's artwork for the tiles made from now on.
void SelectSkin::PutInUse() {
  if (GM->SkinSelectEff) GM->SkinSelectEff->SetPosition(gameObject().position());
  GM->SkinFrontIMG = FrontSprite();
  GM->SkinBackIMG = SkinBackIMG;
  GM->b_SkinRotation = b_SkinRotation;
}

void SelectSkin::ApplySKin() {
  GM->SoundPlay(0);
  if (SkinLock <= 0) return;
  GM->SkinNum = SkinNum;
  persistence::Sealed(engine()).SetInt(keys::SkinNum, SkinNum);
  if (SkinFrontIMG) SkinFrontIMG->color = engine::Color{};
  PutInUse();
}

// Puts the skin on without testing SkinLock and without writing the choice to the store, unlike
// ApplySKin.
void SelectSkin::ApplySkin_GetRandom() {
  GM->SoundPlay(0);
  GM->SkinNum = SkinNum;
  if (SkinFrontIMG) SkinFrontIMG->color = engine::Color{};
  PutInUse();
}

// Does not compare the balance with the price; SelectUnlockSkin on the hub does that before
// calling.
void SelectSkin::UnlockSkin() {
  auto sealed = persistence::Sealed(engine());
  engine::Hide(GM->BuySkinUi);
  GM->SoundPlay(7);
  // Set before the closing ApplySKin, which returns early while the skin is locked.
  SkinLock = 1;
  // One unit: a kill never takes the coins without giving the skin.
  sealed.Atomically([&] {
    sealed.SetInt(keys::Skin(SkinNum), 1);
    GM->UnlockSkinNum += 1;
    engine::SetText(GM->UnlockSkinTxt, std::to_string(GM->UnlockSkinNum) + "/80");
    ShowOwned();
    GM->TakeCoins(UnlockCoin);
    GM->RecordSpend(UnlockCoin);
    sealed.SetInt(keys::BoughtSkins, sealed.GetInt(keys::BoughtSkins) + 1);
  });
  if (engine::GameObject* effect = GM->SkinUnlockEff.get()) {
    effect->SetPosition(gameObject().position());
    // Switched off and on again so that an effect still active from an earlier purchase starts
    // over.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  ApplySKin();
}

void SelectSkin::OfferSkin() {
  if (SkinLock > 0) return;
  // SelectUnlockSkin finds the button to buy through this reference, so it is set before the popup
  // opens.
  GM->SkinTempOBJ = engine::ObjectRef(&gameObject());
  GM->OpenSkinPopup(FrontSprite(), UnlockCoin);
}

}  // namespace economy
