// The folders of src/ and the includes between them, read from the source files.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace layering {

// One include of another folder's header: where it is written and what it names.
struct Include {
  std::string from;  // "board/move_resolution.cpp:3"
  std::string header;
};

// folder -> included folder -> the includes that make the edge
using IncludeGraph = std::map<std::string, std::map<std::string, std::vector<Include>>>;

// The folder of a path below src/: its first part, or its first two below platform/.
inline std::string FolderOf(const std::filesystem::path& relative) {
  auto part = relative.begin();
  std::string folder = part->string();
  if (folder == "platform" && std::next(part) != relative.end() && std::next(part, 2) != relative.end())
    folder += "/" + std::next(part)->string();
  return folder;
}

// Every quoted include of each .h and .cpp file below `root`, grouped by folder; a header of the
// same folder is no edge. `folders` lists the folders there are, so "engine/x.h" is known to be one.
inline IncludeGraph ReadIncludes(const std::filesystem::path& root, const std::set<std::string>& folders) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  IncludeGraph graph;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const auto relative = std::filesystem::relative(entry.path(), root);
    const std::string from = FolderOf(relative);
    graph[from];
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string header = match[1];
      const std::string to = FolderOf(header);
      if (to == from || !folders.contains(to)) continue;
      graph[from][to].push_back({relative.string() + ":" + std::to_string(number), header});
    }
  }
  return graph;
}

// The folders of one cycle, first folder repeated at the end, or nothing when there is none.
inline std::optional<std::vector<std::string>> FindCycle(const IncludeGraph& graph) {
  enum class Mark { Unseen, Open, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::optional<std::vector<std::string>> cycle;
  auto visit = [&](auto& self, const std::string& folder) -> void {
    marks[folder] = Mark::Open;
    path.push_back(folder);
    if (auto edges = graph.find(folder); edges != graph.end()) {
      for (const auto& [to, includes] : edges->second) {
        if (cycle) return;
        if (marks[to] == Mark::Open) {
          cycle.emplace(std::find(path.begin(), path.end(), to), path.end());
          cycle->push_back(to);
          return;
        }
        if (marks[to] == Mark::Unseen) self(self, to);
      }
    }
    path.pop_back();
    marks[folder] = Mark::Done;
  };
  for (const auto& [folder, edges] : graph)
    if (!cycle && marks[folder] == Mark::Unseen) visit(visit, folder);
  return cycle;
}

}  // namespace layering
