// A data directory the game cannot write (read-only, past the file size limit, on a full disk): the
// game starts, tells the player once, plays on from what the directory held, and leaves the directory
// as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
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

#include "engine/scene.h"
#include "engine/sqlite_preferences.h"
#include "persistence/sealed_prefs.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct Unwritable {
  const char* name;
  std::function<bool(const fs::path& data)> prepare;  // in the parent; false when it cannot be made here
  std::function<void()> enter;                        // in the child, before the game starts
  std::function<void(const fs::path& data)> release;  // in the parent, once the game has ended
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Coins(const fs::path& data) {
  engine::SqlitePreferences store(data / "preferences.db");
  return persistence::SealedPrefs(store, [](int lo, int) { return lo; }).GetInt("coins");
}

bool MakeReadOnly(const fs::path& data) {
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(data, readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(data / "preferences.db", readable);
  return true;
}

// Permissions do not hold for root: the game then runs as an ordinary user.
void DropRoot() {
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(90);
}

void LimitFileSize() {
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
  rlimit limit{0, 0};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Puts the directory on a small RAM disk of its own and fills the disk up; false when no disk can be
// mounted here (mounting needs root).
bool MoveOntoAFullDisk(const fs::path& data) {
  const std::string database = ReadBytes(data / "preferences.db");
  if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=512k") != 0) return false;
  std::ofstream(data / "preferences.db", std::ios::binary) << database;
  std::ofstream filler(data / "filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), block.size())) filler.flush();
  return true;
}

// Once space is freed the next start has everything; then the disk goes.
void FreeSpaceAndUnmount(const fs::path& data) {
  fs::remove(data / "filler");
  EXPECT_EQ(Coins(data), 777);
  umount(data.c_str());
}

void Nothing(const fs::path&) {}

const Unwritable kUnwritables[] = {
    {"ReadOnlyDirectory", MakeReadOnly, DropRoot, Nothing},
    {"FileSizeLimit", [](const fs::path&) { return true; }, LimitFileSize, Nothing},
    {"FullDisk", MoveOntoAFullDisk, [] {}, FreeSpaceAndUnmount},
};

// The game on `data` in this (child) process; 0 when every check held, else the number of the first
// that failed.
int PlayOn(const fs::path& data) {
  testing_support::TestGame test(
      "unwritable", {.clockStart = engine::DateTime(2026, 1, 1, 12, 0, 0), .dataDirectory = data});
  test.engine().Frame(1.0 / 60);
  if (!test.engine().scene().Find("StoreNotice")) return 1;
  const bool played = test.Run(
      "wait 5.2\npress GM.StartBtnOBJ\nwait 1\nexpect GM.GS == Main\nexpect pref coins == 777\n"
      "set GM.CurrentStageID 2\ncall GM.PlayButton\nwait 3\nexpect GM.GS == Play\n"
      "setpref coins 778\nframes 1\nexpect pref coins == 778\n"
      "expect shown StoreNoticeBanner.BannerOBJ == false\n");
  if (!played) std::fputs(test.errors().c_str(), stdout);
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
  if (!GetParam().prepare(data.path())) GTEST_SKIP() << "no disk can be mounted here";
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
  EXPECT_TRUE(WIFEXITED(status)) << "the game did not end by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no notice on the logo, 2: the scenario failed";
  EXPECT_TRUE(ReadBytes(data.path() / "preferences.db") == intactBytes) << "the database was changed";
  for (const auto& entry : fs::directory_iterator(data.path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  EXPECT_EQ(Coins(data.path()), 777);
  GetParam().release(data.path());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableDataDirectory, ::testing::ValuesIn(kUnwritables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
