// The hub's side of the skins page: the badges, the skin popup with its buy and shop paths, and
// closing the popups and the draw panel.
#include <string>

#include "board/game_manager.h"
#include "economy/coin_gift.h"
#include "economy/pop_in.h"
#include "economy/select_skin.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace board {

namespace {

// Decides which form of the skin popup the player sees and carries out the purchase behind it. A
// price tag leads to OpenSkinPopup, the buy button to SelectUnlockSkin, and both compare Coins
// with the price and fall back to ShowSkinNeedCoins. The button being bought travels between them
// in SkinTempOBJ. This price has to match RandomSkin::kPrice, or the badge would announce a draw
// the player cannot pay for.
constexpr int kDrawPrice = 20;

void SetPreview(const engine::ObjectRef& image, const engine::SpriteRef& sprite) {
  if (auto* widget = image ? image->GetComponent<engine::UiImage>() : nullptr) widget->sprite = sprite;
}

}  // namespace

void GameManager::DescribeSkinShop(engine::TypeBuilder<GameManager>& t) {
  t.Op("SkinAlarm", &GameManager::SkinAlarm)
      .Op("SelectUnlockSkin", &GameManager::SelectUnlockSkin)
      .Op("SkinUiOff", &GameManager::SkinUiOff)
      .Op("CloseGoShopUI", &GameManager::CloseGoShopUI)
      .Op("CloseRandomSkinUi", &GameManager::CloseRandomSkinUi);
}

void GameManager::SkinAlarm() {
  engine::SetShown(SkinAlarmOBJ, Coins >= kDrawPrice);
  const auto* gift = gameObject().GetComponent<economy::CoinGift>();
  engine::SetShown(FreeCoinAlarmOBJ, gift && gift->OK_FreeCoin);
}

// The buy button pays only when the balance covers the price; otherwise the popup turns into its
// not-enough-coins form.
void GameManager::SelectUnlockSkin() {
  auto* skin = SkinTempOBJ ? SkinTempOBJ->GetComponent<economy::SelectSkin>() : nullptr;
  // An owned skin is turned away here, so a repeated press cannot charge twice.
  if (!skin || skin->SkinLock > 0) return;
  // A balance equal to the price is enough.
  if (Coins < skin->UnlockCoin) {
    ShowSkinNeedCoins(skin->FrontSprite(), skin->UnlockCoin);
    return;
  }
  skin->UnlockSkin();
  GS = GameState::Main;
  // Runs after the coins are taken: with 510 coins and a price of 500, the 10 left are below
  // kDrawPrice and the draw badge goes out.
  SkinAlarm();
}

void GameManager::OpenSkinPopup(const engine::SpriteRef& preview, int price) {
  if (Coins < price) {
    ShowSkinNeedCoins(preview, price);
    return;
  }
  SoundPlay(0);
  GS = GameState::SkinUlockMenu;
  SetPreview(SkinPreviewIMG, preview);
  engine::Show(SkinBuyBtn);
  engine::Hide(SkinNeedcoinTxt);
  SkinBuyBtnAni2();
  engine::Show(BuySkinUi);
  economy::PopIn(engine(), BuySkinUi);
  engine::SetText(CoinPreviewTxt, engine::Grouped(price));
}

// Fills the same popup as the buy form, with the notice in place of the buy button. GS is left as
// it was, while SkinUiOff sets it to Main for either form.
void GameManager::ShowSkinNeedCoins(const engine::SpriteRef& preview, int price) {
  SoundPlay(0);
  SetPreview(SkinPreviewIMG, preview);
  engine::Hide(SkinBuyBtn);
  engine::Show(SkinNeedcoinTxt);
  SkinBuyBtnAni_GoShop2();
  engine::Show(BuySkinUi);
  economy::PopIn(engine(), BuySkinUi);
  engine::SetText(CoinPreviewTxt, engine::Grouped(price));
}

void GameManager::SkinUiOff() {
  engine::Hide(BuySkinUi);
  GS = GameState::Main;
  SoundPlay(0);
}

void GameManager::CloseGoShopUI() { engine::Hide(GoShopUI); }

void GameManager::CloseRandomSkinUi() {
  engine::Hide(RandomSkinUI);
  GS = GameState::Main;
  SoundPlay(0);
}

}  // namespace board
