// The levelgen command: generate the stages, solve templates exactly, check a level folder.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/board.h"
#include "levelgen/checks.h"
#include "levelgen/generator.h"
#include "levelgen/level_files.h"
#include "levelgen/solver.h"

namespace {

constexpr const char* kUsage =
    "usage: levelgen generate [--seed N] --out DIR\n"
    "       levelgen solve [--scale S] FILE...\n"
    "       levelgen check DIR\n";

// Prints the read error itself, so callers only need to record the failure.
std::optional<puzzle::LevelTemplate> Load(const std::string& path) {
  std::string error;
  std::optional<puzzle::LevelTemplate> level = levelgen::ReadLevelFile(path, &error);
  if (!level) std::cerr << error << "\n";
  return level;
}

// Reads its options as name and value pairs. Returns 2 for wrong usage and 1 if writing fails.
int Generate(const std::vector<std::string>& args) {
  std::uint64_t seed = levelgen::kDefaultSeed;
  std::string out;
  // Stopping at i + 1 keeps args[i + 1] in range when a value is missing; the odd count is then
  // turned down below.
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--seed") {
      seed = std::strtoull(args[i + 1].c_str(), nullptr, 10);
    } else if (args[i] == "--out") {
      out = args[i + 1];
    }
  }
  if (out.empty() || args.size() % 2 != 0) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  if (!levelgen::WriteAll(levelgen::GenerateAll(seed), out, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "wrote " << levelgen::kStageCount << " stages to " << out << " (seed " << seed << ")\n";
  return 0;
}

// Goes through the arguments in order, so --scale holds for the files after it: in "a --scale 1
// b", a is solved at kLargestBoardScale and b at 1. A bad file sets the status to 1 and the rest
// are still solved.
int SolveFiles(const std::vector<std::string>& args) {
  double scale = levelgen::kLargestBoardScale;
  int status = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // With no value after it, --scale falls through and is read as a file name.
    if (args[i] == "--scale" && i + 1 < args.size()) {
      scale = std::strtod(args[++i].c_str(), nullptr);
      continue;
    }
    const std::optional<puzzle::LevelTemplate> level = Load(args[i]);
    if (!level) {
      status = 1;
      continue;
    }
    const levelgen::BoardResult board = levelgen::MakeBoard(*level, scale);
    if (!board.board) {
      std::cerr << args[i] << ": " << board.error << "\n";
      status = 1;
      continue;
    }
    const levelgen::Solution solution = levelgen::Solve(*board.board);
    std::cout << args[i] << ": ";
    // An unsolvable level is a valid answer, not an error, so the status stays as it is.
    if (!solution.solvable) {
      std::cout << "no solution\n";
      continue;
    }
    std::cout << "minimum " << solution.taps << " taps:";
    for (int tile : solution.order) std::cout << ' ' << tile;
    std::cout << "\n";
  }
  return status;
}

// Counts problems instead of stopping at the first, so one run reports them all.
int Check(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  std::vector<puzzle::LevelTemplate> levels;
  int failures = 0;
  for (int stage = 1; stage <= levelgen::kStageCount; ++stage) {
    const std::string path = args[0] + "/" + puzzle::LevelFileName(stage);
    std::optional<puzzle::LevelTemplate> level = Load(path);
    if (!level) {
      ++failures;
      continue;
    }
    for (const std::string& problem : levelgen::CheckStage(*level)) {
      std::cerr << path << ": " << problem << "\n";
      ++failures;
    }
    // The move leaves level empty, so it has to follow CheckStage.
    levels.push_back(std::move(*level));
  }
  // The plan is judged over the whole set, so it is skipped if a file failed to load. Stages that
  // loaded but have problems of their own still take part.
  if (static_cast<int>(levels.size()) == levelgen::kStageCount) {
    for (const std::string& problem : levelgen::CheckPlan(levels)) {
      std::cerr << args[0] << ": " << problem << "\n";
      ++failures;
    }
  }
  std::cout << (failures == 0 ? "all stages pass\n" : std::to_string(failures) + " problems\n");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = argv[1];
  // The argc check above makes argv + 2 a valid start; with no further arguments the range is
  // empty.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "generate") return Generate(args);
  if (command == "solve") return SolveFiles(args);
  if (command == "check") return Check(args);
  std::cerr << kUsage;
  return 2;
}
