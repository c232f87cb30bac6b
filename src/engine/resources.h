// The resource loader: finds authored assets by resource path ("Prefab/Level12") in the search
// folders, and builds templates through the loader registered for the path's prefix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Resources {
 public:
  // Builds a template from a file's text; on failure returns null and says why in `error`.
  using TemplateLoader = std::function<std::shared_ptr<GameObject>(
      const std::string& text, const std::string& fileName, std::string& error)>;

  // Far above any template (a stage of the most tiles is a few kilobytes); a larger file is not read.
  static constexpr std::uintmax_t kMaxTemplateBytes = 1 << 20;

  explicit Resources(std::vector<std::filesystem::path> searchFolders);

  // "Prefab/Level12" is looked up as Prefab/Level12.json, then Level12.json, in each folder in turn.
  std::optional<std::filesystem::path> Find(const std::string& resourcePath) const;
  void RegisterLoader(const std::string& prefix, TemplateLoader loader);
  // A fresh template tree each call; null with `error` set when it is missing, too large or malformed.
  std::shared_ptr<GameObject> Load(const std::string& resourcePath, std::string& error) const;

  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, TemplateLoader> loaders_;
};

}  // namespace engine
