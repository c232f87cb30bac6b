// Copies the committed writes of a WAL database into its main file on a thread of its own, through
// a connection of its own, so that commits that do not wait for the disk reach it soon after without
// holding up the thread that made them. Requests made while a checkpoint runs join the next one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class BackgroundCheckpoint {
 public:
  explicit BackgroundCheckpoint(const std::string& path);
  // Carries out a request still pending first.
  ~BackgroundCheckpoint();
  BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
  BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

  // Asks for a checkpoint of everything committed so far.
  void Request();

 private:
  void Work();
  void CopyCommitted();

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  uint64_t requested_ = 0, finished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
