// The language choice at start and the writing of one language's texts.
#include "localization/localizing_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace localization {
namespace {

// Copies one language's column of kTextTables into the scene's labels and into the manager's
// string fields. Start looks up the main menu's StatisticsTitle, turns the system language code
// into a Language and calls the matching public method, and all three of those lead to Write.
// Write then goes through the tables one by one, using the helpers here for lists of widgets and
// lists of strings. It replaces whatever was there, so it can run again for another language, but
// it signals nothing to components that have already built a text from the strings.
void WriteWidget(const engine::ObjectRef& widget, std::string_view text) {
  // An unassigned slot in a widget list is skipped, so the entries after it still land on their
  // own widgets.
  if (!widget) return;
  // The search takes in children because a reference may name a button whose label sits below it.
  // An object with no UiText is left unchanged.
  if (auto* label = widget->GetComponentInChildren<engine::UiText>()) label->text = text;
}

// N is deduced from both arrays, so a widget list and a table of different lengths do not compile.
// Pairing is by position: MainMenuText[1] receives t.mainMenu[1], "Shop" in English.
template <std::size_t N>
void WriteWidgets(const std::array<engine::ObjectRef, N>& widgets, const std::array<Entry, N>& table,
                  Language language) {
  for (std::size_t i = 0; i < N; ++i) WriteWidget(widgets[i], TextOf(table[i], language));
}

// The string counterpart of WriteWidgets, with the same length check at compile time. Each
// std::string takes its own copy of the characters the table's view points to.
template <std::size_t N>
void WriteStrings(std::array<std::string, N>& strings, const std::array<Entry, N>& table, Language language) {
  for (std::size_t i = 0; i < N; ++i) strings[i] = TextOf(table[i], language);
}

}  // namespace

// The name strings repeat the member names exactly. SMenu is not listed because Start finds it.
void LocalizingManager::Describe(engine::TypeBuilder<LocalizingManager>& t) {
  t.Field("TitleText", &LocalizingManager::TitleText);
  t.Field("MainMenuText", &LocalizingManager::MainMenuText);
  t.Field("SkinMenuText", &LocalizingManager::SkinMenuText);
  t.Field("ClearUiText", &LocalizingManager::ClearUiText);
  t.Field("HintUiText", &LocalizingManager::HintUiText);
  t.Field("BonusText", &LocalizingManager::BonusText);
  t.Field("ReviewText", &LocalizingManager::ReviewText);
  t.Field("ExitText", &LocalizingManager::ExitText);
  t.Field("PauseText", &LocalizingManager::PauseText);
  t.Field("ContinueText", &LocalizingManager::ContinueText);
  t.Field("ShopText", &LocalizingManager::ShopText);
  t.Field("CloudText", &LocalizingManager::CloudText);
  t.Field("LevelSTR", &LocalizingManager::LevelSTR);
  t.Field("StatisticsSTR", &LocalizingManager::StatisticsSTR);
  t.Field("TutorialSTR", &LocalizingManager::TutorialSTR);
  t.Field("Str_Login", &LocalizingManager::Str_Login);
  t.Field("Str_Logout", &LocalizingManager::Str_Logout);
  t.Op("English", &LocalizingManager::English);
  t.Op("Korean", &LocalizingManager::Korean);
  t.Op("Japanese", &LocalizingManager::Japanese);
}

void LocalizingManager::Start() {
  // This must come before the switch, since Write reads SMenu to reach the statistics title.
  SMenu = gameObject().GetComponent<StatisticsTitle>();
  // No default case is needed: LanguageFor answers English for any code it does not recognise, so
  // one of the three cases runs. A code of "ko_KR" ends in Korean().
  switch (LanguageFor(engine().language())) {
    case Language::English:
      English();
      break;
    case Language::Korean:
      Korean();
      break;
    case Language::Japanese:
      Japanese();
      break;
  }
}

void LocalizingManager::English() { Write(Language::English); }
void LocalizingManager::Korean() { Write(Language::Korean); }
void LocalizingManager::Japanese() { Write(Language::Japanese); }

void LocalizingManager::Write(Language language) {
  const TextTables& t = kTextTables;
  WriteWidgets(TitleText, t.title, language);
  LevelSTR = TextOf(t.level, language);
  WriteWidgets(MainMenuText, t.mainMenu, language);
  Str_Login = TextOf(t.login, language);
  Str_Logout = TextOf(t.logout, language);
  WriteWidgets(SkinMenuText, t.skinMenu, language);
  // The statistics title is reached through the main menu, not through a list of this class. If
  // SMenu is null, as it is before Start, only this title is skipped and the rest is still
  // written.
  if (SMenu) WriteWidget(SMenu->StatisticsTitleText(), TextOf(t.statisticsTitle, language));
  WriteStrings(StatisticsSTR, t.statistics, language);
  WriteWidgets(ClearUiText, t.clearUi, language);
  WriteWidgets(BonusText, t.bonus, language);
  WriteWidgets(HintUiText, t.hintUi, language);
  WriteStrings(TutorialSTR, t.tutorial, language);
  WriteWidgets(ReviewText, t.review, language);
  WriteWidgets(ExitText, t.exit, language);
  WriteWidgets(PauseText, t.pause, language);
  WriteWidgets(ContinueText, t.continueOffer, language);
  WriteWidgets(ShopText, t.shop, language);
  WriteWidgets(CloudText, t.cloud, language);
}

}  // namespace localization
