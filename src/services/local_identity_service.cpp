// Local identity sign-in: the token names the player; the user id is a stable digest of the player's id.
#include "services/local_identity_service.h"

#include <cstdint>
#include <cstdio>

#include "services/local_game_service.h"

namespace services {

namespace {

// FNV-1a, 64 bits, in hexadecimal: the same player always gets the same user id.
std::string UserIdOf(std::string_view playerId) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : playerId) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

LocalIdentityService::LocalIdentityService(engine::Engine& engine, const Outcomes& outcomes)
    : engine_(engine), outcomes_(outcomes) {}

std::shared_ptr<IdentityTask> LocalIdentityService::SignInWithCredentialAsync(const Credential& credential) {
  auto task = std::make_shared<IdentityTask>();
  engine_.Post([this, task, token = credential.idToken] { Finish(*task, token); });
  return task;
}

void LocalIdentityService::Finish(IdentityTask& task, const std::string& idToken) const {
  switch (outcomes_.identity) {
    case IdentityOutcome::Cancel:
      return task.Cancel();
    case IdentityOutcome::Error:
      return task.Fail("The identity service refused the credential.");
    case IdentityOutcome::Ok:
      break;
  }
  const auto player = PlayerOfLocalToken(idToken);
  if (!player) return task.Fail("The supplied identity token is malformed.");
  task.Complete({player->displayName, UserIdOf(player->id)});
}

}  // namespace services
