// The achievement and leaderboard table of the local game service.
#include "services/achievement_catalog.h"

#include <string>
#include <utility>

#include "localization/text_tables.h"
#include "services/gpgs_ids.h"

namespace services {

namespace {

AchievementInfo StageAchievement(std::string_view id, std::string_view constant, int stage) {
  const std::string n = std::to_string(stage);
  return {id,
          constant,
          {"Stage " + n + " Cleared", "스테이지 " + n + " 돌파", "ステージ" + n + "突破"},
          {"Clear stage " + n + ".", "스테이지 " + n + " 클리어", "ステージ" + n + "をクリア"}};
}

std::vector<AchievementInfo> BuildAchievements() {
  using I = GPGSIds;
  std::vector<AchievementInfo> list = {
      {I::achievement_tutorial_clear,
       "achievement_tutorial_clear",
       {"First Light", "첫 불빛", "はじめての光"},
       {"Clear the tutorial while signed in.", "로그인 상태로 튜토리얼 클리어",
        "サインイン中にチュートリアルをクリア"}},
      {I::achievement_use_hint_item,
       "achievement_use_hint_item",
       {"Bright Idea", "번뜩이는 아이디어", "ひらめき"},
       {"Complete the hint tutorial.", "힌트 튜토리얼 완료", "ヒントのチュートリアルを完了"}},
      {I::achievement_new_skin,
       "achievement_new_skin",
       {"New Look", "새로운 모습", "ニュールック"},
       {"Draw your first random skin.", "첫 랜덤 스킨 뽑기", "はじめてランダムスキンを引く"}},
  };
  const std::pair<std::string_view, std::string_view> stages[] = {
      {I::achievement_stage50_clear, "achievement_stage50_clear"},
      {I::achievement_stage100_clear, "achievement_stage100_clear"},
      {I::achievement_stage150_clear, "achievement_stage150_clear"},
      {I::achievement_stage200_clear, "achievement_stage200_clear"},
      {I::achievement_stage250_clear, "achievement_stage250_clear"},
      {I::achievement_stage300_clear, "achievement_stage300_clear"},
      {I::achievement_stage350_clear, "achievement_stage350_clear"},
      {I::achievement_stage400_clear, "achievement_stage400_clear"},
      {I::achievement_stage450_clear, "achievement_stage450_clear"},
      {I::achievement_stage500_clear, "achievement_stage500_clear"},
  };
  int stage = 50;
  for (const auto& [id, constant] : stages)
    list.push_back(StageAchievement(id, constant, std::exchange(stage, stage + 50)));
  list.push_back({I::achievement_bijungsang,
                  "achievement_bijungsang",
                  {"Under Watch", "감시 대상", "要注意"},
                  {"Clear stage 2 on a flagged account.", "비정상 계정으로 스테이지 2 클리어",
                   "異常アカウントでステージ2をクリア"}});
  return list;
}

}  // namespace

const std::string& LocalizedText::For(std::string_view language) const {
  const std::string* columns[localization::kLanguageCount] = {&en, &ko, &ja};
  return *columns[static_cast<std::size_t>(localization::LanguageFor(language))];
}

const std::vector<AchievementInfo>& Achievements() {
  static const std::vector<AchievementInfo> list = BuildAchievements();
  return list;
}

const LeaderboardInfo& Clear3StarsBoard() {
  static const LeaderboardInfo board{GPGSIds::leaderboard_clear3stars,
                                     "leaderboard_clear3stars",
                                     {"Three-Star Stages", "별 세 개 스테이지", "星3つのステージ"},
                                     {"Stages", "스테이지", "ステージ"}};
  return board;
}

const AchievementInfo* FindAchievement(std::string_view idOrConstant) {
  for (const AchievementInfo& a : Achievements())
    if (a.id == idOrConstant || a.constant == idOrConstant) return &a;
  return nullptr;
}

}  // namespace services
