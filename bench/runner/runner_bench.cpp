// How fast scenario scripts run the whole game on the virtual clock (on the main menu and in the
// heaviest stage), the CPU cost of the slowest frame of a tour from the logo through a cleared
// stage, and of the main menu's first opening.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "engine/platform.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Stage 464: 39 tiles, six of them locked, a mirror stage with its thumbnail.
constexpr int kHeaviestStage = 464;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The assembled game with no window on a fresh data directory, driven by script lines.
class HeadlessGame {
 public:
  HeadlessGame()
      : data_(std::filesystem::temp_directory_path() / ("v7-bench-runner-" + std::to_string(getpid()))),
        game_(Options(data_), audio_, urls_, nullptr),
        runner_(game_, {}, out_, errors_) {}
  ~HeadlessGame() { std::filesystem::remove_all(data_); }

  void Run(const std::string& script) {
    if (!TryRun(script)) throw std::runtime_error(errors_.str());
  }
  bool TryRun(const std::string& script) { return runner_.RunText(script, "bench"); }
  // One frame as the runner steps it, returning its CPU seconds.
  double TimedFrame() {
    const double start = ThreadCpuSeconds();
    game_.engine().Frame(kFrame);
    game_.clock().Advance(kFrame);
    return ThreadCpuSeconds() - start;
  }
  engine::Engine& engine() { return game_.engine(); }

 private:
  static app::GameOptions Options(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    app::GameOptions options;
    options.dataDirectory = data;
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
    return options;
  }

  std::filesystem::path data_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  app::Game game_;
  std::ostringstream out_, errors_;
  automation::ScenarioRunner runner_;
};

const char* kToMainMenu = R"(
wait 5.2
press GM.StartBtnOBJ
wait 1
expect GM.GS == Main
)";

std::string StartStage(int stage) {
  return "set GM.CurrentStageID " + std::to_string(stage) +
         "\ncall GM.PlayButton\nwait 2.6\nexpect GM.GS == Play\n";
}

// Ten virtual seconds a run, stepped as `wait` steps them.
void MeasureVirtualSpeed(benchmark::State& state, HeadlessGame& game) {
  double virtualSeconds = 0;
  for (auto _ : state) {
    game.Run("wait 10");
    virtualSeconds += 10;
  }
  state.counters["x_real_time"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kIsRate);
}

void BM_RunnerOnMainMenu(benchmark::State& state) {
  HeadlessGame game;
  game.Run(kToMainMenu);
  MeasureVirtualSpeed(state, game);
}
BENCHMARK(BM_RunnerOnMainMenu)->Unit(benchmark::kMillisecond);

void BM_RunnerInHeaviestStage(benchmark::State& state) {
  HeadlessGame game;
  game.Run(kToMainMenu);
  game.Run(StartStage(kHeaviestStage));
  MeasureVirtualSpeed(state, game);
}
BENCHMARK(BM_RunnerInHeaviestStage)->Unit(benchmark::kMillisecond);

// Frames of `seconds` of virtual time; the slowest is kept apart from the one that loads "Main".
struct FrameCosts {
  double slowest = 0, mainLoad = 0;

  void Wait(HeadlessGame& game, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      const std::string before = game.engine().scene().name();
      const double cost = game.TimedFrame();
      if (before != "Main" && game.engine().scene().name() == "Main")
        mainLoad = std::max(mainLoad, cost);
      else
        slowest = std::max(slowest, cost);
    }
  }
};

// The logo, the title, the menu, the heaviest stage cleared by its hint taps, its result and home.
void BM_SlowestFrameOfATour(benchmark::State& state) {
  FrameCosts costs;
  for (auto _ : state) {
    HeadlessGame game;
    costs.Wait(game, 5.2);
    game.Run("press GM.StartBtnOBJ");
    costs.Wait(game, 1);
    game.Run("set GM.CurrentStageID " + std::to_string(kHeaviestStage) + "\ncall GM.PlayButton");
    costs.Wait(game, 2.6);
    for (int k = 0; game.TryRun("expect GM.GS == Play\ntaphint " + std::to_string(k)); ++k)
      costs.Wait(game, 0.6);
    costs.Wait(game, 8);
    game.Run("call GM.GoHome");
    costs.Wait(game, 2);
  }
  state.counters["slowest_frame_ms"] = costs.slowest * 1000;
  state.counters["main_load_frame_ms"] = costs.mainLoad * 1000;
}
BENCHMARK(BM_SlowestFrameOfATour)->Unit(benchmark::kMillisecond)->Iterations(3);

// The main menu's first opening, 0.7 s after the title's touch: the frame that marks its objects
// live (the skins page among them, set up beside the screen), and the frame after, in which they
// start.
void BM_FirstOpeningOfTheMenu(benchmark::State& state) {
  double opening = 0, starting = 0;
  for (auto _ : state) {
    HeadlessGame game;
    game.Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.6");
    double frame = 0;
    for (int i = 0; i < 30 && !game.TryRun("expect GM.GS == Main"); ++i) frame = game.TimedFrame();
    opening += frame;
    starting += game.TimedFrame();
  }
  const auto perOpening = [&state](double seconds) { return seconds * 1000 / state.iterations(); };
  state.counters["opening_frame_ms"] = perOpening(opening);
  state.counters["next_frame_ms"] = perOpening(starting);
}
BENCHMARK(BM_FirstOpeningOfTheMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
