// The cloud copy of the player's progress: an XML document built from the sealed store, read back
// by attribute position, checked whole, and restored into the store as one unit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/sealed_prefs.h"

namespace persistence {

// A read document is filled up to this many attributes, so every position can be read.
inline constexpr int kCloudAttributeCount = 1000;
inline constexpr int kCloudCounterCount = 19;      // positions 0 to 18
inline constexpr int kCloudFirstPlayPosition = 6;  // the one text among the counters
inline constexpr int kCloudSkinCount = 150;
inline constexpr int kCloudPageCount = 20;
inline constexpr int kCloudLastclearPosition = 169;
inline constexpr int kCloudFirstStagePosition = 191;  // stage n at position 190 + n

// The values of one document.
struct CloudCopy {
  std::array<int32_t, kCloudCounterCount> counters{};  // the entry at the first-play position is unused
  std::string firstPlayTime;
  std::array<int32_t, kCloudSkinCount> skins{};  // skin n at index n - 1
  int32_t lastclearStage = 0;
  int32_t currentLevelID = 0;
  std::array<int32_t, kCloudPageCount> lastStages{};
  std::vector<int32_t> stageStars;  // stage n at index n - 1, for n = 1 to lastclearStage
};

// The document's markup: UTF-8, no declaration, no whitespace. Stages 1 to the local
// "LastclearStage" + 1 are written.
std::string BuildCloudDocument(const SealedPrefs& prefs);

// The copy a document holds, or nullopt with the reason when any part of it cannot be restored: not
// well-formed, a DTD, no "Save" element, an integer that is not decimal or is negative, a skin or a
// level page out of range, or a "LastclearStage" past the stages the document holds.
std::optional<CloudCopy> ReadCloudDocument(std::string_view bytes, std::string& reason);

// Writes the copy into the store as one unit. Skins not owned in the copy, and stages without stars
// in it, keep their local values; "LastclearStage" never drops below the highest stage with stars.
void RestoreCloudCopy(SealedPrefs& prefs, const CloudCopy& copy);

}  // namespace persistence
