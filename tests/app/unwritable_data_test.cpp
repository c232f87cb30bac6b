// A data directory the game cannot write (read-only, or on a full disk): the game starts, tells the
// player once, plays on from what the directory held, and leaves the directory as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "app/game.h"
#include "automation/scenario_runner.h"
#include "engine/scene.h"
#include "engine/sqlite_preferences.h"
#include "persistence/sealed_prefs.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct Unwritable {
  const char* name;
  std::function<void(const fs::path& data)> prepare;  // in the parent
  std::function<void()> enter;                        // in the child, before the game starts
};

const Unwritable kUnwritables[] = {
    {"ReadOnlyDirectory",
     [](const fs::path& data) {
       fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       fs::permissions(data / "preferences.db",
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     [] {
       // Permissions do not hold for root: the game then runs as an ordinary user.
       if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(90);
     }},
    {"FullDisk", [](const fs::path&) {},
     [] {
       signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
       rlimit limit{0, 0};
       setrlimit(RLIMIT_FSIZE, &limit);
     }},
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Coins(const fs::path& data) {
  engine::SqlitePreferences store(data / "preferences.db");
  return persistence::SealedPrefs(store, [](int lo, int) { return lo; }).GetInt("coins");
}

// The game on `data` in this (child) process; 0 when every check held, else the number of the first
// that failed.
int PlayOn(const fs::path& data) {
  engine::SilentAudio audio;
  engine::RecordingUrlOpener urls;
  app::GameOptions options;
  options.dataDirectory = data;
  options.resourceFolders = {app::BuiltInAssets()};
  options.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0);
  app::Game game(options, audio, urls, nullptr);
  game.engine().Frame(1.0 / 60);
  if (!game.engine().scene().Find("StoreNotice")) return 1;
  std::ostringstream out, errors;
  automation::ScenarioRunner runner(game, {}, out, errors);
  const bool played = runner.RunText(
      "wait 5.2\npress GM.StartBtnOBJ\nwait 1\nexpect GM.GS == Main\nexpect pref coins == 777\n"
      "set GM.CurrentStageID 2\ncall GM.PlayButton\nwait 3\nexpect GM.GS == Play\n"
      "setpref coins 778\nframes 1\nexpect pref coins == 778\n"
      "expect shown StoreNoticeBanner.BannerOBJ == false\n",
      "unwritable.scn");
  if (!played) std::fputs(errors.str().c_str(), stdout);
  return played ? 0 : 2;
}

class UnwritableDataDirectory : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableDataDirectory, StartsTellsOncePlaysOnAndWritesNothing) {
  const testing_support::ScratchDir data(testing_support::CurrentTestName());
  {
    engine::SqlitePreferences store(data.path() / "preferences.db");
    persistence::SealedPrefs(store, [](int lo, int) { return lo; }).SetInt("coins", 777);
  }
  const std::string intactBytes = ReadBytes(data.path() / "preferences.db");
  GetParam().prepare(data.path());
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    GetParam().enter();
    _exit(PlayOn(data.path()));
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::permissions(data.path(), fs::perms::owner_all);
  fs::permissions(data.path() / "preferences.db", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no notice on the logo, 2: the scenario failed";
  EXPECT_TRUE(ReadBytes(data.path() / "preferences.db") == intactBytes) << "the database was changed";
  for (const auto& entry : fs::directory_iterator(data.path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  EXPECT_EQ(Coins(data.path()), 777);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableDataDirectory, ::testing::ValuesIn(kUnwritables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
