// The exact solver against exhaustive search over every tapping order, on named and random boards.
#include "levelgen/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "levelgen/board.h"
#include "levelgen/random.h"
#include "levelgen/shapes.h"

namespace levelgen {
namespace {

using puzzle::TileTemplate;

// The rules written out again, independently of the library: distances in single precision as the
// game measures them, a lock absorbs a reaching tap, an unlocked tile flips.
struct Reference {
  explicit Reference(const std::vector<TileTemplate>& tiles, bool mirror, float scale)
      : n(int(tiles.size())) {
    reach.resize(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        const float dx = float(tiles[i].x) * scale - float(tiles[j].x) * scale;
        const float dy = float(tiles[i].y) * scale - float(tiles[j].y) * scale;
        if (std::sqrt(dx * dx + dy * dy) <= 2.0f) reach[i].push_back(j);
      }
      lit.push_back(!tiles[i].Reverse);
      lock.push_back(tiles[i].b_Freeze);
      target.push_back(mirror ? tiles[i].MirrorModeNum : 1);
    }
  }

  struct State {
    std::vector<int> taps;
    std::vector<bool> lit;
    std::vector<int> lock;
  };

  bool Cleared(const State& s) const {
    for (int i = 0; i < n; ++i) {
      if (s.lock[i] > 0 || target[i] != (s.lit[i] ? 1 : 0)) return false;
    }
    return true;
  }

  // False when the tile is locked; otherwise applies the tap.
  bool Tap(State& s, int tile) const {
    if (s.lock[tile] > 0) return false;
    for (int j : reach[tile]) {
      if (s.lock[j] > 0) {
        --s.lock[j];
      } else {
        s.lit[j] = !s.lit[j];
      }
    }
    ++s.taps[tile];
    return true;
  }

  // Breadth-first over every order of taps, each tile at most twice: the fewest taps to a clear.
  // The tap counts of a state, read in base 3, index the states already seen.
  std::optional<int> Minimum() const {
    State start{std::vector<int>(n, 0), lit, lock};
    if (Cleared(start)) return 0;
    int codes = 1;
    for (int i = 0; i < n; ++i) codes *= 3;
    std::vector<bool> seen(codes, false);
    std::vector<State> level = {start};
    for (int depth = 1; !level.empty(); ++depth) {
      std::vector<State> next;
      for (const State& s : level) {
        for (int t = 0, weight = 1; t < n; ++t, weight *= 3) {
          if (s.taps[t] == 2 || s.lock[t] > 0) continue;
          int code = weight;
          for (int i = 0, w = 1; i < n; ++i, w *= 3) code += s.taps[i] * w;
          if (seen[code]) continue;
          seen[code] = true;
          State after = s;
          Tap(after, t);
          if (Cleared(after)) return depth;
          next.push_back(std::move(after));
        }
      }
      level = std::move(next);
    }
    return std::nullopt;
  }

  // Whether the order taps only unlocked tiles and leaves the board cleared.
  bool Clears(const std::vector<int>& order) const {
    State s{std::vector<int>(n, 0), lit, lock};
    for (int t : order) {
      if (t < 0 || t >= n || s.taps[t] == 2 || !Tap(s, t)) return false;
    }
    return Cleared(s);
  }

  int n;
  std::vector<std::vector<int>> reach;
  std::vector<bool> lit;
  std::vector<int> lock;
  std::vector<int> target;
};

TileTemplate At(Cell cell) {
  TileTemplate tile;
  tile.x = cell.column;
  tile.y = 1.7320508075688772 * (kRows / 2 - cell.row);
  return tile;
}

// A tile on the lattice with its start: lit or unlit, and a lock level.
TileTemplate Tile(Cell cell, bool lit, int lock = 0, int target = 1) {
  TileTemplate tile = At(cell);
  tile.Reverse = !lit;
  tile.b_Freeze = lock;
  tile.MirrorModeNum = target;
  return tile;
}

Solution SolveTiles(const std::vector<TileTemplate>& tiles, bool mirror, double scale) {
  return Solve(*MakeBoard(tiles, mirror, scale).board);
}

void ExpectMatchesReference(const std::vector<TileTemplate>& tiles, bool mirror, double scale,
                            const std::string& name) {
  const Reference reference(tiles, mirror, static_cast<float>(scale));
  const std::optional<int> expected = reference.Minimum();
  const Solution solution = SolveTiles(tiles, mirror, scale);
  ASSERT_EQ(solution.solvable, expected.has_value()) << name;
  if (!expected) return;
  EXPECT_EQ(solution.taps, *expected) << name;
  EXPECT_EQ(static_cast<int>(solution.order.size()), solution.taps) << name;
  EXPECT_TRUE(reference.Clears(solution.order)) << name;
}

struct NamedBoard {
  const char* name;
  std::vector<TileTemplate> tiles;
  bool mirror;
  std::optional<int> minimum;  // nullopt: no tapping order clears it
};

// The pitfalls of the rules, each on the smallest board that shows it.
std::vector<NamedBoard> NamedBoards() {
  const Cell a{0, 3}, b{2, 3}, c{1, 2}, d{-2, 3};
  std::vector<TileTemplate> ring;
  for (Cell cell : Neighbours(CentreCell())) ring.push_back(Tile(cell, false));
  return {
      {"one unlit tile", {Tile(a, false)}, false, 1},
      {"already lit pair needs no tap", {Tile(a, true), Tile(b, true)}, false, 0},
      {"ring of six: the null space holds a two-tap solution", ring, false, 2},
      {"lock worn by a neighbour, then toggled", {Tile(a, false, 1), Tile(b, true)}, false, 2},
      {"level-two lock needs a neighbour tapped twice", {Tile(a, true, 2), Tile(b, true)}, false, 2},
      {"odd lock flips the parity: no solution", {Tile(a, true, 1), Tile(b, true)}, false, std::nullopt},
      {"two locks waiting for each other", {Tile(a, false, 1), Tile(b, false, 1)}, false, std::nullopt},
      {"a free third tile breaks the wait", {Tile(a, false, 1), Tile(b, false, 1), Tile(c, true)}, false, 2},
      {"a lone lock cannot be reached", {Tile(a, true, 1)}, false, std::nullopt},
      {"mirror targets: some tiles must end unlit",
       {Tile(a, false, 0, 0), Tile(b, true, 0, 1), Tile(d, false, 0, 1)},
       true,
       2},
      {"mirror target 2 never matches", {Tile(a, true, 0, 2)}, true, std::nullopt},
      {"a matching locked mirror tile must still lose its lock",
       {Tile(a, true, 1, 1), Tile(b, false, 0, 0), Tile(d, true, 0, 1)},
       true,
       3},
  };
}

TEST(SolverTest, NamedBoardsMatchTheirMinimumAndExhaustiveSearch) {
  for (const NamedBoard& board : NamedBoards()) {
    const Solution solution = SolveTiles(board.tiles, board.mirror, kLargestBoardScale);
    EXPECT_EQ(solution.solvable, board.minimum.has_value()) << board.name;
    if (board.minimum && solution.solvable) {
      EXPECT_EQ(solution.taps, *board.minimum) << board.name;
    }
    ExpectMatchesReference(board.tiles, board.mirror, kLargestBoardScale, board.name);
  }
}

// A random board: a few cells of the frame (not always connected), random starts, locks and targets.
std::vector<TileTemplate> RandomBoard(Random& random, int size, bool mirror) {
  std::vector<Cell> frame;
  for (int row = 1; row < kRows - 1; ++row) {
    for (int column = -3; column <= 3; ++column) {
      if (InFrame({column, row})) frame.push_back({column, row});
    }
  }
  std::vector<Cell> cells = {CentreCell()};
  while (static_cast<int>(cells.size()) < size) {
    const Cell next = random.Chance(0.8) ? random.Pick(Neighbours(random.Pick(cells))) : random.Pick(frame);
    if (InFrame(next) && std::find(cells.begin(), cells.end(), next) == cells.end()) cells.push_back(next);
  }
  std::vector<TileTemplate> tiles;
  for (Cell cell : cells) {
    const int lock = random.Chance(0.3) ? random.Between(1, 3) : 0;
    const int target = random.Chance(0.03) ? 2 : random.Below(2);
    tiles.push_back(Tile(cell, random.Chance(0.5), lock, mirror ? target : 1));
  }
  return tiles;
}

TEST(SolverTest, RandomSmallBoardsMatchExhaustiveSearch) {
  Random random(7);
  int solvable = 0;
  for (int i = 0; i < 500; ++i) {
    const int size = 1 + i % 9;
    const bool mirror = random.Chance(0.4);
    const double scale = random.Chance(0.5) ? kLargestBoardScale : kSmallestBoardScale;
    const std::vector<TileTemplate> tiles = RandomBoard(random, size, mirror);
    ExpectMatchesReference(tiles, mirror, scale, "random board " + std::to_string(i));
    solvable += SolveTiles(tiles, mirror, scale).solvable ? 1 : 0;
  }
  EXPECT_GT(solvable, 100);  // the table must exercise solutions, not only refusals
  EXPECT_LT(solvable, 450);
}

TEST(SolverTest, ReachFollowsTheBoardScale) {
  // Tiles 2.5 apart touch at a scale of 0.72 (1.8) and not at 1.0 (2.5).
  std::vector<TileTemplate> tiles(2);
  tiles[1].x = 2.5;
  tiles[0].Reverse = tiles[1].Reverse = true;
  EXPECT_EQ(SolveTiles(tiles, false, 0.72).taps, 1);
  EXPECT_EQ(SolveTiles(tiles, false, 1.0).taps, 2);
}

TEST(SolverTest, FullBoardsMadeFromTapsSolveNoLongerThanTheirTaps) {
  // Too large for exhaustive search: a board made by replaying known taps from the target has a
  // solution of that length, so the proven minimum cannot exceed it, and its order must replay.
  Random random(11);
  int solved = 0;
  for (int round = 0; round < 40; ++round) {
    std::vector<TileTemplate> tiles;
    for (int row = 0; row < kRows; ++row) {
      for (int column = -kMaxColumn; column <= kMaxColumn; ++column) {
        if (InFrame({column, row})) tiles.push_back(Tile({column, row}, true, random.Chance(0.15) ? 3 : 0));
      }
    }
    const Board target = *MakeBoard(tiles, false, kLargestBoardScale).board;
    PlayState state(target);
    std::vector<int> taps;
    std::vector<int> count(target.size, 0);
    auto locksLeft = [&] {
      for (int i = 0; i < target.size; ++i) {
        if (state.lock(i) > 0) return true;
      }
      return false;
    };
    for (int attempt = 0; attempt < 2000 && (taps.size() < 12 || locksLeft()); ++attempt) {
      const int tile = random.Below(target.size);
      if (count[tile] < 2 && state.Tap(tile)) {
        ++count[tile];
        taps.push_back(tile);
      }
    }
    if (locksLeft()) continue;
    for (int i = 0; i < target.size; ++i) tiles[i].Reverse = (state.lit() & Bit(i)) == 0;
    const Board board = *MakeBoard(tiles, false, kLargestBoardScale).board;
    const Solution solution = Solve(board);
    ++solved;
    ASSERT_TRUE(solution.solvable) << round;
    std::string why;
    EXPECT_TRUE(ReplayClears(board, solution.order, &why)) << round << ": " << why;
    EXPECT_EQ(static_cast<int>(solution.order.size()), solution.taps);
    EXPECT_LE(solution.taps, static_cast<int>(taps.size()));
  }
  EXPECT_GT(solved, 20);
}

}  // namespace
}  // namespace levelgen
