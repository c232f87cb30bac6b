// Log lines with their level, to standard error and the log file.
#include "engine/log.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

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

// Messages carry text from files (template names, player names); control characters are written as
// escapes so that no message can end its line early or forge another.
std::string Escaped(std::string_view message) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(message.size());
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void Write(Level level, std::string_view message) {
  const std::string line = "[" + std::string(LevelWord(level)) + "] " + Escaped(message);
  std::lock_guard lock(mutex);
  if (verbose || level != Level::Info) std::cerr << line << "\n";
  if (file.is_open()) file << line << std::endl;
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
