// Filling, showing and answering the local game service's panels.
#include "services/service_panels.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "localization/scene_texts.h"
#include "services/achievement_catalog.h"

namespace services {

namespace {

// Fills the local game service's panels from the data it is given and passes the player's sign-in
// choice back. AskSignIn stores callbacks in pending_ until a button or CloseTop leads to
// Answered, which hides the panel and calls them. The achievements and leaderboard panels are
// filled anew at each showing, before they appear. Their widget lists run in parallel: one index
// stands for one row in each list.
const localization::AchievementTexts& kTexts = localization::kSceneTexts.achievements;

// The reference is tested first because it may be empty.
bool Live(const engine::ObjectRef& panel) { return panel.get() && panel->IsLive(); }

// Gives a null reference past the end of a list, so a scene that lays out fewer widgets than there
// are rows causes no read out of bounds.
engine::ObjectRef At(const std::vector<engine::ObjectRef>& refs, size_t i) {
  return i < refs.size() ? refs[i] : nullptr;
}

// The summary line with its {unlocked} and {total} filled in.
std::string Summary(const std::string& language, int unlocked, int total) {
  std::string text(localization::TextFor(kTexts.summary, language));
  // Replaces the first occurrence of each field and skips one that a translation leaves out. With
  // 3 of 12 unlocked, "{unlocked}/{total}" becomes "3/12".
  for (const auto& [field, value] : {std::pair<std::string, int>{"{unlocked}", unlocked}, {"{total}", total}})
    if (const size_t at = text.find(field); at != std::string::npos)
      text.replace(at, field.size(), std::to_string(value));
  return text;
}

}  // namespace

// Registers the widget references and the button operations by name. Each string repeats the name
// of its member, and the compiler does not check that they agree, so a rename must change both.
void LocalServicePanels::Describe(engine::TypeBuilder<LocalServicePanels>& t) {
  t.Field("SignInPanelOBJ", &LocalServicePanels::SignInPanelOBJ)
      .Field("SignInNameTxt", &LocalServicePanels::SignInNameTxt)
      .Field("SignInBtn", &LocalServicePanels::SignInBtn)
      .Field("CancelBtn", &LocalServicePanels::CancelBtn)
      .Field("AchievementsCloseBtn", &LocalServicePanels::AchievementsCloseBtn)
      .Field("LeaderboardCloseBtn", &LocalServicePanels::LeaderboardCloseBtn)
      .Field("AchievementsPanelOBJ", &LocalServicePanels::AchievementsPanelOBJ)
      .Field("AchievementSummaryTxt", &LocalServicePanels::AchievementSummaryTxt)
      .Field("AchievementScroll", &LocalServicePanels::AchievementScroll)
      .Field("AchievementDoneIMG", &LocalServicePanels::AchievementDoneIMG)
      .Field("AchievementLockIMG", &LocalServicePanels::AchievementLockIMG)
      .Field("AchievementStateTxt", &LocalServicePanels::AchievementStateTxt)
      .Field("LeaderboardPanelOBJ", &LocalServicePanels::LeaderboardPanelOBJ)
      .Field("ScoreEmptyTxt", &LocalServicePanels::ScoreEmptyTxt)
      .Field("ScoreRowOBJ", &LocalServicePanels::ScoreRowOBJ)
      .Field("ScoreRankTxt", &LocalServicePanels::ScoreRankTxt)
      .Field("ScoreYouIMG", &LocalServicePanels::ScoreYouIMG)
      .Field("ScoreNameTxt", &LocalServicePanels::ScoreNameTxt)
      .Field("ScoreValueTxt", &LocalServicePanels::ScoreValueTxt)
      .Op("SignInAsUser", &LocalServicePanels::SignInAsUser)
      .Op("CancelSignIn", &LocalServicePanels::CancelSignIn)
      .Op("CloseAchievements", &LocalServicePanels::CloseAchievements)
      .Op("CloseLeaderboard", &LocalServicePanels::CloseLeaderboard);
}

const std::string& LocalServicePanels::Language() const { return engine().language(); }

void LocalServicePanels::AskSignIn(const std::string& displayName, Answer answer) {
  // Requests queue up while the panel shows, and one click answers them all. The name shown is
  // that of the latest request.
  pending_.push_back(std::move(answer));
  engine::SetText(SignInNameTxt, displayName);
  engine::Show(SignInPanelOBJ);
}

void LocalServicePanels::SignInAsUser() { Answered(true); }
void LocalServicePanels::CancelSignIn() { Answered(false); }

void LocalServicePanels::Answered(bool accepted) {
  // Hiding comes before the callbacks, so a callback that asks again can leave the panel open.
  engine::Hide(SignInPanelOBJ);
  // The exchange empties pending_ before the first callback runs. A callback may therefore call
  // AskSignIn: its request joins a new list, does not disturb this loop and waits for the next
  // choice.
  for (Answer& answer : std::exchange(pending_, {})) answer(accepted);
}

void LocalServicePanels::ShowAchievements(const std::vector<AchievementState>& states) {
  const auto& all = Achievements();
  int unlocked = 0;
  // Goes through the catalog, not the states, so every row is set and a state with an unknown id
  // is ignored.
  for (size_t i = 0; i < all.size(); ++i) {
    const auto state =
        std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.id == all[i].id; });
    // The unlock time alone decides; progress is not consulted, so a state at 100 without a time
    // still shows as locked.
    const bool done = state != states.end() && state->unlockedAt;
    unlocked += done;
    engine::SetShown(At(AchievementDoneIMG, i), done);
    engine::SetShown(At(AchievementLockIMG, i), !done);
    // Keeps the ten characters of the date: "yyyy-MM-dd HH:mm:ss" is cut to "yyyy-MM-dd".
    const std::string when = done ? state->unlockedAt->substr(0, 10) : std::string();
    engine::SetText(At(AchievementStateTxt, i),
                    done ? std::string(localization::TextFor(kTexts.unlocked, Language())) + when
                         : std::string(localization::TextFor(kTexts.locked, Language())));
  }
  engine::SetText(AchievementSummaryTxt, Summary(Language(), unlocked, static_cast<int>(all.size())));
  if (auto* scroll = AchievementScroll ? AchievementScroll->GetComponent<engine::ScrollView>() : nullptr) {
    // Set at each showing, so the scroll position of an earlier visit does not carry over.
    scroll->verticalNormalizedPosition = 1;
    scroll->Apply();
  }
  engine::Show(AchievementsPanelOBJ);
}

void LocalServicePanels::ShowLeaderboard(const std::vector<ScoreEntry>& entries) {
  // The laid-out rows set the limit. With 10 rows, 3 entries fill three and hide seven, while 12
  // entries show the first ten.
  for (size_t i = 0; i < ScoreRowOBJ.size(); ++i) {
    const bool used = i < entries.size();
    engine::SetShown(ScoreRowOBJ[i], used);
    if (!used) continue;
    // The rank is the position in the list, so equal scores still get different ranks and the
    // caller must pass the entries already sorted.
    engine::SetText(At(ScoreRankTxt, i), std::to_string(i + 1));
    engine::SetText(At(ScoreNameTxt, i), entries[i].name);
    engine::SetText(At(ScoreValueTxt, i), std::to_string(entries[i].score));
    engine::SetShown(At(ScoreYouIMG, i), entries[i].you);
  }
  engine::SetShown(ScoreEmptyTxt, entries.empty());
  engine::Show(LeaderboardPanelOBJ);
}

void LocalServicePanels::CloseAchievements() { engine::Hide(AchievementsPanelOBJ); }
void LocalServicePanels::CloseLeaderboard() { engine::Hide(LeaderboardPanelOBJ); }

bool LocalServicePanels::AnyShown() const {
  return Live(SignInPanelOBJ) || Live(AchievementsPanelOBJ) || Live(LeaderboardPanelOBJ);
}

void LocalServicePanels::CloseTop() {
  // Sign-in is tested first, then the leaderboard. Cancelling, rather than just hiding, makes sure
  // the waiting callbacks hear a refusal.
  if (Live(SignInPanelOBJ)) {
    CancelSignIn();
  } else if (Live(LeaderboardPanelOBJ)) {
    CloseLeaderboard();
  } else {
    CloseAchievements();
  }
}

}  // namespace services
