// The exact solver.
//
// A tap on tile j reaches the tiles R(j) (j included). Let x_j in {0, 1, 2} be how often j is
// tapped, and r_i = sum of x_j over the j whose reach holds i. A lock of level L_i absorbs the first
// L_i reaching taps, so tile i toggles r_i - L_i times and the clear needs r_i >= L_i. Splitting
// x = p + 2d (p: the tiles tapped once, d: the tiles tapped twice, disjoint):
//
//  1. Parity. r_i - L_i must have the parity that turns tile i into its target, and only p counts
//     for parity: a linear system over GF(2). Gaussian elimination gives one solution p0 and a
//     basis of the null space; every parity solution is p0 plus a combination of the basis. A
//     depth-first search assigns the basis coefficients one by one, in an order that fixes many
//     tiles early, and prunes on the taps already fixed (a lower bound on |p|).
//  2. Locks. For each parity solution that can still beat the best cost |p| + 2|d|, find the
//     fewest double taps d (iterative deepening). A lock with too few reaching taps is a deficit:
//     some neighbour not tapped once must be tapped twice, so branch over those neighbours.
//     Double taps far from every lock never help, so they are never tried.
//  3. Order. A locked tile cannot be tapped until its neighbours' taps have broken its lock, and
//     two locked tiles can wait for each other. Unlocking is monotone, so a valid order exists
//     exactly when the closure "tiles whose lock is broken by taps of unlocked tiles" grows to the
//     whole board (every lock must be broken for the clear anyway). When it stalls, one of the
//     stalled tiles must gain a double-tapped neighbour: branch over those.
//
// The search only discards branches that provably cannot beat the best cost found so far, so the
// best cost at the end is the minimum; when none is found, no tapping order clears the board.
// The order is rebuilt by replaying the taps through the rules, always tapping the lowest-numbered
// tile that is free and still due.
#include "levelgen/solver.h"

#include <bit>
#include <climits>

namespace levelgen {
namespace {

int Count(TileMask mask) { return std::popcount(mask); }

// One row of the parity system: the variables of a constraint, and its right-hand side.
struct ParityRow {
  TileMask vars;
  bool rhs;
};

class Search {
 public:
  explicit Search(const Board& board) : board_(board) {
    for (int i = 0; i < board.size; ++i) {
      neighbours_.push_back(board.reach[i] & ~Bit(i));
      if (board.lock[i] > 0) lockedTiles_.push_back(i);
    }
    locked_ = board.Locked();
  }

  Solution Run() {
    Solution solution;
    if (board_.neverMatches != 0 || !Eliminate()) return solution;
    OrderFreeVariables();
    best_ = 2 * board_.size + 1;
    Descend(0, particular_);
    solution.nodes = nodes_;
    if (best_ > 2 * board_.size) return solution;
    solution.solvable = true;
    solution.taps = best_;
    solution.order = TappingOrder();
    return solution;
  }

 private:
  // Row-reduces the parity system; false when it has no solution.
  bool Eliminate() {
    const int n = board_.size;
    const TileMask toggle = board_.lit ^ board_.mustBeLit;
    std::vector<ParityRow> rows(n);
    for (int i = 0; i < n; ++i) {
      rows[i] = {board_.reach[i], (((toggle >> i) & 1) != 0) != ((board_.lock[i] & 1) != 0)};
    }
    std::vector<int> pivotOf;  // pivot column of each reduced row
    int rank = 0;
    for (int column = 0; column < n && rank < n; ++column) {
      int pick = rank;
      while (pick < n && (rows[pick].vars & Bit(column)) == 0) ++pick;
      if (pick == n) continue;
      std::swap(rows[pick], rows[rank]);
      for (int r = 0; r < n; ++r) {
        if (r != rank && (rows[r].vars & Bit(column)) != 0) {
          rows[r].vars ^= rows[rank].vars;
          rows[r].rhs = rows[r].rhs != rows[rank].rhs;
        }
      }
      pivotOf.push_back(column);
      ++rank;
    }
    for (int r = rank; r < n; ++r) {
      if (rows[r].rhs) return false;
    }
    TileMask pivots = 0;
    for (int r = 0; r < rank; ++r) pivots |= Bit(pivotOf[r]);
    freeMask_ = board_.All() & ~pivots;
    dependsOn_.assign(n, 0);
    particular_ = 0;
    for (int r = 0; r < rank; ++r) {
      if (rows[r].rhs) particular_ |= Bit(pivotOf[r]);
      dependsOn_[pivotOf[r]] = rows[r].vars & freeMask_;
    }
    for (int f = 0; f < n; ++f) {
      if ((freeMask_ & Bit(f)) == 0) continue;
      dependsOn_[f] = Bit(f);
      TileMask vector = Bit(f);
      for (int r = 0; r < rank; ++r) {
        if ((rows[r].vars & Bit(f)) != 0) vector |= Bit(pivotOf[r]);
      }
      nullVector_[f] = vector;
    }
    return true;
  }

  // Orders the free variables so that each choice fixes as many tiles as it can, and records which
  // tiles are fixed after each depth of the search.
  void OrderFreeVariables() {
    TileMask chosen = 0;
    auto fixedBy = [this](TileMask assigned) {
      TileMask fixed = 0;
      for (int t = 0; t < board_.size; ++t) {
        if ((dependsOn_[t] & ~assigned) == 0) fixed |= Bit(t);
      }
      return fixed;
    };
    fixedAtDepth_.push_back(fixedBy(0));
    for (TileMask left = freeMask_; left != 0;) {
      int bestVariable = -1;
      int bestFixed = -1;
      for (TileMask scan = left; scan != 0; scan &= scan - 1) {
        const int f = std::countr_zero(scan);
        const int fixed = Count(fixedBy(chosen | Bit(f)));
        if (fixed > bestFixed) {
          bestFixed = fixed;
          bestVariable = f;
        }
      }
      chosen |= Bit(bestVariable);
      left &= ~Bit(bestVariable);
      freeOrder_.push_back(bestVariable);
      fixedAtDepth_.push_back(fixedBy(chosen));
    }
  }

  void Descend(std::size_t depth, TileMask parity) {
    ++nodes_;
    if (Count(parity & fixedAtDepth_[depth]) >= best_) return;
    if (depth == freeOrder_.size()) {
      Evaluate(parity);
      return;
    }
    const TileMask flipped = parity ^ nullVector_[freeOrder_[depth]];
    const TileMask next = fixedAtDepth_[depth + 1];
    if (Count(parity & next) <= Count(flipped & next)) {
      Descend(depth + 1, parity);
      Descend(depth + 1, flipped);
    } else {
      Descend(depth + 1, flipped);
      Descend(depth + 1, parity);
    }
  }

  void Evaluate(TileMask parity) {
    const int single = Count(parity);
    if (single >= best_) return;
    const int maxDoubles = (best_ - 1 - single) / 2;
    for (int limit = 0; limit <= maxDoubles; ++limit) {
      TileMask doubles = 0;
      if (FindDoubles(parity, 0, limit, doubles)) {
        best_ = single + 2 * Count(doubles);
        bestSingles_ = parity;
        bestDoubles_ = doubles;
        return;
      }
    }
  }

  int ReachingTaps(int tile, TileMask from, TileMask singles, TileMask doubles) const {
    const TileMask reach = neighbours_[tile] & from;
    return Count(reach & singles) + 2 * Count(reach & doubles);
  }

  // Adds at most `left` double taps to `doubles` so that every lock breaks in some valid order.
  bool FindDoubles(TileMask singles, TileMask doubles, int left, TileMask& found) {
    ++nodes_;
    const TileMask open = ~singles & ~doubles;
    int tightest = -1;
    int tightestChoices = INT_MAX;
    for (int tile : lockedTiles_) {
      const int deficit = board_.lock[tile] - ReachingTaps(tile, ~TileMask{0}, singles, doubles);
      if (deficit <= 0) continue;
      const int choices = Count(neighbours_[tile] & open);
      if ((deficit + 1) / 2 > left || choices == 0) return false;
      if (choices < tightestChoices) {
        tightest = tile;
        tightestChoices = choices;
      }
    }
    if (tightest >= 0) return Branch(neighbours_[tightest] & open, singles, doubles, left, found);
    const TileMask stalled = board_.All() & ~UnlockClosure(singles, doubles);
    if (stalled == 0) {
      found = doubles;
      return true;
    }
    if (left == 0) return false;
    TileMask around = 0;
    for (TileMask scan = stalled; scan != 0; scan &= scan - 1) around |= neighbours_[std::countr_zero(scan)];
    return Branch(around & open, singles, doubles, left, found);
  }

  bool Branch(TileMask choices, TileMask singles, TileMask doubles, int left, TileMask& found) {
    for (; choices != 0; choices &= choices - 1) {
      if (FindDoubles(singles, doubles | Bit(std::countr_zero(choices)), left - 1, found)) return true;
    }
    return false;
  }

  // The tiles whose lock can be broken, in some order, by taps on tiles that are themselves free.
  TileMask UnlockClosure(TileMask singles, TileMask doubles) const {
    TileMask open = board_.All() & ~locked_;
    for (bool grew = true; grew;) {
      grew = false;
      for (int tile : lockedTiles_) {
        if ((open & Bit(tile)) == 0 && ReachingTaps(tile, open, singles, doubles) >= board_.lock[tile]) {
          open |= Bit(tile);
          grew = true;
        }
      }
    }
    return open;
  }

  std::vector<int> TappingOrder() const {
    std::vector<int> due(board_.size, 0);
    for (int i = 0; i < board_.size; ++i) {
      due[i] = ((bestSingles_ >> i) & 1) + 2 * ((bestDoubles_ >> i) & 1);
    }
    PlayState state(board_);
    std::vector<int> order;
    for (bool tapped = true; tapped;) {
      tapped = false;
      for (int i = 0; i < board_.size && !tapped; ++i) {
        if (due[i] > 0 && state.Tap(i)) {
          --due[i];
          order.push_back(i);
          tapped = true;
        }
      }
    }
    return order;
  }

  const Board& board_;
  std::vector<TileMask> neighbours_;  // reach without the tile itself
  std::vector<int> lockedTiles_;
  TileMask locked_ = 0;
  TileMask particular_ = 0;
  TileMask freeMask_ = 0;
  std::vector<TileMask> dependsOn_;  // free variables each tile's parity depends on
  TileMask nullVector_[kMaxTiles] = {};
  std::vector<int> freeOrder_;
  std::vector<TileMask> fixedAtDepth_;
  int best_ = 0;
  TileMask bestSingles_ = 0;
  TileMask bestDoubles_ = 0;
  std::uint64_t nodes_ = 0;
};

}  // namespace

Solution Solve(const Board& board) { return Search(board).Run(); }

}  // namespace levelgen
