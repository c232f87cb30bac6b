// Measuring in a fresh process: a forked child runs the measurement, so nothing drawn or cached
// by an earlier repetition is reused.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace startup_bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `measure` in a child process and returns the seconds it reports; negative on failure.
inline double InFreshProcess(const std::function<double()>& measure) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const double seconds = measure();
    const bool sent = write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  double seconds = -1;
  if (read(channel[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

struct Headless {
  explicit Headless(const std::string& tag)
      : data(std::filesystem::temp_directory_path() / ("v7-bench-" + tag + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(data);
    options.dataDirectory = data;
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  }
  ~Headless() { std::filesystem::remove_all(data); }

  std::filesystem::path data;
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::GameOptions options;
};

// Frames of 1/60 s until the scene "Main" is running; false if it never comes.
inline bool RunUntilMain(app::Game& game) {
  for (int frame = 0; frame < 600; ++frame) {
    game.engine().Frame(1.0 / 60);
    if (game.engine().scene().name() == "Main") return true;
  }
  return false;
}

inline void Report(benchmark::State& state, const std::function<double()>& measure) {
  for (auto _ : state) {
    const double seconds = InFreshProcess(measure);
    if (seconds < 0) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// Fresh processes vary: with --benchmark_repetitions the spread is reported too.
inline void Spread(benchmark::internal::Benchmark* b) {
  auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  auto most = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  b->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->ComputeStatistics("min", least)
      ->ComputeStatistics("max", most);
}

}  // namespace startup_bench
