// The game's texts in its three languages, and the language chosen for a system language code.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace localization {

enum class Language { English, Korean, Japanese };
inline constexpr std::size_t kLanguageCount = 3;

// English for every language other than Korean and Japanese. `code` is an ISO 639-1 code,
// optionally followed by a region or encoding ("ko", "ja_JP.UTF-8", "fr-CA").
Language LanguageFor(std::string_view code);

// One text in each language, indexed by Language.
using Entry = std::array<std::string_view, kLanguageCount>;

constexpr std::string_view TextOf(const Entry& entry, Language language) {
  return entry[static_cast<std::size_t>(language)];
}

// The text for a system language code, by the rule of LanguageFor: the game's one language choice.
inline std::string_view TextFor(const Entry& entry, std::string_view code) {
  return TextOf(entry, LanguageFor(code));
}

// Entries per table; the widget lists of LocalizingManager have the same lengths.
inline constexpr std::size_t kTitleTexts = 2, kMainMenuTexts = 4, kSkinMenuTexts = 6, kStatisticsTexts = 12,
                             kClearUiTexts = 2, kBonusTexts = 2, kHintUiTexts = 4, kTutorialTexts = 6,
                             kReviewTexts = 4, kExitTexts = 3, kPauseTexts = 1, kContinueTexts = 2,
                             kShopTexts = 1, kCloudTexts = 7;

struct TextTables {
  std::array<Entry, kTitleTexts> title;  // game title, start prompt
  Entry level;                           // stage list title prefix
  std::array<Entry, kMainMenuTexts> mainMenu;
  Entry login, logout;  // sign-in button label: signed out, signed in
  std::array<Entry, kSkinMenuTexts> skinMenu;
  Entry statisticsTitle;
  std::array<Entry, kStatisticsTexts> statistics;  // labels, each followed by its value
  std::array<Entry, kClearUiTexts> clearUi;
  std::array<Entry, kBonusTexts> bonus;
  std::array<Entry, kHintUiTexts> hintUi;
  std::array<Entry, kTutorialTexts> tutorial;
  std::array<Entry, kReviewTexts> review;
  std::array<Entry, kExitTexts> exit;
  std::array<Entry, kPauseTexts> pause;
  std::array<Entry, kContinueTexts> continueOffer;
  std::array<Entry, kShopTexts> shop;
  std::array<Entry, kCloudTexts> cloud;
};

extern const TextTables kTextTables;

}  // namespace localization
