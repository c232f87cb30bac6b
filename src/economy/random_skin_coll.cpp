// The reel's picker: a trigger box in the middle of the reel window.
#include "economy/random_skin_coll.h"

#include "board/game_manager.h"
#include "economy/random_skin.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/widgets.h"

namespace economy {

namespace {

// Counts reel pictures as they reach the picker, slows the reel and takes the prize from the one
// it stops on. Sweep turns box overlaps into single entry events for OnTriggerEnter, which keeps
// the count and the speed in RandomSkin. From a start speed of 70, contacts 15 to 28 take 5 each
// and the last of them brings it to zero.
constexpr int kSlowFrom = 15;
constexpr float kSlowStep = 5;

}  // namespace

void RandomSkinNumber::Describe(engine::TypeBuilder<RandomSkinNumber>& t) {
  t.Field("SkinNember", &RandomSkinNumber::SkinNember);
}

void RandomSkinColl::Describe(engine::TypeBuilder<RandomSkinColl>& t) {
  t.Field("GetSkinIMG", &RandomSkinColl::GetSkinIMG);
}

void RandomSkinColl::Sweep(const std::vector<engine::ObjectRef>& pictures) {
  const auto* picker = gameObject().GetComponent<engine::Collider2D>();
  if (!picker) return;
  for (const engine::ObjectRef& ref : pictures) {
    engine::GameObject* picture = ref.get();
    const auto* box = picture ? picture->GetComponent<engine::Collider2D>() : nullptr;
    if (!box) continue;
    const bool overlaps = picture->IsLive() && picker->Overlaps(*box);
    if (!overlaps) {
      // A picture that has left, or is no longer live, counts again when it next enters; one that
      // stays inside counts once.
      touching_.erase(picture);
    } else if (touching_.insert(picture).second) {
      OnTriggerEnter(*picture);
    }
  }
}

void RandomSkinColl::OnTriggerEnter(engine::GameObject& picture) {
  RandomSkin& reel = *RSkin;
  reel.ScrollCount += 1;
  if (reel.ScrollCount == kSlowFrom) reel.DrawPrizeAhead();
  if (reel.ScrollCount >= kSlowFrom) {
    reel.speed -= kSlowStep;
    // The exact test works because the start speed is a whole multiple of kSlowStep.
    if (reel.speed == 0) {
      if (const auto* number = picture.GetComponent<RandomSkinNumber>()) reel.GetSkinNum = number->SkinNember;
      const auto* shown = picture.GetComponent<engine::UiImage>();
      auto* result = reel.GetSkinOBJ ? reel.GetSkinOBJ->GetComponent<engine::UiImage>() : nullptr;
      if (shown && result) result->sprite = shown->sprite;
    }
  }
  reel.GM->SoundPlay(0);
}

}  // namespace economy
