// Log lines with their level, to standard error and the log file.
#include "engine/log.h"

#include <fstream>
#include <iostream>
#include <mutex>

namespace engine::log {

namespace {
std::mutex mutex;
std::ofstream file;
bool verbose = false;

const char* LevelWord(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "";
}
}  // namespace

void Write(Level level, std::string_view message) {
  std::lock_guard lock(mutex);
  if (verbose || level != Level::Info) std::cerr << "[" << LevelWord(level) << "] " << message << "\n";
  if (file.is_open()) file << "[" << LevelWord(level) << "] " << message << std::endl;
}

void SetFile(const std::filesystem::path& path) {
  std::lock_guard lock(mutex);
  file.close();
  if (!path.empty()) file.open(path, std::ios::app);
}

void SetVerbose(bool on) {
  std::lock_guard lock(mutex);
  verbose = on;
}

}  // namespace engine::log
