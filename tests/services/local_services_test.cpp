// The local providers inside the running game: achievements and their unlock times in the data
// directory, the achievements panel in each language, the analytics log, and the identity task.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "engine/png_writer.h"
#include "services/gpgs_ids.h"
#include "services/json_file.h"
#include "services/local_game_service.h"
#include "services/social_manager.h"
#ifdef V7_SCREENSHOT_DIR
#include "platform/sdl/offscreen_renderer.h"
#endif

namespace {

namespace fs = std::filesystem;
using services::GPGSIds;

class LocalServicesTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("v7-local-services-") + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    data_ = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(data_);
    app::GameOptions options;
    options.dataDirectory = data_;
    options.resourceFolders = {app::BuiltInAssets()};
    options.clockStart = engine::DateTime(2026, 12, 23, 9, 0, 0);
    options.language =
        ::testing::UnitTest::GetInstance()->current_test_info()->value_param() ? GetParam() : "en";
    engine::FrameRenderer* renderer = nullptr;
#ifdef V7_SCREENSHOT_DIR
    renderer = &offscreen_;
#endif
    game_ = std::make_unique<app::Game>(options, audio_, urls_, renderer);
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(data_);
  }

  bool Run(const std::string& script) {
    errors_.str("");
    automation::ScenarioRunner runner(*game_, {}, out_, errors_);
    return runner.RunText(script, "test.scn");
  }
  double Reports(std::string_view constant) {
    return *engine::ToNumber(*game_->Query("achievement", std::string(constant)));
  }
  void Report(std::string_view id) { services::ReportAchievement(game_->engine(), id); }
  nlohmann::json Achievements() {
    const auto file = services::ReadJsonFile(data_ / services::LocalGameService::kAchievementsFile);
    return file.empty() ? file : file.begin().value();
  }

  fs::path data_;
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
#ifdef V7_SCREENSHOT_DIR
  platform::OffscreenRenderer offscreen_;
#endif
  std::unique_ptr<app::Game> game_;
  std::ostringstream out_, errors_;
};

TEST_F(LocalServicesTest, AchievementsUnlockOnceAndAreRefusedWhileSignedOut) {
  ASSERT_TRUE(Run("setpref LastclearStage 1\nwait 3.2\n")) << errors_.str();
  Report(GPGSIds::achievement_stage50_clear);
  Report(GPGSIds::achievement_tutorial_clear);  // only while signed in: not reported at all
  ASSERT_TRUE(Run("frames 1\n")) << errors_.str();
  EXPECT_EQ(Reports("achievement_stage50_clear"), 1);
  EXPECT_EQ(Reports("achievement_tutorial_clear"), 0);
  EXPECT_FALSE(fs::exists(data_ / services::LocalGameService::kAchievementsFile));

  ASSERT_TRUE(Run("service signedin yes\n")) << errors_.str();
  Report(GPGSIds::achievement_stage50_clear);
  Report(GPGSIds::achievement_tutorial_clear);
  ASSERT_TRUE(Run("frames 1\nclock +3600\n")) << errors_.str();
  Report(GPGSIds::achievement_stage50_clear);
  ASSERT_TRUE(Run("frames 1\n")) << errors_.str();
  EXPECT_EQ(Reports("achievement_stage50_clear"), 3);
  EXPECT_EQ(Reports(GPGSIds::achievement_tutorial_clear), 1);
  const nlohmann::json mine = Achievements();
  EXPECT_EQ(mine[std::string(GPGSIds::achievement_stage50_clear)]["unlockedAt"], "2026-12-23 09:00:03");
  EXPECT_EQ(mine[std::string(GPGSIds::achievement_stage50_clear)]["progress"], 100.0);
  EXPECT_TRUE(mine.contains(std::string(GPGSIds::achievement_tutorial_clear)));
  EXPECT_FALSE(fs::exists(data_ / (std::string(services::LocalGameService::kAchievementsFile) + ".tmp")));
}

TEST_F(LocalServicesTest, AnUnreadableFileIsStartedAfresh) {
  ASSERT_TRUE(Run("setpref LastclearStage 1\nservice signedin yes\nwait 3.2\n")) << errors_.str();
  std::ofstream(data_ / services::LocalGameService::kAchievementsFile) << "{ not json";
  Report(GPGSIds::achievement_bijungsang);
  ASSERT_TRUE(Run("frames 1\n")) << errors_.str();
  EXPECT_TRUE(Achievements().contains(std::string(GPGSIds::achievement_bijungsang)));
}

TEST_F(LocalServicesTest, AnalyticsEventsAreJsonLinesWithTheLocalTime) {
  ASSERT_TRUE(
      Run("setpref LastclearStage 4\nwait 3.2\ncall SocialManager.Event_UsedHint\n"
          "call SocialManager.Event_StageComplete\n"))
      << errors_.str();
  std::ifstream log(data_ / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "Used_Hint");
  EXPECT_EQ(lines[0]["parameters"], nlohmann::json({{"level_name", "Stage_5"}}));
  EXPECT_EQ(lines[1]["parameters"]["level_name"], "Stage_4");
  EXPECT_EQ(lines[1]["time"], "2026-12-23 09:00:03");
}

// The achievements panel lists every achievement, unlocked or not, in the game's language.
TEST_P(LocalServicesTest, AchievementsPanelListsEveryAchievement) {
  ASSERT_TRUE(
      Run("setpref LastclearStage 60\nservice signedin yes\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n"
          "call SelectMenu.SelectOptionBtn\n"))
      << errors_.str();
  for (auto id : {GPGSIds::achievement_tutorial_clear, GPGSIds::achievement_use_hint_item,
                  GPGSIds::achievement_stage50_clear})
    Report(id);
  ASSERT_TRUE(
      Run("frames 1\npress SocialManager.AchievementBTN\nframes 1\n"
          "expect shown LocalServicePanels.AchievementsPanelOBJ == true\n"
          "expect shown LocalServicePanels.AchievementDoneIMG[3] == true\n"
          "expect shown LocalServicePanels.AchievementLockIMG[2] == true\n"
          "expect count LocalServicePanels.AchievementStateTxt == 14\n"))
      << errors_.str();
  const std::map<std::string, std::pair<std::string, std::string>> expected = {
      {"en", {"3 / 14 unlocked", "Unlocked 2026-12-23"}},
      {"ko", {"14개 중 3개 달성", "달성 2026-12-23"}},
      {"ja", {"14個中3個達成", "達成 2026-12-23"}}};
  ASSERT_TRUE(Run(
      "expect text LocalServicePanels.AchievementSummaryTxt == " + expected.at(GetParam()).first +
      "\nexpect text LocalServicePanels.AchievementStateTxt[3] == " + expected.at(GetParam()).second + "\n"))
      << errors_.str();
#ifdef V7_SCREENSHOT_DIR
  const auto image = game_->Screenshot(720, 1280);
  ASSERT_TRUE(image);
  const fs::path shots = fs::path(V7_SCREENSHOT_DIR) / "services.achievements";
  fs::create_directories(shots);
  EXPECT_TRUE(engine::WritePng(*image, shots / (GetParam() + ".png")));
#endif
  ASSERT_TRUE(
      Run("press LocalServicePanels.AchievementsCloseBtn\n"
          "expect shown LocalServicePanels.AchievementsPanelOBJ == false\n"))
      << errors_.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalServicesTest, ::testing::Values("en", "ko", "ja"),
                         [](const auto& info) { return info.param; });

TEST(IdentityTask, EndsOnceAndHandsItsResultToTheContinuation) {
  services::IdentityTask task;
  std::vector<services::IdentityResult::Kind> seen;
  task.ContinueWith([&](const services::IdentityResult& r) { seen.push_back(r.kind); });
  task.Fail("refused");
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
  const std::thread::id workerId = worker.get_id();
  worker.join();
  EXPECT_EQ(ranOn, workerId);
  EXPECT_EQ(name, "Ann");
}

}  // namespace
