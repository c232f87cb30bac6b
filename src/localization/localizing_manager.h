// Chooses the game's language once, at start, from the system language, and writes that
// language's texts into the screens' text widgets and into the text fields other components read.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "localization/statistics_title.h"
#include "localization/text_tables.h"

namespace localization {

// Lives on the main camera object beside the hub and starts right after it, so that every text
// exists before the components that start after it read them. A widget reference names a text
// widget's object, or a button whose label is its child; an empty reference is left alone.
class LocalizingManager : public engine::Behaviour<LocalizingManager> {
 public:
  static constexpr const char* kTypeName = "LocalizingManager";
  static void Describe(engine::TypeBuilder<LocalizingManager>& t);

  void Start() override;

  // Write one language's texts.
  void English();
  void Korean();
  void Japanese();

  // The main menu on the same object, found at start: it holds the statistics panel's title.
  StatisticsTitle* SMenu = nullptr;

  std::array<engine::ObjectRef, kTitleTexts> TitleText{};
  std::array<engine::ObjectRef, kMainMenuTexts> MainMenuText{};
  std::array<engine::ObjectRef, kSkinMenuTexts> SkinMenuText{};
  std::array<engine::ObjectRef, kClearUiTexts> ClearUiText{};
  std::array<engine::ObjectRef, kHintUiTexts> HintUiText{};
  std::array<engine::ObjectRef, kBonusTexts> BonusText{};
  std::array<engine::ObjectRef, kReviewTexts> ReviewText{};
  std::array<engine::ObjectRef, kExitTexts> ExitText{};
  std::array<engine::ObjectRef, kPauseTexts> PauseText{};
  std::array<engine::ObjectRef, kContinueTexts> ContinueText{};
  std::array<engine::ObjectRef, kShopTexts> ShopText{};
  std::array<engine::ObjectRef, kCloudTexts> CloudText{};

  // Read by other components when they build their texts.
  std::string LevelSTR;                                     // stage list title, before the page number
  std::array<std::string, kStatisticsTexts> StatisticsSTR;  // entry i prefixes statistics line i + 1
  // Instructions of Tutorial, Tutorial_Hint, Tutorial4_TimeMode, Tutorial5_MirrorMode, Tutorial_Lock,
  // Tutorial_Hide, in that order.
  std::array<std::string, kTutorialTexts> TutorialSTR;
  std::string Str_Login, Str_Logout;  // sign-in label: signed out, signed in

 private:
  void Write(Language language);
};

}  // namespace localization
