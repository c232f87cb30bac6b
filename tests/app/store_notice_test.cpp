// The player is told at start when progress was set aside or cannot be saved, and not otherwise.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "screens/store_notice_banner.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// One way the data directory can look when the game starts, and the start of the notice it should
// lead to.
struct NoticeCase {
  const char* name;
  // Runs on the scratch directory before the game is built, so the game meets the prepared state
  // when it first opens its data.
  std::function<void(const fs::path& data)> prepare;
  const char* firstWords;  // "" when no notice is shown
};

class StoreNoticeOnTheLogo : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(StoreNoticeOnTheLogo, SaysWhatHappenedToProgress) {
  // Declared before the game, so it is destroyed after it and outlives the game's use of the path.
  const testing_support::ScratchDir data(testing_support::CurrentTestName());
  GetParam().prepare(data.path());
  testing_support::TestGame game(
      "store-notice", {.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0), .dataDirectory = data.path()});
  game.engine().Frame(1.0 / 60);
  engine::GameObject* notice = game.engine().scene().Find("StoreNotice");
  const std::string expected = GetParam().firstWords;
  // Compares two truths, so a missing notice fails as much as an unexpected one; an empty
  // expectation means the object must not exist at all.
  ASSERT_EQ(notice != nullptr, !expected.empty());
  // Holds for every case: a removed directory or a damaged database must still end with an
  // ordinary file at this path.
  EXPECT_TRUE(fs::is_regular_file(data.path() / "preferences.db"));
  if (notice) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the wording stays free.
    EXPECT_EQ(notice->GetComponent<engine::UiText>()->text.rfind(expected, 0), 0u);
  }
}

// The damaged file is 4096 letters, which lack SQLite's header. In the last case a non-empty
// directory occupies the name of SQLite's shared-memory file, so no file can be created there.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreNoticeOnTheLogo,
    ::testing::Values(
        NoticeCase{"FreshInstall", [](const fs::path&) {}, ""},
        NoticeCase{"MissingDataDirectory", [](const fs::path& data) { fs::remove_all(data); }, ""},
        NoticeCase{
            "DamagedDatabase",
            [](const fs::path& data) { std::ofstream(data / "preferences.db") << std::string(4096, 'x'); },
            "Damaged saved progress"},
        NoticeCase{"JournalCannotBeMade",
                   [](const fs::path& data) { fs::create_directories(data / "preferences.db-shm" / "x"); },
                   "Progress cannot be saved"}),
    [](const auto& info) { return info.param.name; });

}  // namespace

// A write refused mid-play (another copy holds the write lock past the wait): the player is told once,
// in the game's language, over the stage, and the game plays on with what was written.
struct MidPlayCase {
  const char* language;
  const char* firstWords;
};

class StoreNoticeMidPlay : public ::testing::TestWithParam<MidPlayCase> {};

TEST_P(StoreNoticeMidPlay, ToldOnceAndPlaysOnFromMemory) {
  testing_support::GameSetup setup;
  setup.language = GetParam().language;
  setup.screenshots = true;
  testing_support::TestGame game(testing_support::CurrentTestName(), setup);
  // The banner is checked as hidden before the lock is taken, so its later showing comes from the
  // refused write.
  ASSERT_TRUE(
      game.Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nset GM.CurrentStageID 3\ncall GM.PlayButton\n"
               "wait 3\nexpect GM.GS == Play\nexpect shown StoreNoticeBanner.BannerOBJ == false\n"))
      << game.errors();
  sqlite3* otherCopy = nullptr;
  ASSERT_EQ(sqlite3_open((game.dataDirectory() / "preferences.db").c_str(), &otherCopy), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and leave
  // the game free to save.
  ASSERT_EQ(sqlite3_exec(otherCopy, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ::testing::internal::CaptureStderr();
  // The lock is held throughout: 321 brings up the banner and still reads back, 7 seconds later
  // the banner is gone, and 322 reads back too without showing it again.
  const bool told = game.Run(
      "setpref coins 321\nframes 1\nexpect shown StoreNoticeBanner.BannerOBJ == true\n"
      "screenshot store_notice\nexpect pref coins == 321\nwait 7\n"
      "expect shown StoreNoticeBanner.BannerOBJ == false\nsetpref coins 322\nframes 1\n"
      "expect shown StoreNoticeBanner.BannerOBJ == false\nexpect pref coins == 322\n");
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(told) << game.errors();
  auto* banner = game.engine().scene().FindObjectOfType<screens::StoreNoticeBanner>();
  ASSERT_NE(banner, nullptr);
  const std::string text = banner->BannerTxt->GetComponent<engine::UiText>()->text;
  EXPECT_EQ(text.rfind(GetParam().firstWords, 0), 0u) << text;
  // Ends the transaction and its lock while the game still exists, as the game is destroyed only
  // when the test returns.
  sqlite3_exec(otherCopy, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(otherCopy);
}

// The language code doubles as the test's name suffix, so each must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Languages, StoreNoticeMidPlay,
                         ::testing::Values(MidPlayCase{"en", "Progress cannot be saved right now."},
                                           MidPlayCase{"ko", "지금은 진행 상황을 저장할 수 없습니다."},
                                           MidPlayCase{"ja", "現在、進行状況を保存できません。"}),
                         [](const auto& info) { return std::string(info.param.language); });
