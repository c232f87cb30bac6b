// The sealed preferences store: values kept in the clear beside a check value that exposes edits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/preferences.h"
#include "persistence/pref_keys.h"

namespace persistence {

// A uniform random integer from lo up to, not including, hiExclusive.
using RandomRange = std::function<int(int lo, int hiExclusive)>;

// Each value K is stored under K itself, with the MD5 check value of its type word, the private key, one
// of the five key strings and its text under K + "_encryption_check", and the position of that key
// string under K + "_used_key". A value whose check is missing or does not match reads as the default.
// The private key and the key strings are constants of the build, so the store is usable at once.
class SealedPrefs {
 public:
  static constexpr int kKeyStringCount = 5;

  // `random` draws the key string position of every write.
  SealedPrefs(engine::Preferences& store, RandomRange random);

  void SetInt(std::string_view key, int32_t value);
  void SetString(std::string_view key, std::string_view value);
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // Whether the value entry exists; its check is not consulted.
  bool HasKey(std::string_view key) const;

  // The same for a sealed key of the registry, read with the registry's default.
  void SetInt(const keys::Key& key, int32_t value);
  void SetString(const keys::Key& key, std::string_view value);
  int32_t GetInt(const keys::Key& key) const;
  std::string GetString(const keys::Key& key) const;
  bool HasKey(const keys::Key& key) const;

  // Runs `writes` as one unit of the store beneath: after a crash all of them are kept or none.
  void Atomically(const std::function<void()>& writes) { store_.Atomically(writes); }

  // The companion entries of a sealed key.
  static std::string CheckEntry(std::string_view key);
  static std::string PositionEntry(std::string_view key);

 private:
  void Seal(const std::string& key, std::string_view typeWord, std::string_view valueText,
            const std::function<void()>& storeValue);
  bool Verifies(const std::string& key, std::string_view typeWord, std::string_view valueText) const;

  engine::Preferences& store_;
  RandomRange random_;
};

}  // namespace persistence
