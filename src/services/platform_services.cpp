// Finding the platform services of an engine, and the local set's script controls and answers.
#include "services/platform_services.h"

#include "services/achievement_catalog.h"

namespace services {

// Connects an engine with its set of platform services and lets scripts steer and inspect the
// local set. Install hands a LocalPlatform to the engine, where Of finds it again. Configure
// changes the shared outcomes or acts on the game service at once, while Query reads the shared
// call record and the cloud slot.
Platform* Of(engine::Engine& engine) { return engine.FindExtension<Platform>(); }

// The services receive the same outcomes and call record that this object refers to, so both must
// outlive it.
LocalPlatform::LocalPlatform(engine::Engine& engine, Outcomes& outcomes, CallLog& calls)
    : outcomes_(outcomes),
      calls_(calls),
      game_(engine, outcomes, calls),
      identity_(engine, outcomes),
      analytics_(engine.dataDirectory(), engine.localClock(), calls) {}

LocalPlatform& LocalPlatform::Install(engine::Engine& engine, Outcomes& outcomes, CallLog& calls) {
  auto platform = std::make_unique<LocalPlatform>(engine, outcomes, calls);
  // Taken before the move, which passes on ownership but leaves the object where it is, so the
  // reference stays valid while the engine keeps the extension.
  LocalPlatform& installed = *platform;
  engine.AddExtension(std::move(platform));
  return installed;
}

bool LocalPlatform::Configure(const std::string& name, const std::string& outcome, std::string& reason) {
  if (name == "slotdata") {
    // Set must come first, since it loads the file into outcomes_.slotData, which the next line
    // writes to the slot.
    if (!outcomes_.Set(name, outcome, reason)) return false;
    if (game_.ReplaceSlotBytes(kCloudSlot, outcomes_.slotData)) return true;
    return reason = "cannot write the cloud slot", false;
  }
  // "signedin" is not a stored outcome, and Set would reject it as an unknown service.
  if (name != "signedin") return outcomes_.Set(name, outcome, reason);
  if (outcome != "yes" && outcome != "no") return reason = "unknown outcome " + outcome, false;
  game_.SetSignedIn(outcome == "yes");
  return true;
}

std::optional<engine::Value> LocalPlatform::Query(const std::string& what,
                                                  const std::string& argument) const {
  if (what == "event") return engine::Value(static_cast<double>(calls_.EventCount(argument)));
  if (what == "eventparam") {
    const auto value = calls_.LastParameter(argument, Analytics::kParameterLevelName);
    return value ? std::optional<engine::Value>(*value) : std::nullopt;
  }
  if (what == "achievement") {
    const AchievementInfo* known = FindAchievement(argument);
    // A name the catalog knows is turned into its identifier, the key of the reports; anything
    // else is looked up as given. An achievement with no report reads as 0, not as absent.
    const auto reports = calls_.achievementReports.find(known ? known->id : std::string_view(argument));
    return engine::Value(
        static_cast<double>(reports == calls_.achievementReports.end() ? 0 : reports->second));
  }
  if (what == "slot") return engine::Value(game_.SlotBytes(kCloudSlot));
  // Until a score has been recorded, this falls through to the empty result.
  if (what == "score" && calls_.lastScore) return engine::Value(static_cast<double>(*calls_.lastScore));
  return std::nullopt;
}

}  // namespace services
