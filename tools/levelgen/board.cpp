// Building a board from template tiles, and the tap rules used to replay tapping orders.
#include "levelgen/board.h"

#include <cmath>

namespace levelgen {
namespace {

// The game compares single-precision distances; this tolerance keeps a neighbour at exactly the
// reach inside it, as the game does, despite rounding in the stored positions.
constexpr double kReachTolerance = 1e-6;

}  // namespace

// Collects the tiles that still need at least one unlocking tap in the starting position;
// PlayState counts its own locks down separately.
TileMask Board::Locked() const {
  TileMask mask = 0;
  for (int i = 0; i < size; ++i) {
    if (lock[i] > 0) mask |= Bit(i);
  }
  return mask;
}

// Fails with a message for an empty list or for more tiles than kMaxTiles. scale multiplies the
// distances between tiles, so a larger one can leave fewer tiles within reach.
BoardResult MakeBoard(const std::vector<stages::TileTemplate>& tiles, bool mirrorMode, double scale) {
  if (tiles.empty()) return {std::nullopt, "the board has no tiles"};
  if (tiles.size() > kMaxTiles) {
    return {std::nullopt,
            std::to_string(tiles.size()) + " tiles; the solver handles at most " + std::to_string(kMaxTiles)};
  }
  Board board;
  board.size = static_cast<int>(tiles.size());
  board.reach.assign(board.size, 0);
  board.lock.assign(board.size, 0);
  const double reach = kReach + kReachTolerance;
  for (int i = 0; i < board.size; ++i) {
    const stages::TileTemplate& tile = tiles[i];
    // j also runs over i itself at distance 0, so a tile is always within its own reach.
    for (int j = 0; j < board.size; ++j) {
      const double dx = (tiles[j].x - tile.x) * scale;
      const double dy = (tiles[j].y - tile.y) * scale;
      if (dx * dx + dy * dy <= reach * reach) board.reach[i] |= Bit(j);
    }
    board.lock[i] = tile.b_Freeze;
    // Reverse marks a tile that starts unlit. Without mirror mode all tiles must end lit; with it,
    // MirrorModeNum 1 must end lit, 0 unlit, and any other number makes the board impossible to
    // clear.
    if (!tile.Reverse) board.lit |= Bit(i);
    if (!mirrorMode || tile.MirrorModeNum == 1) board.mustBeLit |= Bit(i);
    if (mirrorMode && tile.MirrorModeNum != 0 && tile.MirrorModeNum != 1) board.neverMatches |= Bit(i);
  }
  return {std::move(board), ""};
}

BoardResult MakeBoard(const stages::LevelTemplate& level, double scale) {
  return MakeBoard(level.PlayedTiles(), level.LevelManager.MirrorMode, scale);
}

// Holds a pointer to the board but copies lit and lock, so the board must outlive the state and
// stays unchanged by taps.
PlayState::PlayState(const Board& board) : board_(&board), lit_(board.lit), lock_(board.lock) {}

// A refused tap changes nothing. Otherwise a locked tile in reach loses one lock instead of
// flipping: with lock 1, the first tap frees it and the second flips it.
bool PlayState::Tap(int tile) {
  if (!CanTap(tile)) return false;
  for (int i = 0; i < board_->size; ++i) {
    if ((board_->reach[tile] & Bit(i)) == 0) continue;
    if (lock_[i] > 0) {
      --lock_[i];
    } else {
      lit_ ^= Bit(i);
    }
  }
  return true;
}

bool PlayState::Cleared() const {
  for (int i = 0; i < board_->size; ++i) {
    if (lock_[i] > 0) return false;
  }
  // The masks must be equal, so a lit tile that should be unlit counts against the board too.
  return board_->neverMatches == 0 && lit_ == board_->mustBeLit;
}

// Passes only if the last tap is the one that clears the board; an empty order passes when the
// board starts cleared. Messages count taps from 1 and tiles from 0, and why may be null.
bool ReplayClears(const Board& board, const std::vector<int>& order, std::string* why) {
  auto fail = [why](std::string message) {
    if (why != nullptr) *why = std::move(message);
    return false;
  };
  PlayState state(board);
  for (std::size_t step = 0; step < order.size(); ++step) {
    const int tile = order[step];
    // Must come before Tap, which uses the number as an index.
    if (tile < 0 || tile >= board.size) return fail("tap " + std::to_string(step + 1) + " is not a tile");
    if (!state.Tap(tile)) {
      return fail("tap " + std::to_string(step + 1) + " hits tile " + std::to_string(tile) +
                  " while it is locked");
    }
    if (state.Cleared() && step + 1 < order.size()) {
      return fail("the board is already cleared after tap " + std::to_string(step + 1));
    }
  }
  if (!state.Cleared()) return fail("the board is not cleared after the last tap");
  return true;
}

}  // namespace levelgen
