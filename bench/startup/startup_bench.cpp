// What a fresh process pays to start the game headless, as every test that needs the game does:
// reaching the title (the logo's 3 s on the virtual clock, then the scene "Main"), and the one
// frame that builds "Main". Each repetition runs in a process of its own.
#include "fresh_process.h"

namespace {

using namespace startup_bench;

void BM_TestProcessReachesTitle(benchmark::State& state) {
  Report(state, [] {
    const auto start = Clock::now();
    Headless headless("title");
    app::Game game(headless.options, headless.audio, headless.urls, nullptr);
    return RunUntilMain(game) ? SecondsSince(start) : -1.0;
  });
}
BENCHMARK(BM_TestProcessReachesTitle)->Apply(Spread);

void BM_BuildMain(benchmark::State& state) {
  Report(state, [] {
    Headless headless("main");
    app::Game game(headless.options, headless.audio, headless.urls, nullptr);
    const auto start = Clock::now();
    game.engine().LoadScene("Main");
    game.engine().Frame(1.0 / 60);
    return SecondsSince(start);
  });
}
BENCHMARK(BM_BuildMain)->Apply(Spread);

}  // namespace

BENCHMARK_MAIN();
