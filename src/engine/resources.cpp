// Resource lookup across the search folders and loading through the registered loaders.
#include "engine/resources.h"

#include <fstream>
#include <sstream>

namespace engine {

// Turns a resource path into a file and the file's text into an object tree. Loading picks a
// loader by prefix, then finds, measures and reads the file, and each step that fails sets `error`
// and returns null.
Resources::Resources(std::vector<std::filesystem::path> searchFolders) : folders_(std::move(searchFolders)) {}

std::optional<std::filesystem::path> Resources::Find(const std::string& resourcePath) const {
  // Refused anywhere in the path, even inside a name such as "a..b".
  if (resourcePath.find("..") != std::string::npos) return std::nullopt;
  const std::filesystem::path relative = resourcePath + ".json";
  for (const auto& folder : folders_) {
    for (const auto& candidate : {folder / relative, folder / relative.filename()}) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

void Resources::RegisterLoader(const std::string& prefix, TemplateLoader loader) {
  loaders_[prefix] = std::move(loader);
}

std::shared_ptr<GameObject> Resources::Load(const std::string& resourcePath, std::string& error) const {
  const TemplateLoader* loader = nullptr;
  // There is no break, so the last match wins. The map is sorted and a longer prefix follows a
  // shorter one it begins with, so "Prefab/Level" beats "Prefab/" for "Prefab/Level12".
  for (const auto& [prefix, fn] : loaders_)
    if (resourcePath.rfind(prefix, 0) == 0) loader = &fn;
  if (!loader) {
    error = "no loader for " + resourcePath;
    return nullptr;
  }
  const auto file = Find(resourcePath);
  if (!file) {
    error = resourcePath + ".json: not found";
    return nullptr;
  }
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(*file, sizeError);
  // A file of exactly the limit is still read; when the size cannot be told, reading goes ahead.
  if (!sizeError && size > kMaxTemplateBytes) {
    error =
        file->string() + ": " + std::to_string(size) + " bytes; at most " + std::to_string(kMaxTemplateBytes);
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    error = file->string() + ": cannot be read";
    return nullptr;
  }
  return (*loader)(text.str(), file->string(), error);
}

}  // namespace engine
