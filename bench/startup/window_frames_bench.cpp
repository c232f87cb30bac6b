// Frames as the window renders them, in a fresh process: the frames that load "Main" at the logo's
// end, and the first frame of the main menu, with the art drawn ahead on worker threads or not.
#include <cstdlib>
#include <sstream>
#include <thread>

#include "art/pre_drawer.h"
#include "automation/scenario_runner.h"
#include "fresh_process.h"
#include "platform/sdl/offscreen_renderer.h"

namespace {

using namespace startup_bench;

// The set-up of a window run on the dummy video driver, with `workers` drawing art ahead.
void ConfigureWindowRun(Headless& headless, int workers) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  headless.options.preDrawWorkers = workers;
}

// Every logo frame rendered at the window's pace (the workers get the logo's real 3 s), a scene
// just loaded left undrawn until its starts have run, as in the window: the frames from the one that
// loads "Main" to its first picture are timed, rendering included.
void BM_MainLoadFrame(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  Report(state, [workers] {
    Headless headless("main-frame");
    ConfigureWindowRun(headless, workers);
    platform::OffscreenRenderer renderer;
    app::Game game(headless.options, headless.audio, headless.urls, &renderer);
    const auto run = Clock::now();
    for (int frame = 0; frame < 600; ++frame) {
      std::this_thread::sleep_until(run + std::chrono::microseconds(frame * 1000000 / 60));
      const auto start = Clock::now();
      game.engine().Frame(1.0 / 60);
      if (game.engine().SceneAwaitsFirstFrame() && game.engine().scene().name() == "Main") {
        game.engine().Frame(1.0 / 60);
        return game.Screenshot(720, 1280) ? SecondsSince(start) : -1.0;
      }
      if (!game.engine().SceneAwaitsFirstFrame() && !game.Screenshot(720, 1280)) return -1.0;
    }
    return -1.0;
  });
}
BENCHMARK(BM_MainLoadFrame)->Arg(0)->Arg(3)->ArgName("workers")->Apply(Spread);

void BM_FirstMenuFrame(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  Report(state, [workers] {
    Headless headless("menu-frame");
    ConfigureWindowRun(headless, workers);
    platform::OffscreenRenderer renderer;
    app::Game game(headless.options, headless.audio, headless.urls, &renderer);
    std::ostringstream out, errors;
    automation::ScenarioRunner runner(game, {}, out, errors);
    if (!runner.RunText("wait 5.2\npress GM.StartBtnOBJ\nwait 1\n", "menu")) return -1.0;
    if (auto* drawer = game.engine().FindExtension<art::PreDrawer>()) drawer->Finish();
    const auto start = Clock::now();
    return game.Screenshot(720, 1280) ? SecondsSince(start) : -1.0;
  });
}
BENCHMARK(BM_FirstMenuFrame)->Arg(0)->Arg(3)->ArgName("workers")->Apply(Spread);

}  // namespace

BENCHMARK_MAIN();
