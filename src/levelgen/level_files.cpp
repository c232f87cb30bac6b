// Reading level template files from disk.
#include "levelgen/level_files.h"

#include <fstream>
#include <sstream>

namespace levelgen {

std::optional<puzzle::LevelTemplate> ReadLevelFile(const std::filesystem::path& path, std::string* error) {
  // Binary mode keeps the bytes as stored, with no newline translation on platforms that do it.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path.string() + ": cannot read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  puzzle::ParseResult result = puzzle::Parse(text.str(), path.string());
  // `error` is written only on failure, so a caller tests the returned optional and not the
  // string.
  if (!result.ok()) *error = result.error;
  return std::move(result.level);
}

std::vector<puzzle::LevelTemplate> ReadLevelDirectory(const std::filesystem::path& directory, int count,
                                                      std::string* error) {
  std::vector<puzzle::LevelTemplate> levels;
  for (int stage = 1; stage <= count; ++stage) {
    std::optional<puzzle::LevelTemplate> level =
        ReadLevelFile(directory / puzzle::LevelFileName(stage), error);
    // One failed file discards the levels already read; a count of 0 also gives an empty list, but
    // leaves `error` untouched.
    if (!level) return {};
    levels.push_back(std::move(*level));
  }
  return levels;
}

}  // namespace levelgen
