// The cost of one headless engine frame with a busy scene, and how fast the logo scene runs on the
// virtual clock.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/widgets.h"

namespace {

class Waiter : public engine::Behaviour<Waiter> {
 public:
  static constexpr const char* kTypeName = "Waiter";
  static void Describe(engine::TypeBuilder<Waiter>& t) { t.Routine("Loop", &Waiter::Loop); }
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds(0.25);
  }
};

// 1,000 live objects (each with a sprite), 200 endless tweens and 100 routines waiting on time.
void BuildBusyScene(engine::Scene& scene) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::make_shared<engine::Image>(8, 8);
  for (int i = 0; i < 1000; ++i) {
    auto o = engine::GameObject::Create("o" + std::to_string(i));
    o->AddComponent<engine::SpriteRenderer>().sprite = sprite;
    if (i < 100) o->AddComponent<Waiter>();
    scene.Add(std::move(o));
  }
}

// A headless engine running the busy scene.
struct BusyEngine {
  engine::ManualClock clock{engine::DateTime(2026, 1, 1)};
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  engine::Engine e{Services()};

  BusyEngine() {
    e.RegisterScene("Busy", BuildBusyScene);
    e.LoadScene("Busy");
  }
  engine::EngineServices Services() {
    engine::EngineServices services;
    services.clock = &clock;
    services.audio = &audio;
    services.urls = &urls;
    return services;
  }
};

void BM_EngineFrame(benchmark::State& state) {
  BusyEngine busy;
  engine::Engine& e = busy.e;
  e.Frame(1.0 / 60);
  int tweens = 0;
  for (auto& o : e.scene().root().children()) {
    if (auto* w = o->GetComponent<Waiter>()) w->StartCoroutine("Loop");
    if (tweens++ < 200)
      e.tweens().Rotate(*o, {0, 0, 360}, 2.0f).SetRelative().SetLoops(-1).SetEase(engine::Ease::Linear);
  }
  for (auto _ : state) e.Frame(1.0 / 60);
  state.counters["routines"] = static_cast<double>(e.scheduler().RoutineCount());
  state.counters["tweens"] = static_cast<double>(e.tweens().Count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The draw list of the same scene, what a renderer asks for every frame.
void BM_DrawList(benchmark::State& state) {
  BusyEngine busy;
  for (auto _ : state) benchmark::DoNotOptimize(engine::BuildDrawList(busy.e.scene()).items.size());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

// Virtual seconds of the whole game (logo scene, then the scene "Main") per real second.
void BM_LogoVirtualTime(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "v7-bench-logo";
  std::filesystem::remove_all(data);
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::GameOptions options;
  options.dataDirectory = data;
  options.resourceFolders = {app::BuiltInAssets()};
  options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  double virtualSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::Game game(options, audio, urls, nullptr);
    state.ResumeTiming();
    for (int frame = 0; frame < 180; ++frame) game.engine().Frame(1.0 / 60);  // the 3 s of the logo
    virtualSeconds += 3.0;
  }
  state.counters["virtual_s_per_s"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_LogoVirtualTime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
