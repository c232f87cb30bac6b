// The identity task's one-time ending and its continuation.
#include "services/identity_service.h"

namespace services {

using Kind = IdentityResult::Kind;

Credential GameServiceCredential(std::string idToken, std::string accessToken) {
  return {std::move(idToken), std::move(accessToken)};
}

void IdentityTask::Cancel() { End({Kind::Cancelled, {}, {}}); }
void IdentityTask::Fail(std::string error) { End({Kind::Faulted, std::move(error), {}}); }
void IdentityTask::Complete(IdentityUser user) { End({Kind::Succeeded, {}, std::move(user)}); }

void IdentityTask::End(IdentityResult result) {
  Continuation next;
  {
    std::lock_guard lock(mutex_);
    // The first ending wins: after Complete, a late Cancel returns here and changes nothing.
    if (result_.kind != Kind::Pending) return;
    result_ = std::move(result);
    // Taken out under the lock but run after it is released; a continuation that calls Result()
    // would otherwise lock the same mutex twice.
    next = std::move(next_);
  }
  if (next) next(result_);
}

void IdentityTask::ContinueWith(Continuation next) {
  {
    std::lock_guard lock(mutex_);
    if (result_.kind == Kind::Pending) {
      next_ = std::move(next);
      return;
    }
  }
  // The task has ended, so result_ can no longer change and is read without the lock.
  next(result_);
}

IdentityResult IdentityTask::Result() const {
  std::lock_guard lock(mutex_);
  return result_;
}

}  // namespace services
