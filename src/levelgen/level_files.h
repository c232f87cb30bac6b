// Reading level template files from disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/level_template.h"

namespace levelgen {

// One template file; on failure `error` names the file and the problem.
std::optional<puzzle::LevelTemplate> ReadLevelFile(const std::filesystem::path& path, std::string* error);

// Level1.json ... LevelN.json of a folder, in stage order; empty with `error` set if any fails.
std::vector<puzzle::LevelTemplate> ReadLevelDirectory(const std::filesystem::path& directory, int count,
                                                      std::string* error);

}  // namespace levelgen
