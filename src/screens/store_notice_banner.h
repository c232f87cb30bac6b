// Tells the player, once, when saved progress was set aside or a write failed and play goes on from
// memory: a banner over every screen that takes no taps and hides itself after a while.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/preferences.h"

namespace screens {

class StoreNoticeBanner : public engine::Behaviour<StoreNoticeBanner> {
 public:
  static constexpr const char* kTypeName = "StoreNoticeBanner";
  static void Describe(engine::TypeBuilder<StoreNoticeBanner>& t);
  static constexpr double kShownSeconds = 6.0;

  engine::ObjectRef BannerOBJ;  // the banner panel
  engine::ObjectRef BannerTxt;  // its text

  void Update() override;
  void HideBanner();

  // The words for a notice in the given language; empty for none.
  static std::string TextFor(engine::StoreNotice notice, const std::string& language);
};

}  // namespace screens
