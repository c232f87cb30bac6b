// The local game service's own screens: its sign-in panel (sign in as the desktop user, or cancel),
// its achievements list and its leaderboard. The scene lays them out; the service fills and shows them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace services {

struct AchievementState {
  std::string id;
  double progress = 0;
  std::optional<std::string> unlockedAt;  // local time, "yyyy-MM-dd HH:mm:ss"
};

struct ScoreEntry {
  std::string name;
  int64_t score = 0;
  bool you = false;  // the signed-in player's row
};

class LocalServicePanels : public engine::Behaviour<LocalServicePanels> {
 public:
  static constexpr const char* kTypeName = "LocalServicePanels";
  static void Describe(engine::TypeBuilder<LocalServicePanels>& t);

  using Answer = std::function<void(bool accepted)>;

  // Shows the sign-in panel; `answer` hears the player's choice. Asks made while it shows share it.
  void AskSignIn(const std::string& displayName, Answer answer);
  // Rows follow the order of Achievements(); states missing from the list read as locked.
  void ShowAchievements(const std::vector<AchievementState>& states);
  // Entries ranked best first; rows beyond the authored ones are left out.
  void ShowLeaderboard(const std::vector<ScoreEntry>& entries);

  // Controls of the panels.
  void SignInAsUser();
  void CancelSignIn();
  void CloseAchievements();
  void CloseLeaderboard();

  // The back key over the panels: whether one shows, and closing the one on top (a sign-in
  // panel closes as a cancel).
  bool AnyShown() const;
  void CloseTop();

  engine::ObjectRef SignInPanelOBJ, SignInNameTxt, SignInBtn, CancelBtn;
  engine::ObjectRef AchievementsPanelOBJ, AchievementSummaryTxt, AchievementScroll, AchievementsCloseBtn;
  std::vector<engine::ObjectRef> AchievementDoneIMG, AchievementLockIMG, AchievementStateTxt;
  engine::ObjectRef LeaderboardPanelOBJ, ScoreEmptyTxt, LeaderboardCloseBtn;
  std::vector<engine::ObjectRef> ScoreRowOBJ, ScoreRankTxt, ScoreNameTxt, ScoreValueTxt, ScoreYouIMG;

 private:
  void Answered(bool accepted);
  const std::string& Language() const;
  std::vector<Answer> pending_;
};

}  // namespace services
