// The persistent key-value preferences store: typed entries (integer, float, text).
// Each write is durable when the call returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// What the player must be told about the store once it is open.
enum class StoreNotice {
  kNone,
  kDamagedSetAside,  // the file was damaged: it was moved aside and play starts fresh
  kCannotSave,       // the file is kept but cannot be written now: play goes on from memory
};

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // A read of a key that is absent or holds another type gives the default.
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // The stored value as text whatever its type (empty when absent); for tools and scenario checks.
  virtual std::optional<std::string> RawText(const std::string& key) const = 0;

  // Runs `writes` (calls of the setters above) as one unit: after a crash either all of them are kept
  // or none. Nested calls join the outer unit.
  virtual void Atomically(const std::function<void()>& writes) { writes(); }

  virtual StoreNotice Notice() const { return StoreNotice::kNone; }
  // The notice the player has not been shown yet, once: it then reads as kNone until a new one comes.
  virtual StoreNotice TakeNotice() { return StoreNotice::kNone; }
};

}  // namespace engine
