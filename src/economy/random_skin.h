// The random skin draw: its payment, the grade and the ten numbers of the reel, the spinning reel
// with its two leapfrogging strips, and the result.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/math.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace board {
class GameManager;
}

namespace economy {

class RandomSkinColl;

class RandomSkin : public engine::Behaviour<RandomSkin> {
 public:
  static constexpr const char* kTypeName = "RandomSkin";
  static void Describe(engine::TypeBuilder<RandomSkin>& t);

  static constexpr int kPictures = 10;
  static constexpr int kPrice = 20;
  static constexpr float kStripWidth = 1000;  // local units of the reel
  static constexpr float kLeapAt = 15.6f;     // world x at which a strip jumps behind the other
  static constexpr float kStartSpeed = 70;    // world units per second
  // The picture that the 28th contact with the picker brings: the fixed layout of the two strips,
  // moving right from their start, passes the pictures in this slot order from the middle one.
  static constexpr int kPrizeSlot = 5;

  board::GameManager* GM = nullptr;
  std::vector<engine::ObjectRef> SkinScrollIMG = std::vector<engine::ObjectRef>(kPictures);
  engine::ObjectRef SkinScroll, SkinScroll_A, SkinScroll_B;
  engine::ObjectRef GetSkinOBJ, GetEffect, AllBtn, NewskinTxt;
  float speed = 0;
  std::vector<int> Tempnum = std::vector<int>(kPictures);
  int ScrollCount = 0;
  bool _NewSkin = false;
  int GetSkinNum = 0;

  RandomSkinColl* Picker = nullptr;           // set in the scene
  std::function<void()> StopTutorialOutline;  // the skin tutorial's blink, set in the scene
  // Pictures with the size (canvas units) they show at, as an image on the object given would.
  using SizedPictures = std::vector<std::pair<engine::SpriteRef, engine::Vec2>>;
  // Has the window draw them ahead, before all else; set in the scene, absent headless.
  std::function<void(const engine::GameObject& shownOn, const SizedPictures&)> DrawAhead;

  void SelectRandomSkinUi();
  void SelectRandomSkinUi_Tuto();
  void SelectGetRandomSkin();
  void NumberShuffle();
  void ImgShake();
  engine::Routine ScrollingImg();
  void Select_ApplySkinRandom();
  void SkinUnlockAchive();
  void DrawPrizeAhead();  // the picker calls it as the reel starts to slow

 private:
  void Settle();
  void Move(float worldDistance);
  void SkipFastTurns();
  void ShowResult();
  void UnlockPrizeButton();
  void DrawShownAhead();
  void DrawReelAhead();
  void DrawUnderAhead(const engine::GameObject& shown, float grown);

  int pendingPrice_ = -1;  // the price of the draw being set up: 20, 0 for the free one, -1 none
};

}  // namespace economy
