// The move rule shared by the game and the level tools: which tiles a tap reaches, how a reached
// tile changes, when a mirror tile matches its target and when a board is cleared.
#pragma once

namespace puzzle {

inline constexpr double kReach = 2.0;  // a tap reaches every tile within this world distance
// Positions pass through single-precision transforms and rounded stored values; this keeps a
// neighbour at exactly the reach inside it.
inline constexpr double kReachTolerance = 1e-4;

// Whether a tile at this squared world distance from the tapped tile is reached.
constexpr bool WithinReach(double squaredDistance) {
  constexpr double limit = kReach + kReachTolerance;
  return squaredDistance <= limit * limit;
}

struct TileState {
  bool lit = true;
  int lock = 0;  // lock level 0 to 3

  bool operator==(const TileState&) const = default;
};

// A reached tile loses one lock level when locked, otherwise it toggles.
constexpr TileState Reached(TileState tile) {
  if (tile.lock > 0) return {tile.lit, tile.lock - 1};
  return {!tile.lit, 0};
}

// A mirror tile's target: 0 is unlit, 1 is lit; any other target never matches.
constexpr bool MirrorMatches(int target, bool lit) { return (target == 0 && !lit) || (target == 1 && lit); }

// What the end check knows of a board in play.
struct BoardCounts {
  bool mirrorMode = false;
  int tiles = 0;
  int unlit = 0;     // tiles not lit
  int matching = 0;  // mirror tiles that match their target
  int locked = 0;    // tiles with a lock standing
};

// Cleared when no lock stands and every tile is lit, or in mirror mode every tile matches.
constexpr bool Cleared(const BoardCounts& board) {
  if (board.locked > 0) return false;
  return board.mirrorMode ? board.matching == board.tiles : board.unlit == 0;
}

}  // namespace puzzle
