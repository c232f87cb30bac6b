// A generated board with every check of a committed stage passed: what the game plays beyond the
// committed stages.
#pragma once

#include <cstdint>
#include <optional>

#include "puzzle/level_template.h"

namespace levelgen {

// What the game asks of the generator: the board's seed and the proven minimum it should have.
struct BoardOrder {
  std::uint64_t seed = 0;
  int taps = 0;

  auto operator<=>(const BoardOrder&) const = default;
};

// The board of the order, checked as the committed stages are (solvable in its budget, `Star3Count`
// the proven minimum, hints a shortest valid solution...). The rare board that fails a check is
// replaced by the next one of the same sequence, so the result still depends on the order alone;
// nothing when every one of a bounded number of tries fails.
std::optional<puzzle::LevelTemplate> ProvenBoard(BoardOrder order);

// A seed made from a sequence's seed and a position in it (SplitMix64 of both).
std::uint64_t MixSeed(std::uint64_t sequence, std::uint64_t position);

}  // namespace levelgen
