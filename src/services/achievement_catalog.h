// What the local game service knows of this game: its achievements and its leaderboard, with their
// titles and descriptions in English, Korean and Japanese.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct LocalizedText {
  std::string en, ko, ja;
  // The text for a language code: Korean, Japanese, otherwise English.
  const std::string& For(std::string_view language) const;
};

struct AchievementInfo {
  std::string_view id;        // the identifier the service issued
  std::string_view constant;  // its name in the code (`GPGSIds`)
  LocalizedText title, description;
};

struct LeaderboardInfo {
  std::string_view id;
  std::string_view constant;
  LocalizedText title, unit;
};

// Every achievement, in the order the achievements screen lists them.
const std::vector<AchievementInfo>& Achievements();
const LeaderboardInfo& Clear3StarsBoard();
// An achievement by its identifier or by its constant's name; null when there is none.
const AchievementInfo* FindAchievement(std::string_view idOrConstant);

}  // namespace services
