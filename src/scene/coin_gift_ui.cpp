// The free-coin gift on the coin page: its claim button (the page's element 7, whose outline
// blinks while the gift is ready) and the countdown laid over it while the gift renews.
#include "art/effects_art.h"
#include "economy/coin_gift.h"
#include "scene/authored_text.h"
#include "scene/economy_ui.h"
#include "scene/screens.h"

namespace scene {

using engine::ObjectRef;

void BuildFreeCoinGift(GameObject& slot, board::GameManager& hub, economy::CoinGift& gift) {
  engine::Scene& scene = *slot.scene();
  GameObject& claim = TextButton(slot, "GetFreeCoins", {166, 0}, {190, 88}, art::ButtonStyle::kSuccess, "",
                                 Bind(gift.gameObject(), &economy::CoinGift::GetFreeCoins));
  PriceTag(claim, {0, 4}, 20);
  auto& outline = claim.AddComponent<engine::Outline>();
  outline.width = 6;
  outline.enabled = false;
  hub.CoinShopBtnOBJ[7] = ObjectRef(&claim);

  GameObject& delay = Panel(slot, "FreeCoinDelayBtn", {0, 0}, {560, 120}, art::PanelStyle::kInset);
  delay.SetActive(false);
  Icon(delay, "Clock", {-200, 0}, art::IconId::kClockFace, 76);
  Label(delay, "Next", {-10, 24}, Text(scene, localization::kSceneTexts.coinGift.nextFreeCoins), font::kTiny,
        art::palette::kTextSecondary, {320, 36});
  gift.FreeCoinsTimerTxt =
      ObjectRef(&Label(delay, "FreeCoinsTimerTxt", {-10, -18}, "02:00:00", font::kBody,
                       art::palette::kTextAccent, {320, 52}, engine::TextAlign::Center, true));
  gift.FreeCoinDelayBtn = ObjectRef(&delay);
}

// Behind the coin counter: the glow of a count-up.
GameObject& BuildCoinCountGlow(GameObject& canvas, economy::CoinGift& gift) {
  GameObject& glow = Image(canvas, "BackGroundGetCoin", {196, 588}, art::SoftGlow(), {360, 200},
                           art::palette::kGold.WithAlpha(0.8f));
  glow.SetActive(false);
  gift.BackGroundGetCoin = ObjectRef(&glow);
  return glow;
}

}  // namespace scene
