// The identity service: signs the player in with the game service's identity token and ends a
// task, possibly on another thread, with a user record, an error or a cancellation.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace services {

struct IdentityUser {
  std::string displayName;
  std::string userId;
};

// A credential built from the game service's identity token (and an access token, when there is one).
struct Credential {
  std::string idToken;
  std::string accessToken;
};
Credential GameServiceCredential(std::string idToken, std::string accessToken = {});

// How a sign-in ended.
struct IdentityResult {
  enum class Kind { Pending, Cancelled, Faulted, Succeeded };
  Kind kind = Kind::Pending;
  std::string error;  // when faulted
  IdentityUser user;  // when succeeded
};

// One sign-in that ends once; ending it again is ignored. Its results are read after it has ended.
class IdentityTask {
 public:
  using Continuation = std::function<void(const IdentityResult&)>;

  // Ending the task runs the continuation on the ending thread.
  void Cancel();
  void Fail(std::string error);
  void Complete(IdentityUser user);
  // Runs `next` when the task ends, or at once on this thread when it has ended already.
  void ContinueWith(Continuation next);

  IdentityResult Result() const;

 private:
  void End(IdentityResult result);

  mutable std::mutex mutex_;
  IdentityResult result_;
  Continuation next_;
};

class IdentityService {
 public:
  virtual ~IdentityService() = default;
  virtual std::shared_ptr<IdentityTask> SignInWithCredentialAsync(const Credential& credential) = 0;
};

}  // namespace services
