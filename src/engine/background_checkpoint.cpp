// A passive checkpoint never blocks the writer: what a write under way holds back is copied by the next.
#include "engine/background_checkpoint.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/log.h"

namespace engine {

namespace {
constexpr int kBusyTimeoutMs = 2000;
constexpr auto kRetryPause = std::chrono::milliseconds(20);
constexpr int kTries = 50;
}  // namespace

BackgroundCheckpoint::BackgroundCheckpoint(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    log::Warning(std::string("preferences: no background checkpoint: ") + sqlite3_errmsg(db_));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // The copy into the main file and its flush to the disk are what make the commits safe from a power cut.
  sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  worker_ = std::thread([this] { Work(); });
}

BackgroundCheckpoint::~BackgroundCheckpoint() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  sqlite3_close_v2(db_);
}

void BackgroundCheckpoint::Request() {
  {
    std::lock_guard lock(mutex_);
    ++requested_;
  }
  wake_.notify_all();
}

// Tries again while a write under way holds frames back, so that none stays off the disk.
void BackgroundCheckpoint::CopyCommitted() {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    int logged = 0, copied = 0;
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (code != SQLITE_OK && code != SQLITE_BUSY) {
      log::Warning(std::string("preferences: checkpoint failed: ") + sqlite3_errmsg(db_));
      return;
    }
    if (code == SQLITE_OK && copied >= logged) return;
    std::this_thread::sleep_for(kRetryPause);
  }
}

void BackgroundCheckpoint::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || finished_ < requested_; });
    if (finished_ == requested_) return;  // stopping, nothing pending
    const uint64_t target = requested_;
    lock.unlock();
    CopyCommitted();
    lock.lock();
    finished_ = target;
  }
}

}  // namespace engine
