// The platform services of a running game: one set per engine, kept by the engine as an extension
// so that it outlives scene loads and ends with the app. Components reach it through Of(engine).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/reflection.h"
#include "services/analytics.h"
#include "services/game_service.h"
#include "services/identity_service.h"
#include "services/local_analytics.h"
#include "services/local_game_service.h"
#include "services/local_identity_service.h"
#include "services/outcomes.h"

namespace services {

class Platform : public engine::EngineExtension {
 public:
  virtual GameService& game() = 0;
  virtual IdentityService& identity() = 0;  // the identity service's default instance
  virtual Analytics& analytics() = 0;
};

// The saved-game slot that holds the cloud copy.
inline constexpr const char* kCloudSlot = "UseData";

// The platform services of this engine; null when the game runs without them.
Platform* Of(engine::Engine& engine);

// The desktop's providers. Outcomes and the call record belong to whoever runs the app, so that they
// last across its restarts.
class LocalPlatform : public Platform {
 public:
  LocalPlatform(engine::Engine& engine, Outcomes& outcomes, CallLog& calls);
  static LocalPlatform& Install(engine::Engine& engine, Outcomes& outcomes, CallLog& calls);

  GameService& game() override { return game_; }
  IdentityService& identity() override { return identity_; }
  Analytics& analytics() override { return analytics_; }
  void SetCloudFolder(std::filesystem::path folder) { game_.SetCloudFolder(std::move(folder)); }

  // `service NAME OUTCOME`: "signedin yes|no" acts on the session now, "slotdata FILE" writes the cloud
  // slot's bytes now; the others are stored outcomes.
  bool Configure(const std::string& name, const std::string& outcome, std::string& reason);
  // `event NAME`, `eventparam NAME`, `achievement ID` (identifier or constant name), `score` and `slot`.
  std::optional<engine::Value> Query(const std::string& what, const std::string& argument) const;

 private:
  Outcomes& outcomes_;
  CallLog& calls_;
  LocalGameService game_;
  LocalIdentityService identity_;
  LocalAnalytics analytics_;
};

}  // namespace services
