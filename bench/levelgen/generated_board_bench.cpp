// Google Benchmark of making and proving one board at the last page's difficulty, as the game's
// board worker does for every endless stage and daily board: each repetition a different board,
// with the min, median and max over them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "levelgen/generator.h"
#include "levelgen/proven_board.h"

namespace levelgen::bench {
namespace {

constexpr int kBoards = 200;

void ProveOneBoard(benchmark::State& state) {
  static std::uint64_t next = 0;
  const int taps = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProvenBoard({MixSeed(0xBE7C4, next++), taps}));
  }
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void RegisterBenchmarks() {
  for (int taps : {kFewestGeneratedTaps, 15, kMostGeneratedTaps}) {
    benchmark::RegisterBenchmark("ProveOneBoard", ProveOneBoard)
        ->Arg(taps)
        ->Iterations(1)
        ->Repetitions(kBoards)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace levelgen::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  levelgen::bench::RegisterBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
