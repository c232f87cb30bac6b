// The platform game service on a desktop: the desktop user signs in, and the player, the
// achievements (with the time each was unlocked) and the leaderboard are kept in files in the data
// directory, the saved-game slots in its cloud folder. Its interactive sign-in and its screens are the
// panels of LocalServicePanels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "services/game_service.h"
#include "services/local_slot_folder.h"
#include "services/outcomes.h"
#include "services/service_panels.h"

namespace services {

struct Player {
  std::string id;
  std::string displayName;
};

// The desktop user ($USER, else $LOGNAME, else "Player").
Player DesktopUser();

// The identity token the local service issues for a player, and the player a token names.
std::string LocalIdToken(const Player& player);
std::optional<Player> PlayerOfLocalToken(std::string_view token);

class LocalGameService : public GameService {
 public:
  static constexpr const char* kPlayerFile = "player.json";
  static constexpr const char* kAchievementsFile = "achievements.json";
  static constexpr const char* kLeaderboardFile = "leaderboard.json";
  static constexpr const char* kCloudFolder = "cloud";

  LocalGameService(engine::Engine& engine, const Outcomes& outcomes, CallLog& calls);

  void Initialize(const ClientConfiguration& configuration) override;
  void SetDebugLogging(bool enabled) override { debugLogging_ = enabled; }
  void Activate() override;

  bool IsSignedIn() const override { return player_.has_value(); }
  // Silent: succeeds when told `ok`, or under `ask` when a player signed in before and never signed out.
  // Interactive: `ask` shows the sign-in panel. Callbacks come in the next frame.
  void Authenticate(SignInMode mode, SuccessCallback done) override;
  void SignOut() override;

  // Refused while signed out; progress 100 unlocks the achievement once, at the local time.
  void ReportProgress(std::string_view achievementId, double progress, SuccessCallback done) override;
  // Refused while signed out; the board keeps each player's best.
  void ReportScore(int64_t score, std::string_view leaderboardId, SuccessCallback done) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  std::string IdToken() const override;

  // Refused while signed out. Each answers in the next frame as its outcome says, or never.
  void OpenSavedGame(std::string_view name, SlotOpened done) override;
  void ReadSavedGame(const SavedGame& game, SlotRead done) override;
  void CommitSavedGame(const SavedGame& game, double playedSeconds, std::string_view description,
                       std::string_view bytes, SuccessCallback done) override;

  // The folder of the slot files: "cloud" in the data directory unless set (a synced folder).
  void SetCloudFolder(std::filesystem::path folder) { slots_.SetFolder(std::move(folder)); }
  // A slot's bytes as they stand (empty when none), and replacing them as a script sets them.
  std::string SlotBytes(std::string_view name) const;
  bool ReplaceSlotBytes(std::string_view name, std::string bytes);

  // The session as a script sets it: the desktop user signed in now, or signed out.
  void SetSignedIn(bool signedIn);

  std::vector<AchievementState> AchievementStates() const;
  std::vector<ScoreEntry> Scores() const;

 private:
  void SignInAs(const Player& player);
  void Deliver(SuccessCallback done, bool success);
  void Later(std::function<void()> answer);
  void Debug(const std::string& line) const;
  LocalServicePanels* Panels() const;
  std::optional<Player> RememberedPlayer() const;
  std::filesystem::path File(const char* name) const { return engine_.dataDirectory() / name; }
  std::string Now() const;

  engine::Engine& engine_;
  const Outcomes& outcomes_;
  CallLog& calls_;
  ClientConfiguration configuration_;
  bool debugLogging_ = false;
  bool active_ = false;
  std::optional<Player> player_;  // the session: who is signed in now
  LocalSlotFolder slots_;
};

}  // namespace services
