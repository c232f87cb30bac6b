// The preferences database opened from damaged bytes: set aside or opened, then read and written,
// never a crash.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sqlite_preferences.h"
#include "fuzz_scratch.h"
#include "persistence/sealed_prefs.h"

// Writes the input as the database file in an emptied scratch folder, opens a store on it, and
// drives reads and one grouped write through that store and its sealed layer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzScratch scratch("prefs");
  const std::filesystem::path& dir = scratch.Emptied();
  const std::filesystem::path file = dir / "preferences.db";
  // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
  // and the file closed before the store opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  engine::SqlitePreferences store(file);
  persistence::SealedPrefs sealed(store, [](int lo, int) { return lo; });
  for (const char* key : {"coins", "hintitemnum", "1", "firstPlayTime"}) {
    sealed.GetInt(key);
    store.RawText(key);
  }
  store.Atomically([&] {
    sealed.SetInt("coins", sealed.GetInt("coins") + 1);
    sealed.SetString("firstPlayTime", "12/23/2026 09:00:00");
  });
  return 0;
}
