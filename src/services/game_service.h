// The platform game service as the game uses it: sign-in, identity token, achievements, the
// leaderboard and saved-game slots. Every callback arrives on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// What the game asks of the service when it configures it.
struct ClientConfiguration {
  bool requestIdToken = false;
  bool enableSavedGames = false;
};

enum class SignInMode { Silent, Interactive };

using SuccessCallback = std::function<void(bool success)>;

// An opened saved-game slot: its name and the metadata of the version that was kept.
struct SavedGame {
  std::string name;
  double playedSeconds = 0;
  std::string description;
};

using SlotOpened = std::function<void(bool success, const SavedGame& game)>;
// The slot's bytes; absent when the slot holds no data.
using SlotRead = std::function<void(bool success, const std::optional<std::string>& bytes)>;

class GameService {
 public:
  virtual ~GameService() = default;

  virtual void Initialize(const ClientConfiguration& configuration) = 0;
  virtual void SetDebugLogging(bool enabled) = 0;
  // Makes this service the default social platform.
  virtual void Activate() = 0;

  virtual bool IsSignedIn() const = 0;
  virtual void Authenticate(SignInMode mode, SuccessCallback done) = 0;
  virtual void SignOut() = 0;

  virtual void ReportProgress(std::string_view achievementId, double progress, SuccessCallback done) = 0;
  virtual void ReportScore(int64_t score, std::string_view leaderboardId, SuccessCallback done) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;

  // Opens (or creates) a slot of the signed-in player; of conflicting versions the one with the
  // longest played time is kept.
  virtual void OpenSavedGame(std::string_view name, SlotOpened done) = 0;
  virtual void ReadSavedGame(const SavedGame& game, SlotRead done) = 0;
  // Replaces the slot's bytes and metadata.
  virtual void CommitSavedGame(const SavedGame& game, double playedSeconds, std::string_view description,
                               std::string_view bytes, SuccessCallback done) = 0;

  // The signed-in user's identity token; empty until it is available.
  virtual std::string IdToken() const = 0;
};

}  // namespace services
