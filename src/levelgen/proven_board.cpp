// Generated boards held to the committed stages' checks.
#include "levelgen/proven_board.h"

#include "levelgen/checks.h"
#include "levelgen/generator.h"
#include "levelgen/random.h"

namespace levelgen {

namespace {

constexpr std::uint64_t kTries = 16;

}  // namespace

std::optional<puzzle::LevelTemplate> ProvenBoard(BoardOrder order) {
  for (std::uint64_t attempt = 0; attempt < kTries; ++attempt) {
    // The attempt number alone changes the seed; the tap count stays as ordered.
    puzzle::LevelTemplate level = GenerateBoard(MixSeed(order.seed, attempt), order.taps);
    if (CheckStage(level).empty()) return level;
  }
  return std::nullopt;
}

std::uint64_t MixSeed(std::uint64_t sequence, std::uint64_t position) {
  // The multiplier is odd, so different positions of one sequence start from different states;
  // position 0 starts from the sequence's seed itself.
  Random random(sequence ^ (position * 0xD1B54A32D192ED03ull));
  return random.Next();
}

}  // namespace levelgen
