// The achievement and leaderboard table of the local game service.
#include "services/achievement_catalog.h"

#include <string>
#include <utility>

#include "localization/scene_texts.h"
#include "services/gpgs_ids.h"

namespace services {

namespace {

// Builds the fixed table of achievements and the one leaderboard entry, joining each service id
// with the name of its constant and its texts in three languages. BuildAchievements assembles the
// list from the scene texts, and StageAchievement fills a stage number into wording shared by the
// stage entries. Achievements and Clear3StarsBoard build their data on the first call and hand out
// the same object afterwards; FindAchievement searches that list, and LocalizedText::For picks the
// text for a language.
const localization::AchievementListTexts& kTexts = localization::kSceneTexts.achievementList;

// The three columns of an entry, with {stage} (when there is one) filled in.
LocalizedText Columns(const localization::Entry& entry, int stage = 0) {
  std::string columns[localization::kLanguageCount];
  for (std::size_t l = 0; l < localization::kLanguageCount; ++l) {
    columns[l] = entry[l];
    // Replaces the first placeholder only; 7 is the length of "{stage}". A column without it stays
    // as it is, so texts with no stage can pass through with the default 0.
    if (const size_t at = columns[l].find("{stage}"); at != std::string::npos)
      columns[l].replace(at, 7, std::to_string(stage));
  }
  // Exactly three columns are carried over; a further language would need another field here and
  // in LocalizedText::For.
  return {columns[0], columns[1], columns[2]};
}

AchievementInfo StageAchievement(std::string_view id, std::string_view constant, int stage) {
  return {id, constant, Columns(kTexts.stageClear, stage), Columns(kTexts.stageClearTask, stage)};
}

std::vector<AchievementInfo> BuildAchievements() {
  using I = GPGSIds;
  std::vector<AchievementInfo> list = {
      {I::achievement_tutorial_clear, "achievement_tutorial_clear", Columns(kTexts.tutorialClear),
       Columns(kTexts.tutorialClearTask)},
      {I::achievement_use_hint_item, "achievement_use_hint_item", Columns(kTexts.useHintItem),
       Columns(kTexts.useHintItemTask)},
      {I::achievement_new_skin, "achievement_new_skin", Columns(kTexts.newSkin), Columns(kTexts.newSkinTask)},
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
  // The number comes from the position, not from the id: std::exchange hands over the old value
  // and stores the next, giving 50, 100 and so on up to 500. The table above must therefore keep
  // its order and have no gaps; without the stage100 row, stage150 would get the text for 100.
  for (const auto& [id, constant] : stages)
    list.push_back(StageAchievement(id, constant, std::exchange(stage, stage + 50)));
  list.push_back({I::achievement_bijungsang, "achievement_bijungsang", Columns(kTexts.bijungsang),
                  Columns(kTexts.bijungsangTask)});
  return list;
}

}  // namespace

const std::string& LocalizedText::For(std::string_view language) const {
  // The order must match the numeric values of the language that LanguageFor returns: 0 picks en,
  // 1 ko, 2 ja. The result refers to a member of this object and is valid only as long as the
  // object lives.
  const std::string* columns[localization::kLanguageCount] = {&en, &ko, &ja};
  return *columns[static_cast<std::size_t>(localization::LanguageFor(language))];
}

const std::vector<AchievementInfo>& Achievements() {
  // A local static is initialized once, even with several threads calling. The list is const after
  // that, so references to it and pointers from FindAchievement stay valid until the program's
  // static objects are destroyed.
  static const std::vector<AchievementInfo> list = BuildAchievements();
  return list;
}

const LeaderboardInfo& Clear3StarsBoard() {
  static const LeaderboardInfo board{GPGSIds::leaderboard_clear3stars, "leaderboard_clear3stars",
                                     Columns(kTexts.clear3StarsBoard), Columns(kTexts.clear3StarsUnit)};
  return board;
}

const AchievementInfo* FindAchievement(std::string_view idOrConstant) {
  // Scans in list order and accepts either the service id or the constant's name; an unknown key
  // gives null, which the caller has to check.
  for (const AchievementInfo& a : Achievements())
    if (a.id == idOrConstant || a.constant == idOrConstant) return &a;
  return nullptr;
}

}  // namespace services
