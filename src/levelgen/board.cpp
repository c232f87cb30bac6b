// Building a board from template tiles, and the tap rules used to replay tapping orders.
#include "levelgen/board.h"

#include <bit>

#include "puzzle/move_rule.h"

namespace levelgen {

// Reads the locks the board starts with; the levels left during play are kept in PlayState.
TileMask Board::Locked() const {
  TileMask mask = 0;
  for (int i = 0; i < size; ++i) {
    if (lock[i] > 0) mask |= Bit(i);
  }
  return mask;
}

BoardResult MakeBoard(const std::vector<puzzle::TileTemplate>& tiles, bool mirrorMode, double scale) {
  if (tiles.empty()) return {std::nullopt, "the board has no tiles"};
  // A TileMask has 64 bits, one per tile, so a larger board would not fit in the masks.
  if (tiles.size() > kMaxTiles) {
    return {std::nullopt,
            std::to_string(tiles.size()) + " tiles; the solver handles at most " + std::to_string(kMaxTiles)};
  }
  Board board;
  board.size = static_cast<int>(tiles.size());
  board.reach.assign(board.size, 0);
  board.lock.assign(board.size, 0);
  board.mirrorMode = mirrorMode;
  for (int i = 0; i < board.size; ++i) {
    const puzzle::TileTemplate& tile = tiles[i];
    for (int j = 0; j < board.size; ++j) {
      const double dx = (tiles[j].x - tile.x) * scale;
      const double dy = (tiles[j].y - tile.y) * scale;
      // The test takes a squared distance, scaled first, so one layout can reach different tiles
      // at two scales; CheckStage compares the masks for that reason.
      if (puzzle::WithinReach(dx * dx + dy * dy)) board.reach[i] |= Bit(j);
    }
    board.lock[i] = tile.b_Freeze;
    if (!tile.Reverse) board.lit |= Bit(i);
    const bool matchesLit = puzzle::MirrorMatches(tile.MirrorModeNum, true);
    const bool matchesUnlit = puzzle::MirrorMatches(tile.MirrorModeNum, false);
    // Without mirror mode every tile has to end lit, whatever its MirrorModeNum. A mirror tile
    // matching neither state gets no bit here, and neverMatches keeps it from counting as matched
    // while unlit.
    if (!mirrorMode || matchesLit) board.mustBeLit |= Bit(i);
    if (mirrorMode && !matchesLit && !matchesUnlit) board.neverMatches |= Bit(i);
  }
  return {std::move(board), ""};
}

BoardResult MakeBoard(const puzzle::LevelTemplate& level, double scale) {
  return MakeBoard(level.PlayedTiles(), level.LevelManager.MirrorMode, scale);
}

// Copies the lights and locks but only points to the board, so the board must outlive this state
// and play leaves it unchanged.
PlayState::PlayState(const Board& board) : board_(&board), lit_(board.lit), lock_(board.lock) {}

// The tile must lie in 0 to size - 1; ReplayClears tests that before it calls.
bool PlayState::Tap(int tile) {
  if (!CanTap(tile)) return false;
  for (int i = 0; i < board_->size; ++i) {
    if ((board_->reach[tile] & Bit(i)) == 0) continue;
    // The next state comes from this tile's own light and lock, so the order of the loop does not
    // matter.
    const puzzle::TileState next = puzzle::Reached({(lit_ & Bit(i)) != 0, lock_[i]});
    lit_ = next.lit ? lit_ | Bit(i) : lit_ & ~Bit(i);
    lock_[i] = next.lock;
  }
  return true;
}

bool PlayState::Cleared() const {
  const TileMask all = board_->All();
  // The XOR marks tiles whose light differs from the target: lit 011 against mustBeLit 001 gives
  // 010, so two of three tiles match. The masking with All() below drops the bits past the last
  // tile, which ~ would otherwise turn on.
  const TileMask unmatched = (lit_ ^ board_->mustBeLit) | board_->neverMatches;
  int locked = 0;
  for (int i = 0; i < board_->size; ++i) locked += lock_[i] > 0 ? 1 : 0;
  return puzzle::Cleared({.mirrorMode = board_->mirrorMode,
                          .tiles = board_->size,
                          .unlit = std::popcount(all & ~lit_),
                          .matching = std::popcount(all & ~unmatched),
                          .locked = locked});
}

bool ReplayClears(const Board& board, const std::vector<int>& order, std::string* why) {
  auto fail = [why](std::string message) {
    if (why != nullptr) *why = std::move(message);
    return false;
  };
  PlayState state(board);
  for (std::size_t step = 0; step < order.size(); ++step) {
    const int tile = order[step];
    if (tile < 0 || tile >= board.size) return fail("tap " + std::to_string(step + 1) + " is not a tile");
    if (!state.Tap(tile)) {
      return fail("tap " + std::to_string(step + 1) + " hits tile " + std::to_string(tile) +
                  " while it is locked");
    }
    if (state.Cleared() && step + 1 < order.size()) {
      return fail("the board is already cleared after tap " + std::to_string(step + 1));
    }
  }
  // An empty order arrives here without a tap and passes only if the board starts cleared.
  if (!state.Cleared()) return fail("the board is not cleared after the last tap");
  return true;
}

}  // namespace levelgen
