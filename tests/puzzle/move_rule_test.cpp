// The move rule as the game and the level tools both apply it.
#include "puzzle/move_rule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace puzzle {
namespace {

TEST(MoveRule, ATapReachesNeighboursAtTheReachDespiteRoundingAndNoFurther) {
  const float sixty = static_cast<float>(M_PI / 3);
  // The float angle and products leave the squared distance only roughly 4, so an exact comparison
  // with 4 could drop a true neighbour.
  const double dx = 2.0f * std::cos(sixty), dy = 2.0f * std::sin(sixty);  // a neighbour in float
  EXPECT_TRUE(WithinReach(0.0));
  EXPECT_TRUE(WithinReach(dx * dx + dy * dy));
  // WithinReach takes the squared distance. These two lines bracket its tolerance: 2.00005 still
  // reaches, 2.001 does not.
  EXPECT_TRUE(WithinReach(2.00005 * 2.00005));
  EXPECT_FALSE(WithinReach(2.001 * 2.001));
  EXPECT_FALSE(WithinReach(2.0 * std::sqrt(3.0) * 2.0 * std::sqrt(3.0)));  // the next ring
}

TEST(MoveRule, AReachedTileTogglesOrLosesOneLockLevel) {
  struct Case {
    TileState before, after;
  };
  // A lock shields the light: lit with lock 1 becomes lit with lock 0, and only the next reach
  // turns it off.
  const Case cases[] = {
      {{true, 0}, {false, 0}},  {{false, 0}, {true, 0}},  {{true, 1}, {true, 0}},
      {{false, 1}, {false, 0}}, {{false, 3}, {false, 2}}, {{true, 2}, {true, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Reached(c.before), c.after) << "lit " << c.before.lit << ", lock " << c.before.lock;
}

TEST(MoveRule, AMirrorTileMatchesTargetZeroUnlitAndOneLitOnly) {
  EXPECT_TRUE(MirrorMatches(0, false));
  EXPECT_TRUE(MirrorMatches(1, true));
  EXPECT_FALSE(MirrorMatches(0, true));
  EXPECT_FALSE(MirrorMatches(1, false));
  // Target 2 matches neither state, so a target cannot be treated as simply zero or not zero.
  EXPECT_FALSE(MirrorMatches(2, true));
  EXPECT_FALSE(MirrorMatches(2, false));
}

TEST(MoveRule, ABoardIsClearedWhenAllLitOrAllMatchingWithNoLockStanding) {
  struct Case {
    BoardCounts board;
    bool cleared;
  };
  // The first case leaves out the locked count and expects a clear, so that count must default to
  // none. In mirror mode the unlit count plays no part: 3 unlit with all 7 matching clears, while
  // 0 unlit with 6 matching does not.
  const Case cases[] = {
      {{.mirrorMode = false, .tiles = 7, .unlit = 0}, true},
      {{.mirrorMode = false, .tiles = 7, .unlit = 1}, false},
      {{.mirrorMode = false, .tiles = 7, .unlit = 0, .locked = 1}, false},
      {{.mirrorMode = false, .tiles = 7, .unlit = 3, .matching = 7},
       false},  // matches count only in mirror mode
      {{.mirrorMode = true, .tiles = 7, .unlit = 3, .matching = 7}, true},
      {{.mirrorMode = true, .tiles = 7, .unlit = 0, .matching = 6}, false},
      {{.mirrorMode = true, .tiles = 7, .unlit = 3, .matching = 7, .locked = 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cleared(c.board), c.cleared)
        << "mirror " << c.board.mirrorMode << ", unlit " << c.board.unlit << ", matching " << c.board.matching
        << ", locked " << c.board.locked;
}

}  // namespace
}  // namespace puzzle
