// The lock is an exclusive transaction left open on a connection of our own.
#include "soak/store_lock.h"

#include <sqlite3.h>

namespace soak {

StoreLock::StoreLock(const std::filesystem::path& database) {
  if (sqlite3_open(database.c_str(), &db_) == SQLITE_OK)
    sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
}

StoreLock::~StoreLock() {
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

}  // namespace soak
