// How the local platform services answer (set by `service NAME OUTCOME` in scenarios; the window
// asks the player), and a record of what the game asked of them, kept across restarts of the app.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics.h"

namespace services {

enum class SignInOutcome { Ok, Fail, Ask };  // Ask: the provider's sign-in panel waits for the player
enum class TokenOutcome { Ok, Never };
enum class IdentityOutcome { Ok, Cancel, Error };
// Never: the service never answers (a lost connection).
enum class SlotOutcome { Ok, OpenFail, Empty, Fail, Never };
enum class CommitOutcome { Ok, Fail, Never };

struct Outcomes {
  SignInOutcome signIn = SignInOutcome::Fail;
  TokenOutcome token = TokenOutcome::Ok;
  IdentityOutcome identity = IdentityOutcome::Ok;
  SlotOutcome slot = SlotOutcome::Ok;
  std::string slotData;  // the cloud slot's bytes
  CommitOutcome commit = CommitOutcome::Ok;

  // Scenarios start with sign-in refused; the window lets the player answer.
  static Outcomes ForScenario() { return {}; }
  static Outcomes ForWindow();

  // Sets a stored outcome from its script words ("signin" "ask", "slotdata" FILE, ...); false with a
  // reason when the name or the outcome is unknown, or the slot file cannot be read.
  bool Set(std::string_view name, std::string_view outcome, std::string& reason);
};

struct CallLog {
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };
  std::vector<Event> events;
  std::map<std::string, int, std::less<>> achievementReports;  // by identifier
  std::optional<int64_t> lastScore;

  int EventCount(std::string_view name) const;
  // The value of `parameter` in the last event of that name, when there is one.
  std::optional<std::string> LastParameter(std::string_view name, std::string_view parameter) const;
};

}  // namespace services
