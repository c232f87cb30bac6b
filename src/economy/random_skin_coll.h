// The random draw's reel pictures and the picker fixed in the middle of the reel window.
#pragma once

#include <set>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace economy {

class RandomSkin;

// On each reel picture: the skin it shows.
class RandomSkinNumber : public engine::Behaviour<RandomSkinNumber> {
 public:
  static constexpr const char* kTypeName = "RandomSkinNumber";
  static void Describe(engine::TypeBuilder<RandomSkinNumber>& t);

  int SkinNember = 0;
};

// The picker: counts the pictures whose trigger box enters its own, slows the reel after the
// fourteenth and takes the picture that brings the speed to zero as the prize.
class RandomSkinColl : public engine::Behaviour<RandomSkinColl> {
 public:
  static constexpr const char* kTypeName = "RandomSkinColl";
  static void Describe(engine::TypeBuilder<RandomSkinColl>& t);

  RandomSkin* RSkin = nullptr;
  engine::ObjectRef GetSkinIMG;

  // Reports every picture whose box has entered the picker's since the last look. The reel calls
  // it after each of its moves, which are short enough that no picture can pass unseen.
  void Sweep(const std::vector<engine::ObjectRef>& pictures);
  // Forgets what touched the picker: a new draw counts every picture afresh.
  void Clear() { touching_.clear(); }

  void OnTriggerEnter(engine::GameObject& picture);

 private:
  std::set<const engine::GameObject*> touching_;
};

}  // namespace economy
