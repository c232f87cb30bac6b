// The player is told at start when progress was set aside or cannot be saved, and not otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/game.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct NoticeCase {
  const char* name;
  std::function<void(const fs::path& data)> prepare;
  const char* firstWords;  // "" when no notice is shown
};

class StoreNoticeOnTheLogo : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(StoreNoticeOnTheLogo, SaysWhatHappenedToProgress) {
  const testing_support::ScratchDir data(testing_support::CurrentTestName());
  GetParam().prepare(data.path());
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::GameOptions options;
  options.dataDirectory = data.path();
  options.resourceFolders = {app::BuiltInAssets()};
  options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  app::Game game(options, audio, urls, nullptr);
  game.engine().Frame(1.0 / 60);
  engine::GameObject* notice = game.engine().scene().Find("StoreNotice");
  const std::string expected = GetParam().firstWords;
  ASSERT_EQ(notice != nullptr, !expected.empty());
  if (notice) {
    EXPECT_EQ(notice->GetComponent<engine::UiText>()->text.rfind(expected, 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreNoticeOnTheLogo,
                         ::testing::Values(NoticeCase{"FreshInstall", [](const fs::path&) {}, ""},
                                           NoticeCase{"DamagedDatabase",
                                                      [](const fs::path& data) {
                                                        std::ofstream(data / "preferences.db")
                                                            << std::string(4096, 'x');
                                                      },
                                                      "Damaged saved progress"},
                                           NoticeCase{"JournalCannotBeMade",
                                                      [](const fs::path& data) {
                                                        fs::create_directories(data / "preferences.db-shm" /
                                                                               "x");
                                                      },
                                                      "Progress cannot be saved"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
