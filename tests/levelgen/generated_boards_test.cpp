// Boards generated beyond the committed stages: each cleared by its hint taps with three stars, the
// same board for the same order, and the proven minimum the one asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "levelgen/board.h"
#include "levelgen/generator.h"
#include "levelgen/proven_board.h"
#include "levelgen/solver.h"
#include "puzzle/grading.h"

namespace levelgen {
namespace {

constexpr int kSeeds = 300;

BoardOrder OrderNumber(int n) {
  return {MixSeed(0xE1D1E55, static_cast<std::uint64_t>(n)),
          kFewestGeneratedTaps + n % (kMostGeneratedTaps - kFewestGeneratedTaps + 1)};
}

// The tiles in the order the hint pointer shows them.
std::vector<int> HintOrder(const puzzle::LevelTemplate& level) {
  std::map<int, int> byPosition;
  for (int i = 0; i < static_cast<int>(level.tiles.size()); ++i) {
    if (level.tiles[i].HintNum > 0) byPosition[level.tiles[i].HintNum] = i;
    if (level.tiles[i].HintNextNum > 0) byPosition[level.tiles[i].HintNextNum] = i;
  }
  std::vector<int> order;
  for (const auto& [position, tile] : byPosition) order.push_back(tile);
  return order;
}

TEST(GeneratedBoardsTest, HintTapsClearEveryBoardWithThreeStarsAtTheMinimumAskedFor) {
  for (int n = 0; n < kSeeds; ++n) {
    const BoardOrder order = OrderNumber(n);
    const std::optional<puzzle::LevelTemplate> level = ProvenBoard(order);
    ASSERT_TRUE(level) << "seed " << order.seed;
    const puzzle::LevelManagerValues& limits = level->LevelManager;
    for (double scale : {kSmallestBoardScale, kLargestBoardScale}) {
      const BoardResult board = MakeBoard(*level, scale);
      ASSERT_TRUE(board.board) << board.error;
      const std::vector<int> taps = HintOrder(*level);
      std::string why;
      EXPECT_TRUE(ReplayClears(*board.board, taps, &why)) << "seed " << order.seed << ": " << why;
      EXPECT_EQ(
          puzzle::StarsForClear(static_cast<int>(taps.size()), {limits.Star3Count, limits.Star2Count}, false),
          3);
      EXPECT_EQ(Solve(*board.board).taps, limits.Star3Count) << "seed " << order.seed;
    }
    EXPECT_EQ(limits.Star3Count, order.taps) << "seed " << order.seed;
    EXPECT_FALSE(level->tutorial);
    EXPECT_FALSE(limits.b_BonusCoins);
    EXPECT_EQ(limits.BonusHintNum, 0);
  }
}

TEST(GeneratedBoardsTest, TheOrderAloneDecidesTheBoard) {
  const BoardOrder order = OrderNumber(7);
  EXPECT_EQ(ProvenBoard(order), ProvenBoard(order));
  EXPECT_NE(ProvenBoard(order)->tiles, ProvenBoard({order.seed + 1, order.taps})->tiles);
  // An ask outside the last page's range gets the nearest end of it.
  EXPECT_EQ(ProvenBoard({order.seed, 3})->LevelManager.Star3Count, kFewestGeneratedTaps);
  EXPECT_EQ(ProvenBoard({order.seed, 40})->LevelManager.Star3Count, kMostGeneratedTaps);
}

}  // namespace
}  // namespace levelgen
