// The platform game service as the game uses it: sign-in, identity token, achievements and the
// leaderboard. Every callback arrives on the main thread.
#pragma once

#include <cstdint>
#include <functional>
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

  // The signed-in user's identity token; empty until it is available.
  virtual std::string IdToken() const = 0;
};

}  // namespace services
