// The engine log: diagnostic lines to standard error and, once a data directory is known,
// to a log file there. Diagnostics only; nothing reads them back.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Lines from now on are appended to this file as well; an empty path stops that.
void SetFile(const std::filesystem::path& path);
// Whether info lines reach standard error (warnings and errors always do).
void SetVerbose(bool verbose);

}  // namespace engine::log
