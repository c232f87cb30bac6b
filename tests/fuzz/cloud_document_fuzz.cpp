// The cloud document reader on any bytes: a copy or a refusal with its reason, never a crash. A copy
// it accepts restores into a store whose own document then reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/sqlite_preferences.h"
#include "persistence/cloud_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::SqlitePreferences store(engine::SqlitePreferences::kInMemory);
  static persistence::SealedPrefs sealed(store, [](int lo, int) { return lo; });
  std::string reason;
  const auto copy =
      persistence::ReadCloudDocument(std::string_view(reinterpret_cast<const char*>(data), size), reason);
  if (copy.has_value() == !reason.empty()) std::abort();
  if (!copy) return 0;
  store.DeleteAll();
  persistence::RestoreCloudCopy(sealed, *copy);
  if (!persistence::ReadCloudDocument(persistence::BuildCloudDocument(sealed), reason)) std::abort();
  return 0;
}
