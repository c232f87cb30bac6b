// The local service's catalog: stage achievements carry their stage number in every language.
#include "services/achievement_catalog.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(AchievementCatalog, StageAchievementsNameTheirStageInEachLanguage) {
  const AchievementInfo* stage150 = FindAchievement("achievement_stage150_clear");
  ASSERT_NE(stage150, nullptr);
  EXPECT_EQ(stage150->title.For("en"), "Stage 150 Cleared");
  EXPECT_EQ(stage150->title.For("ko_KR.UTF-8"), "스테이지 150 돌파");
  EXPECT_EQ(stage150->description.For("ja"), "ステージ150をクリア");
  EXPECT_EQ(stage150->description.For("fr"), "Clear stage 150.");
  EXPECT_EQ(FindAchievement("achievement_stage500_clear")->title.For("en"), "Stage 500 Cleared");
  EXPECT_EQ(Clear3StarsBoard().unit.For("ko"), "스테이지");
}

}  // namespace
}  // namespace services
