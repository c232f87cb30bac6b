// Google Benchmark of the exact solver: all 500 committed stages, and each size group alone.
#include <benchmark/benchmark.h>

#include "levelgen/solver.h"
#include "stage_boards.h"

namespace levelgen::bench {
namespace {

// The stages are loaded once, on the first call, and every benchmark then shares that static
// vector, which is why SolveAll can keep plain pointers into it. One iteration solves all boards
// of the chosen group, with -1 standing for every stage.
const std::vector<StageBoard>& Boards() {
  static const std::vector<StageBoard> boards = LoadStageBoards(CommittedLevelDirectory());
  return boards;
}

void SolveAll(benchmark::State& state, int group) {
  std::vector<const Board*> selected;
  for (const StageBoard& stage : Boards()) {
    if (group < 0 || SizeGroup(stage.board) == group) selected.push_back(&stage.board);
  }
  for (auto _ : state) {
    for (const Board* board : selected) benchmark::DoNotOptimize(Solve(*board));
  }
  state.counters["boards"] = static_cast<double>(selected.size());
  // The board count is multiplied by the iterations, divided by the time and then inverted, giving
  // seconds per board: 100 boards in a 5 ms iteration show as 50 us.
  state.counters["per_board"] =
      benchmark::Counter(static_cast<double>(selected.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RegisterBenchmarks() {
  benchmark::RegisterBenchmark("SolveAll500Stages", SolveAll, -1)->Unit(benchmark::kMillisecond);
  for (int group = 0; group < kGroupCount; ++group) {
    benchmark::RegisterBenchmark(("SolveStages/" + GroupName(group)).c_str(), SolveAll, group)
        ->Unit(benchmark::kMicrosecond);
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
