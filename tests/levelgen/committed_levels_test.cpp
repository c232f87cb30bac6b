// The 500 committed stages: each passes the stage checks, the plan holds, and the generator
// reproduces every file byte for byte from the fixed seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "levelgen/checks.h"
#include "levelgen/generator.h"
#include "levelgen/level_files.h"
#include "puzzle/level_template.h"

namespace levelgen {
namespace {

// Loads the committed level files and holds them against the stage checks, the plan and the
// generator. The first two tests parse the files through CommittedLevels and index the result with
// stage - 1, as stages count from 1. The last test skips parsing and compares raw text, so a
// change in formatting alone fails it too.
const std::filesystem::path kLevelDirectory = std::filesystem::path(V7_SOURCE_DIR) / "assets" / "Prefab";

// Binary mode keeps line endings as they are on disk, which the byte comparison depends on.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A read error fails the calling test but does not stop it, so callers assert the size before they
// index the list.
std::vector<puzzle::LevelTemplate> CommittedLevels(int count = kStageCount) {
  std::string error;
  std::vector<puzzle::LevelTemplate> levels = ReadLevelDirectory(kLevelDirectory, count, &error);
  EXPECT_EQ(error, "");
  return levels;
}

TEST(CommittedLevelsTest, EveryStagePassesItsChecks) {
  const std::vector<puzzle::LevelTemplate> levels = CommittedLevels();
  ASSERT_EQ(static_cast<int>(levels.size()), kStageCount);
  for (int stage = 1; stage <= kStageCount; ++stage) {
    for (const std::string& problem : CheckStage(levels[stage - 1])) {
      ADD_FAILURE() << puzzle::LevelFileName(stage) << ": " << problem;
    }
  }
  // Takes the whole list at once, unlike CheckStage, which sees one stage at a time.
  for (const std::string& problem : CheckPlan(levels)) ADD_FAILURE() << problem;
}

TEST(CommittedLevelsTest, EarlyStagesTeachOneThingAtATime) {
  const std::vector<puzzle::LevelTemplate> levels = CommittedLevels(kFirstHiddenStage);
  ASSERT_EQ(static_cast<int>(levels.size()), kFirstHiddenStage);
  const puzzle::LevelTemplate& first = levels[0];
  EXPECT_EQ(first.LevelManager.Star3Count, 1);
  EXPECT_EQ(first.tiles.size(), 7u);  // a single tap on the small flower
  // The turn item tutorial plays a board with one unlit tile, which a single-tile turn clears.
  const puzzle::LevelTemplate& turnItem = levels[kTutorialStages[3].stage - 1];
  ASSERT_TRUE(turnItem.HasTutorial("Tutorial2"));
  EXPECT_EQ(turnItem.tutoTiles, turnItem.tiles);
  EXPECT_EQ(std::count_if(turnItem.tutoTiles.begin(), turnItem.tutoTiles.end(),
                          [](const puzzle::TileTemplate& t) { return t.Reverse; }),
            1);
}

TEST(CommittedLevelsTest, RegeneratingFromTheSeedReproducesTheFiles) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path directory =
      std::filesystem::path(testing::TempDir()) / ("v7_levelgen_regenerated_" + std::to_string(getpid()));
  // Clears what an earlier run with the same process id may have left, so only fresh files are
  // compared.
  std::filesystem::remove_all(directory);
  std::string error;
  ASSERT_TRUE(WriteAll(GenerateAll(kDefaultSeed), directory, &error)) << error;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const std::string name = puzzle::LevelFileName(stage);
    EXPECT_EQ(ReadFile(directory / name), ReadFile(kLevelDirectory / name)) << name << " differs";
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace levelgen
