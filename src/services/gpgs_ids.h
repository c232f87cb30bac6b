// The identifiers the platform game service issued for this game's achievements and leaderboard.
#pragma once

#include <string_view>

namespace services {

// Gives the rest of the code fixed names for the identifier strings that the game service expects.
// Being static and constexpr, they need no object and can fill compile-time tables such as the one
// in StageAchievement. ReportAchievement compares against them and passes them on. The local
// service uses the reported identifier as a key in its achievements file, so progress saved under
// one value is not found after that value changes.
struct GPGSIds {
  static constexpr std::string_view achievement_tutorial_clear = "v7.achievement.tutorial_clear";
  static constexpr std::string_view achievement_use_hint_item = "v7.achievement.use_hint_item";
  static constexpr std::string_view achievement_new_skin = "v7.achievement.new_skin";
  // A stage identifier is reported only through its row in StageAchievement's table, so a new one
  // needs a row there too.
  static constexpr std::string_view achievement_stage50_clear = "v7.achievement.stage50_clear";
  static constexpr std::string_view achievement_stage100_clear = "v7.achievement.stage100_clear";
  static constexpr std::string_view achievement_stage150_clear = "v7.achievement.stage150_clear";
  static constexpr std::string_view achievement_stage200_clear = "v7.achievement.stage200_clear";
  static constexpr std::string_view achievement_stage250_clear = "v7.achievement.stage250_clear";
  static constexpr std::string_view achievement_stage300_clear = "v7.achievement.stage300_clear";
  static constexpr std::string_view achievement_stage350_clear = "v7.achievement.stage350_clear";
  static constexpr std::string_view achievement_stage400_clear = "v7.achievement.stage400_clear";
  static constexpr std::string_view achievement_stage450_clear = "v7.achievement.stage450_clear";
  static constexpr std::string_view achievement_stage500_clear = "v7.achievement.stage500_clear";
  static constexpr std::string_view achievement_bijungsang = "v7.achievement.bijungsang";
  static constexpr std::string_view leaderboard_clear3stars = "v7.leaderboard.clear3stars";
};

}  // namespace services
