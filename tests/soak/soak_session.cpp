// The soak's player: each step one input, then a wait, with the rules checked after every frame.
#include "soak/soak_session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automation/object_path.h"
#include "board/hexagon_turn.h"
#include "endless/daily_puzzle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_command.h"
#include "engine/render_list.h"
#include "engine/scene.h"
#include "engine/sqlite_preferences.h"
#include "persistence/pref_keys.h"
#include "persistence/sealed_prefs.h"
#include "soak/store_lock.h"
#include "support/game_fixture.h"

namespace soak {

namespace {

constexpr const char* kWalletKeys[] = {"coins", "hintitemnum", "turnitemnum", "returnitemnum"};
constexpr const char* kClockStart = "2026-12-23 09:00:00";

// The keys and gamepad buttons players press, the ring's and cursor's moves most often.
constexpr const char* kKeys[] = {"key Left",       "key Right",       "key Up",           "key Down",
                                 "key Tab",        "key Tab",         "key Shift+Tab",    "key Enter",
                                 "key Enter",      "key Space",       "key Escape",       "key Ctrl+Z",
                                 "key T",          "key H",           "button A",         "button B",
                                 "button Start",   "button DpadLeft", "button DpadRight", "button DpadUp",
                                 "button DpadDown"};

// The answers the platform services may give from now on.
constexpr const char* kServiceAnswers[] = {
    "signin ok",     "signin fail", "signin ask",  "signedin yes", "signedin no",     "slot ok",
    "slot openfail", "slot empty",  "slot fail",   "slot never",   "commit ok",       "commit fail",
    "commit never",  "token ok",    "token never", "identity ok",  "identity cancel", "identity error"};

// Clock moves: back and forth by a minute, an hour, a day and more, and the zone switched.
constexpr const char* kClockMoves[] = {"clock +60",         "clock +3600",       "clock +86400",
                                       "clock +259200",     "clock +-60",        "clock +-3600",
                                       "clock +-90000",     "clock zone +01:00", "clock zone -05:00",
                                       "clock zone +09:00", "clock zone +00:00"};

template <size_t N>
const char* Pick(const char* const (&lines)[N], int roll) {
  return lines[roll % N];
}

class Session {
 public:
  explicit Session(const SoakOptions& options)
      : options_(options),
        random_(options.seed),
        game_("soak-" + std::to_string(options.seed),
              {.clockStart = *engine::DateTime::ParseIso(kClockStart), .seed = options.seed}),
        checks_(game_.game()),
        log_file_(game_.dataDirectory() / "vesprin7.log") {
    game_.game().SetStoreHook([this](engine::SqlitePreferences& store) { HearWrites(store); });
    log_ << "# A soak run, seed " << options.seed << ", from " << StartName(options.start) << ".\n"
         << "# options: --seed " << options.seed << " --clock \"" << kClockStart << "\"\n";
  }

  SoakResult Run() {
    if (options_.start == Start::Advanced) Input(AdvancedInstall());
    if (options_.start == Start::Finished) Input(FinishedInstall());
    const long budget = static_cast<long>(options_.minutes * 60 * 60);
    lockAt_ = options_.lockStore ? Roll(static_cast<int>(budget)) : -1;
    while (!result_.violation && result_.frames < budget) Step();
    if (result_.violation)
      log_ << "# " << result_.violation->what << "\n" << result_.violation->expect << "\n";
    result_.script = log_.str();
    return result_;
  }

 private:
  static const char* StartName(Start start) {
    switch (start) {
      case Start::Fresh:
        return "a fresh install";
      case Start::Advanced:
        return "a well-advanced install";
      case Start::Finished:
        return "a finished install";
    }
    return "";
  }

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // In a stage the player mostly taps; elsewhere mostly presses buttons.
  void Step() {
    ++result_.inputs;
    const int pick = Roll(100);
    if (pick < (Playing() ? 45 : 15))
      TapTile();
    else if (pick < 58)
      PressButton();
    else if (pick < 62)
      PressTwice();
    else if (pick < 66)
      PressTwoAtOnce();
    else if (pick < 74)
      Back();
    else if (pick < 86)
      Line(Pick(kKeys, Roll(100)));
    else if (pick < 88)
      Line("mouse");
    else if (pick < 91)
      LoseFocus();
    else if (pick < 93)
      Input(std::string(Pick(kClockMoves, Roll(100))) + "\n");
    else if (pick < 95)
      AnswerServices(Pick(kServiceAnswers, Roll(100)));
    else if (pick < 96)
      Restart();
    if (lockAt_ >= 0 && result_.frames >= lockAt_) LockStore();
    Wait();
    AfterStep();
  }

  void AfterStep() {
    if (result_.violation) return;
    const bool all = std::exchange(sweepAll_, false);
    if (auto v = checks_.StoredValues(all ? nullptr : &written_)) return void(result_.violation = v);
    written_.clear();
    if (auto v = checks_.WalletStored()) return void(result_.violation = v);
    // The ring is placed at the end of a frame: an input after the last frame is still to be followed.
    if (auto v = settled_ ? checks_.FocusRing() : std::nullopt) return void(result_.violation = v);
    LoggedErrors();
  }

  // The keys written since the last sweep of the store; a restart or a cleared store sweeps it all.
  void HearWrites(engine::SqlitePreferences& store) {
    sweepAll_ = true;
    store.SetWriteHook([this](const engine::StoreWrite& write, engine::StoreWrite::Stage stage) {
      if (stage != engine::StoreWrite::Stage::kReturned) return;
      if (write.kind == engine::StoreWrite::Kind::kDeleteAll) sweepAll_ = true;
      if (!write.key.empty()) written_.insert(write.key);
    });
  }

  const board::GameManager* Hub() { return checks_.Hub(); }

  bool Playing() {
    const auto* hub = Hub();
    return hub && hub->GS == board::GameState::Play;
  }

  // Runs script lines as the replay will, and logs them.
  void Input(const std::string& lines) {
    if (result_.violation) return;
    log_ << lines;
    settled_ = false;
    if (!game_.Run(lines)) Fail("a soak line could not run: " + game_.errors(), "# (the line above fails)");
  }

  // A line that runs one frame (a key, a button, the mouse), that frame checked as every other.
  void Line(const std::string& line) {
    if (result_.violation) return;
    log_ << line << "\n";
    const size_t space = line.find(' ');
    if (space == std::string::npos) {
      game_.engine().PointerMoved();
    } else {
      game_.engine().Command(*engine::CommandNamed(line.substr(space + 1)));
    }
    Frames(1);
  }

  std::vector<std::string> Pressable() {
    std::vector<std::string> lines;
    for (const engine::GameObject* button : TappableButtons(game_.engine().scene()))
      lines.push_back("press object " + automation::ObjectPath(*button));
    return lines;
  }

  bool StillPressable(const std::string& line) {
    const std::vector<std::string> now = Pressable();
    return std::find(now.begin(), now.end(), line) != now.end();
  }

  // Each group of sibling buttons (a list's hundred stages, a panel's two answers) as likely as any
  // other, so that a long list does not crowd out the menus around it; of three such picks the one
  // pressed least so far, so that the rarely reached panels get their turn.
  std::string RandomButton() {
    std::map<std::string, std::vector<const engine::GameObject*>> groups;  // by the parent's path
    for (const engine::GameObject* button : TappableButtons(game_.engine().scene()))
      groups[button->parent() ? automation::ObjectPath(*button->parent()) : ""].push_back(button);
    if (groups.empty()) return "";
    std::string chosen;
    for (int pick = 0; pick < 3; ++pick) {
      const auto& buttons = std::next(groups.begin(), Roll(static_cast<int>(groups.size())))->second;
      const std::string line =
          "press object " + automation::ObjectPath(*buttons[Roll(static_cast<int>(buttons.size()))]);
      if (chosen.empty() || presses_[line] < presses_[chosen]) chosen = line;
    }
    ++presses_[chosen];
    return chosen;
  }

  void PressButton() {
    if (const std::string button = RandomButton(); !button.empty()) Input(button + "\n");
  }

  // A double tap: the same button again in the same frame or a few frames later, if a tap still
  // reaches it.
  void PressTwice() {
    const std::string button = RandomButton();
    if (button.empty()) return;
    Input(button + "\n");
    WaitFrames(Roll(4));
    if (StillPressable(button)) Input(button + "\n");
  }

  // Two fingers in one frame: two buttons, or a button and the back key.
  void PressTwoAtOnce() {
    const std::string first = RandomButton();
    if (first.empty()) return;
    const std::string second = RandomButton();
    Input(first + "\n");
    if (Roll(3) == 0) return Back();
    if (!second.empty() && second != first && StillPressable(second)) Input(second + "\n");
  }

  // A live tile that no screen item covers, as a player could tap it: on a stage the player means
  // to solve, the solution's next tap (the stage clears unless other inputs get in the way).
  void TapTile() {
    const engine::DrawList list = engine::BuildDrawList(game_.engine().scene());
    auto open = [&](const engine::GameObject* tile) {
      if (!tile || !tile->IsLive()) return false;
      const engine::Vec3 at = tile->position();
      return !engine::Engine::ScreenHitAt(list, game_.engine().WorldToScreen({at.x, at.y}));
    };
    std::vector<int> tiles;
    for (int n = 0; auto* tile = game_.game().NamedObject("tile", n); ++n)
      if (open(tile)) tiles.push_back(n);
    if (tiles.empty()) return;
    const BeforeTap before = checks_.Before();
    const int next = before.TurnCount;
    const auto* hub = Hub();
    if (SolvingThisStage(*hub) && next < static_cast<int>(hub->HintHexaObj.size()) &&
        open(hub->HintHexaObj[next].get()))
      Input("taphint " + std::to_string(next) + "\n");
    else
      Input("tap " + std::to_string(tiles[Roll(static_cast<int>(tiles.size()))]) + "\n");
    if (auto v = checks_.AfterTap(before)) result_.violation = v;
  }

  // Decided afresh for each stage object: half the stages are played to be solved.
  bool SolvingThisStage(const board::GameManager& hub) {
    if (hub.CurrentLevelOBJ.get() != stage_) {
      stage_ = hub.CurrentLevelOBJ.get();
      solving_ = Roll(2) == 0;
    }
    return solving_;
  }

  void Back() {
    if (result_.violation) return;
    log_ << "back\n";
    game_.engine().PressBackKey();
    Frames(1);
  }

  // The window loses its focus, is minimised and restored in any order: pauses and resumes may
  // come twice over, each with frames between them or none.
  void LoseFocus() {
    Input("pause\n");
    if (Roll(2) == 0) Input("pause\n");
    WaitFrames(RandomWait());
    Input("resume\n");
    if (Roll(4) == 0) Input("resume\n");
  }

  // A failing identity service has its failures logged as errors (its diagnostics, not the game's).
  void AnswerServices(const std::string& answer) {
    if (answer.rfind("identity ", 0) == 0 && answer != "identity ok")
      expectedErrors_.insert("[error] SignInWithCredentialAsync");
    Input("service " + answer + "\n");
  }

  // A restart, or a killed process started again: what was stored stays stored, also while another
  // process holds the file locked. Only a store already playing on from memory (the player was told it
  // cannot save) loses what was earned since.
  void Restart() {
    const bool saving = !StoreInMemory();
    const std::vector<int> before = StoredWallet();
    Input(Roll(2) == 0 ? "restart\n" : "kill\nrestart\n");
    if (saving && StoredWallet() != before)
      return Fail("the wallet and stocks changed across a restart",
                  "expect pref coins == " + std::to_string(before[0]));
    if (auto entry = storeLock_ && StoreInMemory() ? WalletUnlikeFile() : std::nullopt)
      Fail("after a restart under the lock, " + *entry + " is not what the file holds",
           "# (the file's last commit is read at the start)");
  }

  // A start that plays on from memory copies the file's last commit: the first wallet entry that
  // differs from it.
  std::optional<std::string> WalletUnlikeFile() {
    const engine::Preferences& store = game_.engine().preferences();
    for (const char* key : kWalletKeys)
      for (const std::string& entry : {std::string(key), persistence::SealedPrefs::CheckEntry(key),
                                       persistence::SealedPrefs::PositionEntry(key)})
        if (store.RawText(entry) != storeLock_->CommittedText(entry)) return entry;
    return std::nullopt;
  }

  bool StoreInMemory() {
    const auto* store = dynamic_cast<const engine::SqlitePreferences*>(&game_.engine().preferences());
    return !store || store->InMemory();
  }

  // The sealed wallet and stocks.
  std::vector<int> StoredWallet() {
    std::vector<int> values;
    for (const char* key : kWalletKeys) values.push_back(game_.game().SealedInt(key));
    return values;
  }

  // Another process takes the store's file and holds it: the next write fails and play goes on.
  void LockStore() {
    lockAt_ = -1;
    log_ << "# here another process locks the store's file (a replay goes on unlocked)\n";
    storeLock_.emplace(game_.dataDirectory() / "preferences.db");
    expectedErrors_.insert("[error] preferences:");
  }

  // The log's new error lines, but for the reports of the faults the soak brought about.
  void LoggedErrors() {
    std::ifstream file(log_file_);
    file.seekg(logRead_);
    for (std::string line; std::getline(file, line);) {
      logRead_ += static_cast<std::streamoff>(line.size() + 1);
      if (line.rfind("[error]", 0) != 0) continue;
      if (std::any_of(expectedErrors_.begin(), expectedErrors_.end(),
                      [&](const std::string& start) { return line.rfind(start, 0) == 0; }))
        continue;
      return Fail("the game logged " + line, "# (the log gets the line above)");
    }
  }

  // The edges (none, one frame, half a second, a second) as often as any other wait up to 3 s.
  int RandomWait() {
    const int edges[] = {0, 1, 30, 60};
    const int pick = Roll(8);
    return pick < 4 ? edges[pick] : Roll(181);
  }

  void Wait() { WaitFrames(RandomWait()); }

  void WaitFrames(int frames) {
    if (frames == 0 || result_.violation) return;
    log_ << "frames " << frames << "\n";
    Frames(frames);
  }

  void Frames(int count) {
    for (int i = 0; i < count && !result_.violation; ++i) {
      game_.Frames(1);
      ++result_.frames;
      settled_ = true;
      Note();
      if (auto v = checks_.AfterFrame()) Fail(v->what, v->expect, count - i - 1);
    }
  }

  // What the run reached: states, panels and the kinds of stage played.
  void Note() {
    const auto* hub = Hub();
    if (!hub) return;
    result_.states.insert(hub->GS);
    for (const std::string& panel : checks_.LivePanels()) result_.panels.insert(panel);
    if (hub->GS != board::GameState::Play) return;
    if (hub->MirrorMode) result_.stages.insert("mirror");
    if (hub->b_TimeMode) result_.stages.insert("time");
    if (hub->b_Tutorial)
      result_.stages.insert("tutorial");
    else if (hub->CurrentStageID == endless::DailyPuzzle::kStageId)
      result_.stages.insert("daily");
    else if (hub->CurrentStageID >= persistence::keys::kFirstEndlessStage)
      result_.stages.insert("endless");
    for (const engine::ObjectRef& tile : hub->AllHexa)
      if (const auto* turn = tile ? tile->GetComponent<board::HexagonTurn>() : nullptr; turn && turn->b_Hide)
        result_.stages.insert("hidden");
  }

  // Stops the run; a wait cut short is logged with the frames it really ran.
  void Fail(const std::string& what, const std::string& expect, int framesLeft = 0) {
    if (framesLeft > 0) CutLastWait(framesLeft);
    result_.violation = Violation{what, expect};
  }

  void CutLastWait(int framesLeft) {
    std::string text = log_.str();
    const size_t line = text.rfind("frames ");
    if (line == std::string::npos || text.find('\n', line) != text.size() - 1) return;
    const int logged = std::stoi(text.substr(line + 7));
    text.erase(line);
    log_.str("");
    log_ << text;
    if (logged - framesLeft > 0) log_ << "frames " << logged - framesLeft << "\n";
  }

  SoakOptions options_;
  std::mt19937_64 random_;
  testing_support::TestGame game_;
  Checks checks_;
  std::filesystem::path log_file_;
  std::streamoff logRead_ = 0;
  std::ostringstream log_;
  SoakResult result_;
  const engine::GameObject* stage_ = nullptr;
  bool solving_ = false;
  long lockAt_ = -1;  // the frame from which the store's file is locked; -1 when not to come
  std::optional<StoreLock> storeLock_;
  std::set<std::string> expectedErrors_;  // the starts of log lines that report a fault brought about
  bool settled_ = false;                  // a frame ran since the last input
  std::set<std::string> written_;
  bool sweepAll_ = true;
  std::map<std::string, int> presses_;  // of each button, by its press line
};

}  // namespace

std::string FinishedInstall() {
  std::ostringstream lines;
  lines << AdvancedInstall() << "# ... and then every listed stage cleared.\n";
  for (int stage = 261; stage <= 500; ++stage) lines << "setpref " << stage << " " << 1 + stage % 3 << "\n";
  lines << "setpref LastclearStage 500\nsetpref LastStage2 300\nsetpref LastStage3 400\n"
        << "setpref LastStage4 500\nsetpref currentLevelID 4\nsetpref stageclear 500\n";
  return lines.str();
}

std::string AdvancedInstall() {
  std::ostringstream lines;
  constexpr int kCleared = 260;
  lines << "# A well-advanced install: " << kCleared << " stages cleared, coins, items and skins.\n";
  for (int stage = 1; stage <= kCleared; ++stage)
    lines << "setpref " << stage << " " << 1 + stage % 3 << "\n";
  lines << "setpref " << kCleared + 1 << " 0\n"
        << "setpref LastclearStage " << kCleared << "\n"
        << "setpref LastStage0 100\nsetpref LastStage1 200\nsetpref LastStage2 " << kCleared + 1 << "\n"
        << "setpref currentLevelID 2\nsetpref tutoclear 6\nsetpref review 1\n"
        << "setpref endlessOpen 1\nsetpref endlessStage 504\nsetprefs endlessBoard501 4242 14\n"
        << "setpref endless501 3\nsetpref endlessTaps501 14\n"
        << "setpref coins 2400\nsetpref hintitemnum 2\nsetpref turnitemnum 6\nsetpref returnitemnum 6\n";
  for (int skin = 1; skin <= 24; ++skin) lines << "setpref skin" << skin << " 1\n";
  lines
      << "setpref skinNum 7\nsetpref stageclear " << kCleared << "\nsetpref clear3stars 87\n"
      << "setpref touchhexa 4200\nsetpref playtimer 52000\nsetprefs firstPlayTime \"11/02/2026 08:15:00\"\n";
  return lines.str();
}

SoakResult RunSoak(const SoakOptions& options) { return Session(options).Run(); }

}  // namespace soak
