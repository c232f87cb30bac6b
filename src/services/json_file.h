// The local services' files: JSON documents read whole and replaced atomically.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace services {

// Deeper documents are refused when read: writing one back would recurse that deep.
inline constexpr int kMaxJsonDepth = 64;

// The document in `path`, or an empty object when the file is missing. A file that cannot be read as
// one object (a folder in its place, bad bytes, nesting beyond kMaxJsonDepth) is moved aside to
// `path`.damaged-<n>, so that the next write keeps what it held, and an empty object is given.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);
// Writes a temporary file beside `path`, then renames it over `path`; false when either step fails.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& document);

}  // namespace services
