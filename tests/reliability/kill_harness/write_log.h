// The log of the store's writes that a child game keeps through the store's test hook, and what a
// replay of it says the database must hold after the child was killed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sqlite_preferences.h"

namespace kill_harness {

// Appends every write to a file, one line per event, each line handed to the kernel before the hook
// returns: a killed process loses none of the lines of the writes it saw.
class WriteLogWriter {
 public:
  explicit WriteLogWriter(const std::filesystem::path& file);
  ~WriteLogWriter();
  WriteLogWriter(const WriteLogWriter&) = delete;
  WriteLogWriter& operator=(const WriteLogWriter&) = delete;

  void Record(const engine::StoreWrite& write, engine::StoreWrite::Stage stage);

 private:
  int fd_;
};

// A stored value: its text as RawText gives it, or nothing when the key is absent.
using Stored = std::optional<std::string>;

// A value the database held other than the log allows.
struct Mismatch {
  std::string key;
  Stored expected, found;
};

// The values the writes of the logs so far leave, key by key, and the one group left open by a kill:
// a write or a unit whose end was not logged may be in the database whole or not at all.
class ExpectedValues {
 public:
  // Replays one child's log; false (with `problem`) when the log does not read.
  bool Replay(const std::filesystem::path& file, std::string& problem);

  // Compares every key the logs wrote with the store; the open group is then settled by what it holds.
  std::vector<Mismatch> Check(const engine::Preferences& store);

  std::size_t KeyCount() const { return values_.size(); }
  std::vector<std::string> Keys() const;
  // The events of the last log replayed.
  long EventsReplayed() const { return events_; }

 private:
  void Apply(const engine::StoreWrite& write, std::map<std::string, Stored>& into);

  std::map<std::string, Stored> values_;
  std::map<std::string, Stored> open_;  // the group whose end was not logged
  long events_ = 0;
};

}  // namespace kill_harness
