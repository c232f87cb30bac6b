// The committed stages as solver boards, grouped by size, for the solver benchmarks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "levelgen/board.h"
#include "levelgen/generator.h"
#include "levelgen/level_files.h"

namespace levelgen::bench {

struct StageBoard {
  int stage;
  Board board;
};

// Size groups by tile count; the bounds are the largest size of each group.
inline constexpr int kGroupBounds[] = {12, 19, 26, 33, 39};
inline constexpr int kGroupCount = 5;

inline int SizeGroup(const Board& board) {
  int group = 0;
  while (group + 1 < kGroupCount && board.size > kGroupBounds[group]) ++group;
  return group;
}

inline std::string GroupName(int group) {
  const int low = group == 0 ? 1 : kGroupBounds[group - 1] + 1;
  return std::to_string(low) + "-" + std::to_string(kGroupBounds[group]) + " tiles";
}

// Exits with a message when the committed stages cannot be read.
inline std::vector<StageBoard> LoadStageBoards(const std::filesystem::path& directory) {
  std::string error;
  const std::vector<puzzle::LevelTemplate> levels = ReadLevelDirectory(directory, kStageCount, &error);
  if (levels.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  std::vector<StageBoard> boards;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    boards.push_back({static_cast<int>(i) + 1, *MakeBoard(levels[i], kLargestBoardScale).board});
  }
  return boards;
}

inline std::filesystem::path CommittedLevelDirectory() {
  return std::filesystem::path(V7_SOURCE_DIR) / "assets" / "Prefab";
}

}  // namespace levelgen::bench
