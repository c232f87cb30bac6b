// One button of the skins page: its lock state, putting its skin in use, and buying it.
#pragma once

#include "engine/component.h"
#include "engine/image.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace engine {
class UiImage;
}

namespace economy {

class SelectSkin : public engine::Behaviour<SelectSkin> {
 public:
  static constexpr const char* kTypeName = "SelectSkin";
  static void Describe(engine::TypeBuilder<SelectSkin>& t);

  board::GameManager* GM = nullptr;         // set in the scene
  engine::UiImage* SkinFrontIMG = nullptr;  // the button's image, showing the lit face
  int SkinNum = 0;
  engine::ObjectRef UnLockGoalTxt;  // the price tag shown while locked
  engine::ObjectRef SkinBTN;
  int UnlockCoin = 0;
  engine::SpriteRef SkinBackIMG;
  bool b_SkinRotation = false;
  int SkinLock = 0;  // 1 when owned

  void OnShown() override;

  void ApplySKin();
  void ApplySkin_GetRandom();
  void UnlockSkin();
  // The price tag: opens the skin popup for this skin, to buy it or to learn that coins are short.
  void OfferSkin();

  // The owned look: white image, no price tag, no lock overlay.
  void ShowOwned();
  engine::SpriteRef FrontSprite() const;

 private:
  void SetUp();
  void PutInUse();
  bool setUp_ = false;
};

}  // namespace economy
