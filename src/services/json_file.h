// The local services' files: JSON documents read whole and replaced atomically.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace services {

// The document in `path`, or an empty object when the file is missing or unreadable.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);
// Writes a temporary file beside `path`, then renames it over `path`; false when either step fails.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& document);

}  // namespace services
