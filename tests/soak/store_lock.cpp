// The lock is an exclusive transaction left open on a connection of our own.
#include "soak/store_lock.h"

#include <sqlite3.h>

namespace soak {

// Holds the lock for as long as the object lives: the constructor opens the connection and begins,
// the destructor rolls back and closes. Reads go through that same connection, which its own lock
// does not shut out.
StoreLock::StoreLock(const std::filesystem::path& database) {
  if (sqlite3_open(database.c_str(), &db_) == SQLITE_OK)
    sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
}

StoreLock::~StoreLock() {
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

std::optional<std::string> StoreLock::CommittedText(const std::string& key) const {
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> text;
  if (sqlite3_prepare_v2(db_, "SELECT CAST(value AS TEXT) FROM entries WHERE key = ?1", -1, &statement,
                         nullptr) == SQLITE_OK) {
    // The key's bytes are not copied; they outlive the statement, which is finalized before the
    // return.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // A NULL value becomes empty text, so no value means no row.
      text = chars ? chars : "";
    }
  }
  sqlite3_finalize(statement);
  return text;
}

}  // namespace soak
