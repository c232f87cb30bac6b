// The store's notice, shown when the store has one the player has not been told yet.
#include "screens/store_notice_banner.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"

namespace screens {

// Polls the engine's preferences every frame for a store notice and shows its text in a banner for
// six seconds. Update takes the notice, TextFor turns it into words, and a delayed HideBanner ends
// the showing.
void StoreNoticeBanner::Describe(engine::TypeBuilder<StoreNoticeBanner>& t) {
  t.Field("BannerOBJ", &StoreNoticeBanner::BannerOBJ)
      .Field("BannerTxt", &StoreNoticeBanner::BannerTxt)
      .Op("HideBanner", &StoreNoticeBanner::HideBanner);
}

void StoreNoticeBanner::Update() {
  const std::string text = TextFor(engine().preferences().TakeNotice(), engine().language());
  // Empty text means there is nothing to tell; a banner already up keeps its remaining time.
  if (text.empty()) return;
  engine::SetText(BannerTxt, text);
  engine::Show(BannerOBJ);
  // Drops the hide still due from an earlier notice. Otherwise a notice arriving 4 s after the
  // first would vanish after 2 s.
  CancelInvoke(&StoreNoticeBanner::HideBanner);
  Invoke(&StoreNoticeBanner::HideBanner, kShownSeconds);
}

void StoreNoticeBanner::HideBanner() { engine::Hide(BannerOBJ); }

std::string StoreNoticeBanner::TextFor(engine::StoreNotice notice, const std::string& language) {
  const auto& texts = localization::kSceneTexts.storeNotice;
  switch (notice) {
    case engine::StoreNotice::kDamagedSetAside:
      return std::string(localization::TextFor(texts.damagedSetAside, language));
    case engine::StoreNotice::kCannotSave:
      return std::string(localization::TextFor(texts.cannotSave, language));
    case engine::StoreNotice::kNone:
      break;
  }
  return {};
}

}  // namespace screens
