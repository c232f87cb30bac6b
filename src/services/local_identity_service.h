// The identity service on a desktop: resolves the local game service's identity token to a user
// record; its tasks end on the main thread in the next frame, or as a script tells it to.
#pragma once

#include "engine/engine.h"
#include "services/identity_service.h"
#include "services/outcomes.h"

namespace services {

class LocalIdentityService : public IdentityService {
 public:
  LocalIdentityService(engine::Engine& engine, const Outcomes& outcomes);
  std::shared_ptr<IdentityTask> SignInWithCredentialAsync(const Credential& credential) override;

 private:
  void Finish(IdentityTask& task, const std::string& idToken) const;

  engine::Engine& engine_;
  const Outcomes& outcomes_;
};

}  // namespace services
