// The level generator: the 500 stages of the five level pages, and boards beyond them, deterministic
// from a seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/level_template.h"

namespace levelgen {

inline constexpr std::uint64_t kDefaultSeed = 20260707;
inline constexpr int kStageCount = 500;
inline constexpr int kStagesPerPage = 100;

// Stages at which each feature and tutorial first appears; every tutorial sits on page 0.
struct TutorialStage {
  int stage;
  const char* component;
};
inline constexpr TutorialStage kTutorialStages[] = {
    {1, "Tutorial"},   {5, "Tutorial_Hint"},         {8, "Tutorial4_TimeMode"},
    {11, "Tutorial2"}, {14, "Tutorial5_MirrorMode"}, {18, "Tutorial_Lock"},
    {21, "Tutorial3"}, {25, "Tutorial_Hide"}};
inline constexpr int kFirstTimeStage = 8;
inline constexpr int kFirstMirrorStage = 14;
inline constexpr int kFirstLockStage = 18;
inline constexpr int kFirstHiddenStage = 25;

// The latest `StartNumber` the entry wave uses: the last tile rests at 0.5 s + one frame +
// 30 x 0.03 s + 0.5 s = 1.92 s after the stage starts, before the board takes taps at 2.0 s.
inline constexpr int kLatestStartNumber = 30;

// The range of proven minimums of the boards made beyond the committed stages: the bulk of the last
// page's.
inline constexpr int kFewestGeneratedTaps = 12;
inline constexpr int kMostGeneratedTaps = 19;

// One board beyond the committed stages, the same for the same seed and tap count: the shapes and
// features of the last page, proven like every committed stage, its minimum `taps` (clamped to the
// range above) or the nearest the generator finds. No tutorial and no milestone rewards.
puzzle::LevelTemplate GenerateBoard(std::uint64_t seed, int taps);

// Every stage, in order (element i is stage i + 1).
std::vector<puzzle::LevelTemplate> GenerateAll(std::uint64_t seed);

// Writes Level1.json ... Level500.json in their canonical form; false with a message on failure.
bool WriteAll(const std::vector<puzzle::LevelTemplate>& levels, const std::filesystem::path& directory,
              std::string* error);

}  // namespace levelgen
