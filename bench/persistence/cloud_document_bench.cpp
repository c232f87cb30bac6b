// The cost of building, reading and restoring the cloud document of a player at stage 500, on the
// real preferences database (WAL journal), as a save and a load do it once each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/sqlite_preferences.h"
#include "persistence/cloud_document.h"

namespace {

namespace fs = std::filesystem;
using namespace persistence;

// Each benchmark fills its own database with a result for every stage, then times one step:
// building the document, parsing it, or writing a parsed copy back. Inputs for the later steps are
// made before the timed loop, so their cost stays out of the figures.
struct Store {
  Store() : path(fs::temp_directory_path() / ("v7-cloud-bench-" + std::to_string(getpid()) + ".db")) {
    fs::remove(path);
    db = std::make_unique<engine::SqlitePreferences>(path);
    prefs = std::make_unique<SealedPrefs>(*db, [](int, int) { return 1; });
    prefs->SetInt(keys::LastclearStage, keys::kStageCount);
    // The values cycle 2, 3, 1 over the stages.
    for (int n = 1; n <= keys::kStageCount; ++n) prefs->SetInt(keys::Stage(n), 1 + n % 3);
  }
  ~Store() {
    // The sealed layer works on *db, so it goes first, and the database is closed before its file
    // is removed; member destructors would run only after this body.
    prefs.reset();
    db.reset();
    fs::remove(path);
  }
  fs::path path;
  std::unique_ptr<engine::SqlitePreferences> db;
  std::unique_ptr<SealedPrefs> prefs;
};

void BM_BuildCloudDocument(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(BuildCloudDocument(*store.prefs));
}
BENCHMARK(BM_BuildCloudDocument)->Unit(benchmark::kMillisecond);

void BM_ReadCloudDocument(benchmark::State& state) {
  Store store;
  const std::string markup = BuildCloudDocument(*store.prefs);
  std::string reason;
  for (auto _ : state) benchmark::DoNotOptimize(ReadCloudDocument(markup, reason));
}
BENCHMARK(BM_ReadCloudDocument)->Unit(benchmark::kMicrosecond);

void BM_RestoreCloudCopy(benchmark::State& state) {
  Store store;
  std::string reason;
  const auto copy = ReadCloudDocument(BuildCloudDocument(*store.prefs), reason);
  // The copy came from this same store, so each pass restores the values already there.
  for (auto _ : state) RestoreCloudCopy(*store.prefs, *copy);
}
BENCHMARK(BM_RestoreCloudCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
