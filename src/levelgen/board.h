// The puzzle board as the solver sees it: which tiles a tap reaches, lit states, locks, targets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/level_template.h"

namespace levelgen {

inline constexpr int kMaxTiles = 64;
using TileMask = std::uint64_t;

inline constexpr double kLargestBoardScale = 0.9;
inline constexpr double kSmallestBoardScale = 0.72;

inline TileMask Bit(int tile) { return TileMask{1} << tile; }

struct Board {
  int size = 0;
  std::vector<TileMask> reach;  // reach[i]: the tiles a tap on i reaches, i included
  std::vector<int> lock;        // lock level 0 to 3
  TileMask lit = 0;             // lit at the start
  TileMask mustBeLit = 0;       // the tiles that must be lit when cleared (the others unlit)
  TileMask neverMatches = 0;    // mirror tiles with a target other than 0 or 1
  bool mirrorMode = false;

  TileMask All() const { return size == kMaxTiles ? ~TileMask{0} : Bit(size) - 1; }
  TileMask Locked() const;
};

struct BoardResult {
  std::optional<Board> board;
  std::string error;
};

// Builds the board of these tiles as the stage plays them at the given board scale.
BoardResult MakeBoard(const std::vector<puzzle::TileTemplate>& tiles, bool mirrorMode, double scale);
BoardResult MakeBoard(const puzzle::LevelTemplate& level, double scale);

// A board in play, changed tap by tap by the game's rules.
class PlayState {
 public:
  explicit PlayState(const Board& board);

  bool CanTap(int tile) const { return lock_[tile] == 0; }
  // A tap on an unlocked tile: every reached tile toggles, or loses one lock level when locked.
  // Returns false, changing nothing, for a locked tile.
  bool Tap(int tile);
  bool Cleared() const;
  TileMask lit() const { return lit_; }
  int lock(int tile) const { return lock_[tile]; }

 private:
  const Board* board_;
  TileMask lit_;
  std::vector<int> lock_;
};

// Replays a tapping order: true when every tap hits an unlocked tile and the board is cleared after
// the last tap and not before. Otherwise `why` (when given) says what went wrong.
bool ReplayClears(const Board& board, const std::vector<int>& order, std::string* why = nullptr);

}  // namespace levelgen
