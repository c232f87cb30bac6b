// The exact solver: the fewest taps that clear a board, with a tapping order valid move by move.
#pragma once

#include <cstdint>
#include <vector>

#include "levelgen/board.h"

namespace levelgen {

struct Solution {
  bool solvable = false;
  int taps = 0;             // the proven minimum (when solvable)
  std::vector<int> order;   // tiles in tapping order; each tile at most twice
  std::uint64_t nodes = 0;  // search nodes visited, for the benchmarks
};

// Exact: the returned order is a shortest one, or no order clears the board.
Solution Solve(const Board& board);

}  // namespace levelgen
