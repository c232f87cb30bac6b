// The game's own work in the frames of the window tour (bench/window/tour.scn), headless on the
// virtual clock (the logo on the real one), so that no frame paints, blends or writes a picture:
// per screen, the processor time of its slowest frame. The logo's slowest frame leaves out the one that loads
// "Main". Each repetition plays the tour's player (tour_profile.scn) and then the tour in a fresh process, so
// first-use work is counted where a player meets it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "engine/platform.h"

namespace {

constexpr double kFrame = 1.0 / 60;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Section {
  std::string name, script;
};

// The tour's screens: each begins at a "# screen NAME" line.
std::vector<Section> TourSections() {
  std::vector<Section> sections;
  std::istringstream lines(ReadFile(V7_TOUR_SCRIPT));
  const std::string mark = "# screen ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(mark, 0) == 0)
      sections.push_back({line.substr(mark.size()), ""});
    else if (!sections.empty())
      sections.back().script += line + "\n";
  }
  return sections;
}

struct Player {
  Player() : data(std::filesystem::temp_directory_path() / ("v7-bench-tour-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(data);
    options.dataDirectory = data;
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
    // As in the window: sounds and art made ahead on worker threads.
    options.preDrawWorkers = 2;
  }
  ~Player() { std::filesystem::remove_all(data); }

  std::filesystem::path data;
  app::GameOptions options;
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
};

// Plays `sections` from the logo on, each screen's slowest frame in milliseconds into `slowest`.
bool PlayTimed(const app::GameOptions& options, Player& player, const std::vector<Section>& sections,
               std::vector<double>& slowest) {
  app::Game game(options, player.audio, player.urls, nullptr);
  std::ostringstream out, errors;
  double* current = nullptr;
  bool mainLoaded = false;
  automation::ScenarioOptions timed;
  const auto launch = std::chrono::steady_clock::now();
  int frames = 0;
  timed.realTime = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i, ++frames) {
      // The logo plays at the window's pace: the sounds and art made ahead get its real seconds.
      if (!mainLoaded)
        std::this_thread::sleep_until(launch + std::chrono::microseconds(frames * 1000000 / 60));
      const double start = ThreadCpuSeconds();
      game.engine().Frame(kFrame);
      game.clock().Advance(kFrame);
      const double ms = (ThreadCpuSeconds() - start) * 1000;
      const bool loadsMain = !mainLoaded && game.engine().scene().name() == "Main";
      mainLoaded = mainLoaded || loadsMain;
      if (current && !loadsMain) *current = std::max(*current, ms);
    }
    return true;
  };
  automation::ScenarioRunner runner(game, timed, out, errors);
  slowest.assign(sections.size(), 0);
  for (size_t k = 0; k < sections.size(); ++k) {
    current = &slowest[k];
    if (!runner.RunText(sections[k].script, "tour.scn")) {
      std::cerr << errors.str();
      return false;
    }
  }
  return true;
}

// Runs `play` in a child process; its figures come back through a pipe, none on failure.
std::vector<double> InFreshProcess(size_t count, const std::function<bool(std::vector<double>&)>& play) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::vector<double> figures;
    const auto bytes = static_cast<ssize_t>(count * sizeof(double));
    _exit(play(figures) && figures.size() == count && write(channel[1], figures.data(), bytes) == bytes ? 0
                                                                                                        : 1);
  }
  close(channel[1]);
  std::vector<double> figures(count);
  const auto bytes = static_cast<ssize_t>(count * sizeof(double));
  if (read(channel[0], figures.data(), bytes) != bytes) figures.clear();
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? figures : std::vector<double>{};
}

// The tour's player is made by one process, the tour played by the next, as tour.sh does.
std::vector<double> PlayTour(const std::vector<Section>& sections) {
  Player player;
  const std::vector<Section> profile{{"profile", ReadFile(V7_TOUR_PROFILE)}};
  if (InFreshProcess(1, [&](auto& figures) {
        return PlayTimed(player.options, player, profile, figures);
      }).empty())
    return {};
  return InFreshProcess(sections.size(),
                        [&](auto& figures) { return PlayTimed(player.options, player, sections, figures); });
}

void BM_SlowestFramePerScreen(benchmark::State& state) {
  const std::vector<Section> sections = TourSections();
  std::vector<double> figures;
  for (auto _ : state) {
    figures = PlayTour(sections);
    if (figures.empty()) return state.SkipWithError("the tour failed");
  }
  for (size_t k = 0; k < sections.size(); ++k)
    state.counters[sections[k].name + " ms"] = benchmark::Counter(figures[k]);
}

void MinAndMax(benchmark::internal::Benchmark* b) {
  auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  auto most = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  b->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->ComputeStatistics("min", least)
      ->ComputeStatistics("max", most);
}
BENCHMARK(BM_SlowestFramePerScreen)->Apply(MinAndMax);

}  // namespace

BENCHMARK_MAIN();
