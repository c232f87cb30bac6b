// The soak's player: each step one input, then a wait, with the rules checked after every frame.
#include "soak/soak_session.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "automation/object_path.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

namespace soak {

namespace {

constexpr const char* kClockStart = "2026-12-23 09:00:00";

engine::Vec2 Centre(const engine::DrawItem& item) {
  const std::vector<engine::Vec2> corners = item.Corners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The buttons a tap at their centre would press, as `press` lines.
std::vector<std::string> TappableButtons(engine::Scene& scene) {
  const engine::DrawList list = engine::BuildDrawList(scene);
  std::vector<std::string> lines;
  std::vector<const engine::GameObject*> seen;
  for (const engine::DrawItem& item : list.items) {
    auto* button = item.screen ? item.object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable || std::find(seen.begin(), seen.end(), item.object) != seen.end())
      continue;
    seen.push_back(item.object);
    const engine::Vec2 centre = Centre(item);
    if (item.clip && !item.clip->Contains(centre)) continue;
    if (engine::Engine::ScreenHitAt(list, centre) == button)
      lines.push_back("press object " + automation::ObjectPath(*item.object));
  }
  return lines;
}

class Session {
 public:
  explicit Session(const SoakOptions& options)
      : options_(options),
        random_(options.seed),
        game_("soak-" + std::to_string(options.seed),
              {.clockStart = *engine::DateTime::ParseIso(kClockStart), .seed = options.seed}),
        checks_(game_.game()) {
    log_ << "# A soak run, seed " << options.seed << ", from "
         << (options.start == Start::Fresh ? "a fresh install" : "a well-advanced install") << ".\n"
         << "# options: --seed " << options.seed << " --clock \"" << kClockStart << "\"\n";
  }

  SoakResult Run() {
    if (options_.start == Start::Advanced) Input(AdvancedInstall());
    const long budget = static_cast<long>(options_.minutes * 60 * 60);
    while (!result_.violation && result_.frames < budget) Step();
    if (result_.violation)
      log_ << "# " << result_.violation->what << "\n" << result_.violation->expect << "\n";
    result_.script = log_.str();
    return result_;
  }

 private:
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // In a stage the player mostly taps; elsewhere mostly presses buttons.
  void Step() {
    ++result_.inputs;
    const bool playing = Playing();
    const int pick = Roll(100);
    if (pick < (playing ? 60 : 25))
      TapTile();
    else if (pick < 80)
      PressButton();
    else if (pick < 90)
      Back();
    else if (pick < 94)
      PauseAndResume();
    Wait();
    if (!result_.violation) result_.violation = checks_.StoredValues();
  }

  const board::GameManager* Hub() { return game_.engine().scene().FindObjectOfType<board::GameManager>(); }

  bool Playing() {
    const auto* hub = Hub();
    return hub && hub->GS == board::GameState::Play;
  }

  // Runs script lines as the replay will, and logs them.
  void Input(const std::string& lines) {
    if (result_.violation) return;
    log_ << lines;
    if (!game_.Run(lines)) Fail("a soak line could not run: " + game_.errors(), "# (the line above fails)");
  }

  void PressButton() {
    const std::vector<std::string> buttons = TappableButtons(game_.engine().scene());
    if (!buttons.empty()) Input(buttons[Roll(static_cast<int>(buttons.size()))] + "\n");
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
    log_ << "back\n";
    game_.engine().PressBackKey();
    Frames(1);
  }

  void PauseAndResume() {
    Input("pause\n");
    WaitFrames(RandomWait());
    Input("resume\n");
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
      if (const auto* hub = Hub()) result_.states.insert(hub->GS);
      if (auto v = checks_.AfterFrame()) Fail(v->what, v->expect, count - i - 1);
    }
  }

  // Stops the run; a wait cut short is logged with the frames it really ran.
  void Fail(const std::string& what, const std::string& expect, int framesLeft = 0) {
    if (framesLeft > 0) CutLastWait(framesLeft);
    result_.violation = Violation{what, expect};
  }

  void CutLastWait(int framesLeft) {
    std::string text = log_.str();
    const size_t line = text.rfind("frames ");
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
  std::ostringstream log_;
  SoakResult result_;
  const engine::GameObject* stage_ = nullptr;
  bool solving_ = false;
};

}  // namespace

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
