// The local game service: sign-in as the desktop user, achievements and a leaderboard in files.
#include "services/local_game_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/log.h"
#include "engine/scene.h"
#include "services/achievement_catalog.h"
#include "services/json_file.h"

namespace services {

namespace {

// Answers the game service's requests from JSON files and a slot folder, with the results steered
// by the Outcomes it was given. Activate must come before Authenticate can succeed. A sign-in
// fills player_, which the reports, screens, identity token and saved-game calls all check. A
// report reads a whole file, changes one entry and writes the file back. Answers are posted to the
// engine, not called from inside the request. The engine, the outcomes and the call log are held
// by reference and must outlive the service.
constexpr std::string_view kTokenPrefix = "v7local|";

// The object under `key`, made an empty object when it is absent or not an object (an edited file).
nlohmann::json& ObjectAt(nlohmann::json& parent, const std::string& key) {
  // Indexing a number or a string by key would throw, so such a parent is replaced first.
  if (!parent.is_object()) parent = nlohmann::json::object();
  nlohmann::json& child = parent[key];
  if (!child.is_object()) child = nlohmann::json::object();
  return child;
}

// A number read into T; an integer kept as a float or too large for T is clamped into T's range.
template <class T>
T NumberAt(const nlohmann::json& object, const char* key, T fallback) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return fallback;
  if constexpr (std::is_integral_v<T>) {
    // The parser stores non-negative integers as unsigned, and these may exceed a signed T, so
    // they take the checked path along with floats. Only signed integers go straight to the last
    // line.
    if (!it->is_number_integer() || it->is_number_unsigned()) {
      const double value = it->get<double>();
      if (std::isnan(value)) return fallback;
      // The largest int64_t rounds up to 2^63 as a double, so the test must be >=: casting 2^63
      // itself would overflow. A stored 1e30 gives the maximum, and 3.0 gives 3.
      if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
      if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
      return static_cast<T>(value);
    }
  }
  return it->get<T>();
}

// A value of another type counts as absent, so an edited file cannot make the read throw.
std::optional<std::string> TextAt(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
}

// Names are drawn in panels; one edited to megabytes would stall the drawing.
constexpr size_t kMaxNameCodePoints = 32;

std::string CutName(std::string name) {
  size_t codePoints = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point. A
    // two-byte letter thus counts once.
    const bool startsCodePoint = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
    // True at the start of the 33rd code point, so the cut never splits a character: 40 ASCII
    // letters are resized to 32.
    if (startsCodePoint && codePoints++ == kMaxNameCodePoints) {
      name.resize(i);
      break;
    }
  }
  return name;
}

}  // namespace

std::string LocalIdToken(const Player& player) {
  return std::string(kTokenPrefix) + player.id + "|" + player.displayName;
}

std::optional<Player> PlayerOfLocalToken(std::string_view token) {
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  token.remove_prefix(kTokenPrefix.size());
  const size_t bar = token.find('|');
  // The first bar ends the id, so further bars belong to the display name. An empty id is refused,
  // an empty name is not.
  if (bar == std::string_view::npos || bar == 0) return std::nullopt;
  return Player{std::string(token.substr(0, bar)), std::string(token.substr(bar + 1))};
}

Player DesktopUser() {
  // A variable that is set but empty is passed over. USER=ann gives the id "desktop-ann" and the
  // name "ann"; only the name is cut to length, the id stays whole.
  for (const char* variable : {"USER", "LOGNAME"})
    if (const char* name = std::getenv(variable); name && *name)
      return {std::string("desktop-") + name, CutName(name)};
  return {"desktop-player", "Player"};
}

LocalGameService::LocalGameService(engine::Engine& engine, const Outcomes& outcomes, CallLog& calls)
    : engine_(engine), outcomes_(outcomes), calls_(calls), slots_(engine.dataDirectory() / kCloudFolder) {}

void LocalGameService::Initialize(const ClientConfiguration& configuration) {
  configuration_ = configuration;
}

void LocalGameService::Activate() {
  active_ = true;
  Debug(std::string("local game service active; identity token ") +
        (configuration_.requestIdToken ? "requested" : "not requested") + ", saved games " +
        (configuration_.enableSavedGames ? "on" : "off"));
}

void LocalGameService::Debug(const std::string& line) const {
  if (debugLogging_) engine::log::Info(line);
}

// Posting lets the request return before its callback runs. An empty callback is dropped, as
// calling it would throw.
void LocalGameService::Deliver(SuccessCallback done, bool success) {
  if (done) engine_.Post([done = std::move(done), success] { done(success); });
}

void LocalGameService::Later(std::function<void()> answer) { engine_.Post(std::move(answer)); }

// Looked up on each use, because the panels belong to the current scene. Callers must test for
// null.
LocalServicePanels* LocalGameService::Panels() const {
  return engine_.HasScene() ? engine_.scene().FindObjectOfType<LocalServicePanels>() : nullptr;
}

std::string LocalGameService::Now() const { return engine_.localClock().Now().Format("yyyy-MM-dd HH:mm:ss"); }

std::optional<Player> LocalGameService::RememberedPlayer() const {
  const nlohmann::json file = ReadJsonFile(File(kPlayerFile));
  const auto id = TextAt(file, "id"), name = TextAt(file, "displayName");
  // Both fields must be present as text, otherwise nobody is remembered.
  if (!id || !name) return std::nullopt;
  return Player{*id, CutName(*name)};
}

// The session holds even if the file cannot be written; only a later silent sign-in depends on the
// file.
void LocalGameService::SignInAs(const Player& player) {
  player_ = player;
  WriteJsonFile(File(kPlayerFile),
                {{"id", player.id}, {"displayName", player.displayName}, {"signedInAt", Now()}});
  Debug("signed in as " + player.displayName);
}

void LocalGameService::Authenticate(SignInMode mode, SuccessCallback done) {
  if (!active_) return Debug("sign-in before activation"), Deliver(std::move(done), false);
  // An existing session answers true whatever the outcome setting says, and shows no panel.
  if (player_) return Deliver(std::move(done), true);
  const bool silent = mode == SignInMode::Silent;
  switch (outcomes_.signIn) {
    case SignInOutcome::Ok:
      // Only a silent sign-in looks at the remembered player; an interactive one takes the desktop
      // user.
      SignInAs(silent ? RememberedPlayer().value_or(DesktopUser()) : DesktopUser());
      break;
    case SignInOutcome::Fail:
      break;
    case SignInOutcome::Ask:
      if (silent) {
        // A silent attempt never opens the panel; with nobody remembered it ends below as a
        // failure.
        if (const auto remembered = RememberedPlayer()) SignInAs(*remembered);
        break;
      }
      if (LocalServicePanels* panels = Panels()) {
        const Player user = DesktopUser();
        // The answer comes later, so the user is copied into the callback, and the service must
        // still exist when the panel calls it.
        panels->AskSignIn(user.displayName, [this, user, done = std::move(done)](bool accepted) {
          if (accepted) SignInAs(user);
          Deliver(done, accepted);
        });
        // The callback now belongs to the panel; going on would deliver an emptied one.
        return;
      }
      Debug("no sign-in panel in this scene");
      break;
  }
  // Nobody was signed in when the switch began, so player_ is set here only if a branch signed
  // someone in.
  Deliver(std::move(done), player_.has_value());
}

void LocalGameService::SignOut() {
  if (player_) Debug("signed out " + player_->displayName);
  player_.reset();
  std::error_code ec;
  // Without this file, a silent sign-in under Ask finds nobody. A failed removal is ignored, which
  // also covers a file that is already gone.
  std::filesystem::remove(File(kPlayerFile), ec);
}

void LocalGameService::SetSignedIn(bool signedIn) {
  if (signedIn)
    SignInAs(DesktopUser());
  else
    SignOut();
}

void LocalGameService::ReportProgress(std::string_view achievementId, double progress, SuccessCallback done) {
  // Counted before the checks, so refused reports are in the log too.
  ++calls_.achievementReports[std::string(achievementId)];
  if (!player_ || !FindAchievement(achievementId)) return Deliver(std::move(done), false);
  nlohmann::json file = ReadJsonFile(File(kAchievementsFile));
  // The file is keyed by player id, then by achievement id, so several players can share it.
  nlohmann::json& entry = ObjectAt(ObjectAt(file, player_->id), std::string(achievementId));
  // Progress never falls: 100 stored and 40 reported leaves 100.
  entry["progress"] = std::max(NumberAt(entry, "progress", 0.0), progress);
  // The first unlock time stays when the achievement is reported again.
  if (progress >= 100 && !entry.contains("unlockedAt")) entry["unlockedAt"] = Now();
  Deliver(std::move(done), WriteJsonFile(File(kAchievementsFile), file));
}

void LocalGameService::ReportScore(int64_t score, std::string_view leaderboardId, SuccessCallback done) {
  calls_.lastScore = score;
  if (!player_ || leaderboardId != Clear3StarsBoard().id) return Deliver(std::move(done), false);
  nlohmann::json file = ReadJsonFile(File(kLeaderboardFile));
  // Here the leaderboard id is the outer key and the player id the inner one, the reverse of the
  // achievements file.
  nlohmann::json& entry = ObjectAt(ObjectAt(file, std::string(leaderboardId)), player_->id);
  // The missing score is tested separately because the fallback of 0 would keep a first score of 0
  // off the board. An equal score leaves the entry and its earlier time alone.
  if (!entry.contains("score") || NumberAt(entry, "score", int64_t{0}) < score) {
    entry = {{"name", player_->displayName}, {"score", score}, {"time", Now()}};
  }
  // A score that does not beat the best still answers true if the file is written.
  Deliver(std::move(done), WriteJsonFile(File(kLeaderboardFile), file));
}

std::vector<AchievementState> LocalGameService::AchievementStates() const {
  std::vector<AchievementState> states;
  if (!player_) return states;
  const nlohmann::json file = ReadJsonFile(File(kAchievementsFile));
  const auto mine = file.find(player_->id);
  if (mine == file.end() || !mine->is_object()) return states;
  // Entries come in key order, not in the catalog's order.
  for (const auto& [id, entry] : mine->items()) {
    if (!entry.is_object()) continue;
    states.push_back({id, NumberAt(entry, "progress", 0.0), TextAt(entry, "unlockedAt")});
  }
  return states;
}

std::vector<ScoreEntry> LocalGameService::Scores() const {
  std::vector<ScoreEntry> scores;
  const nlohmann::json file = ReadJsonFile(File(kLeaderboardFile));
  const auto board = file.find(std::string(Clear3StarsBoard().id));
  if (board == file.end() || !board->is_object()) return scores;
  for (const auto& [id, entry] : board->items()) {
    if (!entry.is_object()) continue;
    // No session is needed to read the board; while signed out, no row is marked as the player's
    // own.
    scores.push_back({CutName(TextAt(entry, "name").value_or("")), NumberAt(entry, "score", int64_t{0}),
                      player_ && player_->id == id});
  }
  // The stable sort leaves equal scores in key order, so ties do not change places between calls.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  return scores;
}

void LocalGameService::ShowAchievementsUI() {
  LocalServicePanels* panels = Panels();
  if (!player_ || !panels) return Debug("achievements screen not shown: signed out or no panel");
  panels->ShowAchievements(AchievementStates());
}

void LocalGameService::ShowLeaderboardUI() {
  LocalServicePanels* panels = Panels();
  if (!player_ || !panels) return Debug("leaderboards not shown: signed out or no panel");
  panels->ShowLeaderboard(Scores());
}

std::string LocalGameService::IdToken() const {
  if (!player_ || !configuration_.requestIdToken || outcomes_.token == TokenOutcome::Never) return {};
  return LocalIdToken(*player_);
}

void LocalGameService::OpenSavedGame(std::string_view name, SlotOpened done) {
  // The callback is dropped without being called, so the caller waits in vain, as this outcome
  // asks.
  if (outcomes_.slot == SlotOutcome::Never) return Debug("slot open left unanswered");
  const bool opens = player_ && outcomes_.slot != SlotOutcome::OpenFail;
  SavedGame game{std::string(name), 0, ""};
  // When nothing is found under the name, the open still succeeds, with zero played time and no
  // description.
  if (opens)
    if (auto version = slots_.Resolve(name)) game = version->metadata;
  Later([done = std::move(done), opens, game] { done(opens, game); });
}

void LocalGameService::ReadSavedGame(const SavedGame& game, SlotRead done) {
  const bool reads = player_ && outcomes_.slot != SlotOutcome::Fail;
  std::optional<std::string> bytes;
  if (outcomes_.slot == SlotOutcome::Empty) {
    // Present but empty bytes, unlike the absent value that stands for a slot with no data.
    bytes = std::string();
  } else if (reads) {
    if (auto version = slots_.Resolve(game.name)) bytes = std::move(version->bytes);
  }
  Later([done = std::move(done), reads, bytes = std::move(bytes)] {
    // A failed read never carries bytes, even when the Empty outcome set some above.
    done(reads, reads ? bytes : std::nullopt);
  });
}

void LocalGameService::CommitSavedGame(const SavedGame& game, double playedSeconds,
                                       std::string_view description, std::string_view bytes,
                                       SuccessCallback done) {
  if (outcomes_.commit == CommitOutcome::Never) return Debug("slot commit left unanswered");
  const bool allowed = player_ && outcomes_.commit == CommitOutcome::Ok;
  const SlotVersion version{{game.name, playedSeconds, std::string(description)}, std::string(bytes)};
  // A refused commit stops at the first operand and leaves the slot untouched.
  Deliver(std::move(done), allowed && slots_.Write(game.name, version));
}

std::string LocalGameService::SlotBytes(std::string_view name) const {
  const auto version = slots_.Resolve(name);
  return version ? version->bytes : std::string();
}

bool LocalGameService::ReplaceSlotBytes(std::string_view name, std::string bytes) {
  // An existing slot keeps its played time and description; a new one starts from defaults. There
  // is no session check, so this also works while signed out.
  SlotVersion version = slots_.Resolve(name).value_or(SlotVersion{});
  version.metadata.name = std::string(name);
  version.bytes = std::move(bytes);
  return slots_.Write(name, version);
}

}  // namespace services
