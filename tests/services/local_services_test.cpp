// The local providers inside the running game: achievements and their unlock times in the data
// directory, the achievements panel in each language, the analytics log, and the identity task.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/png_writer.h"
#include "services/gpgs_ids.h"
#include "services/json_file.h"
#include "services/local_game_service.h"
#include "social/social_manager.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using services::GPGSIds;

// Drives the local achievement and analytics providers through a running game, then reads back the
// files they leave in the data directory and the panel they fill. A report is checked only after a
// frame has run. The fixture serves both plain tests, in English, and the panel test, which runs
// once per language. The identity task is tested apart, without a game.
class LocalServicesTest : public testing_support::GameFixture,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  testing_support::GameSetup Configure() override {
    // Null in a plain TEST_F, where calling GetParam would abort the run, so the language is
    // chosen by this check first.
    const bool perLanguage = ::testing::UnitTest::GetInstance()->current_test_info()->value_param();
    return {.language = perLanguage ? GetParam() : "en", .screenshots = true};
  }
  // Counts the reports the game made, not the unlocks: refused and repeated ones are included.
  double Reports(std::string_view constant) {
    return *engine::ToNumber(*game().Query("achievement", std::string(constant)));
  }
  void Report(std::string_view id) { social::ReportAchievement(game().engine(), id); }
  nlohmann::json Achievements() {
    const auto file =
        services::ReadJsonFile(testGame().dataDirectory() / services::LocalGameService::kAchievementsFile);
    // Returns the value of the first top-level entry, whatever its key, which is enough for a test
    // with one player. An empty document is returned as it is, because begin() has nothing to
    // point at.
    return file.empty() ? file : file.begin().value();
  }
};

TEST_F(LocalServicesTest, AchievementsUnlockOnceAndAreRefusedWhileSignedOut) {
  ASSERT_TRUE(Run("setpref LastclearStage 1\nwait 3.2\n")) << errors();
  Report(GPGSIds::achievement_stage50_clear);
  Report(GPGSIds::achievement_tutorial_clear);  // only while signed in: not reported at all
  ASSERT_TRUE(Run("frames 1\n")) << errors();
  EXPECT_EQ(Reports("achievement_stage50_clear"), 1);
  EXPECT_EQ(Reports("achievement_tutorial_clear"), 0);
  // A refused report must not even create the file.
  EXPECT_FALSE(fs::exists(testGame().dataDirectory() / services::LocalGameService::kAchievementsFile));

  ASSERT_TRUE(Run("service signedin yes\n")) << errors();
  Report(GPGSIds::achievement_stage50_clear);
  Report(GPGSIds::achievement_tutorial_clear);
  // Moves the clock an hour on, so that a repeated report which rewrote the unlock time would show
  // 10:00:03 below.
  ASSERT_TRUE(Run("frames 1\nclock +3600\n")) << errors();
  Report(GPGSIds::achievement_stage50_clear);
  ASSERT_TRUE(Run("frames 1\n")) << errors();
  // One report while signed out and two while signed in. The tutorial was also reported twice, but
  // the signed-out call was dropped before it counted, which leaves 1.
  EXPECT_EQ(Reports("achievement_stage50_clear"), 3);
  EXPECT_EQ(Reports(GPGSIds::achievement_tutorial_clear), 1);
  const nlohmann::json mine = Achievements();
  // The time of the first accepted report, a little over three seconds into the run.
  EXPECT_EQ(mine[std::string(GPGSIds::achievement_stage50_clear)]["unlockedAt"], "2026-12-23 09:00:03");
  EXPECT_EQ(mine[std::string(GPGSIds::achievement_stage50_clear)]["progress"], 100.0);
  EXPECT_TRUE(mine.contains(std::string(GPGSIds::achievement_tutorial_clear)));
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(fs::exists(testGame().dataDirectory() /
                          (std::string(services::LocalGameService::kAchievementsFile) + ".tmp")));
}

TEST_F(LocalServicesTest, AnUnreadableFileIsStartedAfresh) {
  ASSERT_TRUE(Run("setpref LastclearStage 1\nservice signedin yes\nwait 3.2\n")) << errors();
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the report is made.
  std::ofstream(testGame().dataDirectory() / services::LocalGameService::kAchievementsFile) << "{ not json";
  Report(GPGSIds::achievement_bijungsang);
  ASSERT_TRUE(Run("frames 1\n")) << errors();
  EXPECT_TRUE(Achievements().contains(std::string(GPGSIds::achievement_bijungsang)));
}

TEST_F(LocalServicesTest, AnalyticsEventsAreJsonLinesWithTheLocalTime) {
  ASSERT_TRUE(
      Run("setpref LastclearStage 4\nwait 3.2\ncall SocialManager.Event_UsedHint\n"
          "call SocialManager.Event_StageComplete\n"))
      << errors();
  std::ifstream log(testGame().dataDirectory() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  // Throws on a line that is not JSON by itself, which fails the test.
  for (std::string line; std::getline(log, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "Used_Hint");
  // Compares the whole object, so an extra parameter would fail too. With stage 4 cleared last, a
  // used hint belongs to stage 5, while the completion below names stage 4.
  EXPECT_EQ(lines[0]["parameters"], nlohmann::json({{"level_name", "Stage_5"}}));
  EXPECT_EQ(lines[1]["parameters"]["level_name"], "Stage_4");
  EXPECT_EQ(lines[1]["time"], "2026-12-23 09:00:03");
}

// The achievements panel lists every achievement, unlocked or not, in the game's language.
TEST_P(LocalServicesTest, AchievementsPanelListsEveryAchievement) {
  ASSERT_TRUE(
      Run("setpref LastclearStage 60\nservice signedin yes\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n"
          "call SelectMenu.SelectOptionBtn\n"))
      << errors();
  // Three reports out of the 14 entries give the "3 / 14" expected in the summary.
  for (auto id : {GPGSIds::achievement_tutorial_clear, GPGSIds::achievement_use_hint_item,
                  GPGSIds::achievement_stage50_clear})
    Report(id);
  // The frame lets the reports land before the panel opens. Entry 3 must show as done and entry 2
  // as still locked, so both looks are covered.
  ASSERT_TRUE(
      Run("frames 1\npress SocialManager.AchievementBTN\nframes 1\n"
          "expect shown LocalServicePanels.AchievementsPanelOBJ == true\n"
          "expect shown LocalServicePanels.AchievementDoneIMG[3] == true\n"
          "expect shown LocalServicePanels.AchievementLockIMG[2] == true\n"
          "expect count LocalServicePanels.AchievementStateTxt == 14\n"))
      << errors();
  // The summary and the state text of one unlocked entry, by language. A language added to the
  // suite needs a row here, or at() throws.
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"en", {"3 / 14 unlocked", "Unlocked 2026-12-23"}},
      {"ko", {"14개 중 3개 달성", "달성 2026-12-23"}},
      {"ja", {"14個中3個達成", "達成 2026-12-23"}}};
  ASSERT_TRUE(Run(
      "expect text LocalServicePanels.AchievementSummaryTxt == " + expected.at(GetParam()).first +
      "\nexpect text LocalServicePanels.AchievementStateTxt[3] == " + expected.at(GetParam()).second + "\n"))
      << errors();
#ifdef V7_SCREENSHOT_DIR
  const auto image = game().Screenshot(720, 1280);
  ASSERT_TRUE(image);
  const fs::path shots = fs::path(V7_SCREENSHOT_DIR) / "services.achievements";
  fs::create_directories(shots);
  // Named after the language, so the three runs do not overwrite each other's picture.
  EXPECT_TRUE(engine::WritePng(*image, shots / (GetParam() + ".png")));
#endif
  ASSERT_TRUE(
      Run("press LocalServicePanels.AchievementsCloseBtn\n"
          "expect shown LocalServicePanels.AchievementsPanelOBJ == false\n"))
      << errors();
}

// Names the tests by language instead of by index; gtest allows only letters, digits and
// underscores here.
INSTANTIATE_TEST_SUITE_P(Languages, LocalServicesTest, ::testing::Values("en", "ko", "ja"),
                         [](const auto& info) { return info.param; });

TEST(IdentityTask, EndsOnceAndHandsItsResultToTheContinuation) {
  services::IdentityTask task;
  std::vector<services::IdentityResult::Kind> seen;
  task.ContinueWith([&](const services::IdentityResult& r) { seen.push_back(r.kind); });
  task.Fail("refused");
  // Comes after the end, so it must neither run the continuation again nor replace the error.
  task.Complete({"Ann", "1"});
  EXPECT_EQ(seen, std::vector{services::IdentityResult::Kind::Faulted});
  EXPECT_EQ(task.Result().error, "refused");
  // A continuation added after the end runs at once.
  task.ContinueWith([&](const services::IdentityResult& r) { seen.push_back(r.kind); });
  EXPECT_EQ(seen.size(), 2u);
}

TEST(IdentityTask, EndedOnAnotherThreadTheContinuationSeesTheUser) {
  services::IdentityTask task;
  std::thread::id ranOn;
  std::string name;
  task.ContinueWith([&](const services::IdentityResult& r) {
    ranOn = std::this_thread::get_id();
    name = r.user.displayName;
  });
  std::thread worker([&] { task.Complete({"Ann", "1"}); });
  // Taken before the join, since a joined thread no longer has an id.
  const std::thread::id workerId = worker.get_id();
  // The join also makes the worker's writes to ranOn and name visible here, so they need no lock.
  worker.join();
  // The continuation runs on the thread that ends the task and is not passed back to the one that
  // added it.
  EXPECT_EQ(ranOn, workerId);
  EXPECT_EQ(name, "Ann");
}

}  // namespace
