// Another process's hold on the store's database file: while it lives, every write to the file
// waits out the store's busy time and fails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace soak {

class StoreLock {
 public:
  explicit StoreLock(const std::filesystem::path& database);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // The entry's value as the file's last commit holds it (its log included), as text; none when absent.
  std::optional<std::string> CommittedText(const std::string& key) const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace soak
