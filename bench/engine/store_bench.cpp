// What the preferences store costs the thread that uses it, on the disk at hand: opening a new file
// (a first start) and one unit of three writes (a sealed value), with commits that wait for the disk
// and with commits that a background checkpoint brings there.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;
using Flush = engine::SqlitePreferences::Flush;

fs::path ScratchFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / ("v7-store-bench-" + std::to_string(getpid()) + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void BM_OpenNewStore(benchmark::State& state) {
  const auto flush = static_cast<Flush>(state.range(0));
  const fs::path folder = ScratchFolder("open");
  std::unique_ptr<engine::SqlitePreferences> store;
  for (auto _ : state) {
    state.PauseTiming();  // the last one's close and the files' removal are not the opening's
    store.reset();
    for (const char* name : {"p.db", "p.db-wal", "p.db-shm"}) fs::remove(folder / name);
    state.ResumeTiming();
    store = std::make_unique<engine::SqlitePreferences>(folder / "p.db", flush);
  }
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_OpenNewStore)->Arg(0)->Arg(1)->ArgName("background")->Unit(benchmark::kMillisecond);

void BM_UnitOfThreeWrites(benchmark::State& state) {
  const fs::path folder = ScratchFolder("unit");
  {
    engine::SqlitePreferences store(folder / "p.db", static_cast<Flush>(state.range(0)));
    int n = 0;
    for (auto _ : state)
      store.Atomically([&] {
        store.SetString("firstPlayTime", "12/23/2026 10:15:" + std::to_string(n % 60));
        store.SetString("firstPlayTime_encryption_check", std::to_string(++n));
        store.SetInt("firstPlayTime_used_key", n % 7);
      });
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_UnitOfThreeWrites)->Arg(0)->Arg(1)->ArgName("background")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
