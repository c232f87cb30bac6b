// Parts of the game that other features provide and the hub calls when they exist: each feature
// fills its hook as the scene is built; an empty hook makes its call do nothing.
#pragma once

namespace board {

// The skins' badges on the menu and in the shop.
class SkinBadges {
 public:
  virtual ~SkinBadges() = default;
  virtual void SkinAlarm() = 0;  // brings both badges up to date
};

// The free-coin gift on the hub object and its outline on the coin page.
class FreeCoinGift {
 public:
  virtual ~FreeCoinGift() = default;
  virtual void CoinGiftStart() = 0;
  virtual bool FreeCoinsReady() const = 0;
  virtual void FreecoinOutline_Start() = 0;
  virtual void FreecoinOutline_Stop() = 0;
};

struct FeatureHooks {
  SkinBadges* skins = nullptr;
  FreeCoinGift* freeCoins = nullptr;

  void SkinAlarm() const {
    if (skins) skins->SkinAlarm();
  }
  void CoinGiftStart() const {
    if (freeCoins) freeCoins->CoinGiftStart();
  }
  // The outline blinks while free coins are ready, and stops on every other tab.
  void FreecoinOutline(bool blink) const {
    if (!freeCoins) return;
    if (blink && freeCoins->FreeCoinsReady())
      freeCoins->FreecoinOutline_Start();
    else
      freeCoins->FreecoinOutline_Stop();
  }
};

}  // namespace board
