// Tests of the SQLite preferences store: typed entries, durability across a kill, damaged files.
#include "engine/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include "support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder named after it, so that stores and damaged files of one test do
// not show up in another.
class SqlitePreferencesTest : public ::testing::Test {
 protected:
  fs::path DbPath() const { return dir_ / "prefs.db"; }

  const testing_support::ScratchDir scratch_{"prefs-" + testing_support::CurrentTestName()};
  // Initialised from scratch_, so it has to stay declared after it: members are initialised in
  // declaration order.
  const fs::path& dir_ = scratch_.path();
};

// Reads in binary so that comparisons are byte for byte. A path that cannot be opened gives an
// empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what was there. The temporary stream closes at the end of the statement, so the bytes
// are in the file before a store opens it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(SqlitePreferencesTest, TypedValuesSurviveReopening) {
  // Empty, multibyte and NUL-holding texts. The last needs its length of 10 (3 + 1 + 6), since
  // construction from the bare literal would stop at the NUL.
  const std::string kTexts[] = {"", "plain", "코인 ✓ コイン", std::string("nul\0inside", 10)};
  {
    // This store closes at the end of the block, so the values read further down must come from
    // the file.
    SqlitePreferences prefs(DbPath());
    EXPECT_FALSE(prefs.InMemory());
    prefs.SetInt("max", INT32_MAX);
    prefs.SetInt("min", INT32_MIN);
    prefs.SetInt("zero", 0);
    prefs.SetFloat("float", 0.1f);
    prefs.SetFloat("negative float", -2.5e-7f);
    for (size_t i = 0; i < std::size(kTexts); ++i) prefs.SetString("text" + std::to_string(i), kTexts[i]);
    prefs.SetInt("overwritten", 1);
    prefs.SetInt("overwritten", 2);
  }
  SqlitePreferences prefs(DbPath());
  EXPECT_EQ(prefs.GetInt("max"), INT32_MAX);
  EXPECT_EQ(prefs.GetInt("min"), INT32_MIN);
  // The default of 7 differs from the stored 0, so a stored zero cannot pass for a missing entry.
  EXPECT_EQ(prefs.GetInt("zero", 7), 0);
  // Compared exactly on purpose: the stored form has to give back the same float, without
  // rounding.
  EXPECT_EQ(prefs.GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("negative float"), -2.5e-7f);
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    // A default that is not empty tells the stored empty text apart from an absent key.
    EXPECT_EQ(prefs.GetString("text" + std::to_string(i), "default"), kTexts[i]) << i;
  }
  EXPECT_EQ(prefs.GetInt("overwritten"), 2);
  EXPECT_EQ(prefs.RawText("min"), "-2147483648");
  EXPECT_EQ(prefs.RawText("float"), "0.1");
  EXPECT_EQ(prefs.RawText("text2"), "코인 ✓ コイン");
  // An absent key gives no value at all, which differs from an entry whose text is empty.
  EXPECT_EQ(prefs.RawText("absent"), std::nullopt);
  EXPECT_EQ(prefs.MovedAsidePath(), fs::path());
}

TEST_F(SqlitePreferencesTest, ReadingAnotherTypeGivesTheDefault) {
  SqlitePreferences prefs(SqlitePreferences::kInMemory);
  prefs.SetInt("int", 42);
  prefs.SetFloat("float", 1.0f);
  // Looks like a number, yet GetInt and GetFloat must give their defaults: the type written
  // decides, and nothing is converted.
  prefs.SetString("text", "42");
  prefs.SetString("empty", "");

  EXPECT_EQ(prefs.GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("int", "d"), "d");
  // The float 1.0 is a whole number and still does not read as an int.
  EXPECT_EQ(prefs.GetInt("float", -1), -1);
  EXPECT_EQ(prefs.GetString("float", "d"), "d");
  EXPECT_EQ(prefs.GetInt("text", -1), -1);
  EXPECT_EQ(prefs.GetFloat("text", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetInt("empty", -1), -1);
  EXPECT_EQ(prefs.GetString("absent", "d"), "d");

  prefs.SetString("int", "now text");  // a write may change the entry's type
  EXPECT_EQ(prefs.GetInt("int", -1), -1);
  EXPECT_EQ(prefs.GetString("int"), "now text");
}

TEST_F(SqlitePreferencesTest, HasKeyAndDelete) {
  SqlitePreferences prefs(DbPath());
  prefs.SetInt("a", 1);
  prefs.SetString("b", "");
  EXPECT_TRUE(prefs.HasKey("a"));
  // An entry holding the empty string counts as present.
  EXPECT_TRUE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));

  prefs.DeleteKey("a");
  // Deleting a key that does not exist is allowed and leaves the other entries alone.
  prefs.DeleteKey("never written");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_TRUE(prefs.HasKey("b"));

  prefs.SetInt("c", 3);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(SqlitePreferencesTest, AtomicallyJoinsNestedUnits) {
  SqlitePreferences prefs(DbPath());
  prefs.Atomically([&] {
    prefs.SetInt("outer", 1);
    // A unit may be opened inside another, and its writes become part of the outer one.
    prefs.Atomically([&] { prefs.SetInt("inner", 2); });
    EXPECT_EQ(prefs.GetInt("inner"), 2);  // visible inside the unit
  });
  // Opened while the first store is still open. A second connection sees committed data only, so
  // both writes must have been committed when the outer unit returned.
  SqlitePreferences other(DbPath());
  EXPECT_EQ(other.GetInt("outer"), 1);
  EXPECT_EQ(other.GetInt("inner"), 2);
}

// Runs `work` in a child process that opens its own store at `path`, tells the parent when `work` has
// reached its signal point, and is then killed with SIGKILL, so no destructor or close ever runs.
void RunChildAndKill(const fs::path& path, SqlitePreferences::Flush flush,
                     const std::function<void(SqlitePreferences&, int notify)>& work) {
  // Carries one byte from child to parent, which marks the moment when the kill may come.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    auto* prefs = new SqlitePreferences(path, flush);  // never deleted: the process dies holding it open
    work(*prefs, pipeEnds[1]);
    // Holds the child here if work returns, so it never runs on into the rest of the parent's test
    // code.
    for (;;) pause();
  }
  // The parent must drop its own write end before reading. Otherwise a child that died without
  // notifying would leave the read waiting forever instead of ending it with 0 bytes.
  close(pipeEnds[1]);
  char signal = 0;
  ASSERT_EQ(read(pipeEnds[0], &signal, 1), 1);
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Returns once the child is dead, so its file locks are gone before the caller opens the store
  // again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that had ended by itself could have closed its store, and the test would then show
  // nothing about a kill.
  EXPECT_TRUE(WIFSIGNALED(status));
}

// Sends the single byte that RunChildAndKill waits for.
void Notify(int fd) { ASSERT_EQ(write(fd, "x", 1), 1); }

// Whether commits wait for the disk or not, a killed process loses none that returned.
class KillTest : public SqlitePreferencesTest,
                 public ::testing::WithParamInterface<SqlitePreferences::Flush> {};

TEST_P(KillTest, WriteThatReturnedSurvivesKill) {
  RunChildAndKill(DbPath(), GetParam(), [](SqlitePreferences& prefs, int notify) {
    prefs.SetInt("coins", 1234);
    prefs.SetString("firstPlayTime", "12/23/2026 01:02:03");
    prefs.Atomically([&] {
      prefs.SetInt("pair a", 1);
      prefs.SetInt("pair b", 2);
    });
    // Sent after the last unit has returned, so every write above counts as finished when the kill
    // arrives.
    Notify(notify);
  });
  SqlitePreferences prefs(DbPath());
  EXPECT_EQ(prefs.GetInt("coins"), 1234);
  EXPECT_EQ(prefs.GetString("firstPlayTime"), "12/23/2026 01:02:03");
  EXPECT_EQ(prefs.GetInt("pair a"), 1);
  EXPECT_EQ(prefs.GetInt("pair b"), 2);
}

TEST_P(KillTest, UnitCutShortByKillKeepsNoneOfItsWrites) {
  {
    SqlitePreferences prefs(DbPath());
    // Puts an old value in the file, so the test can tell an undone write from one that never had
    // a predecessor.
    prefs.SetInt("value", 1);
  }
  RunChildAndKill(DbPath(), GetParam(), [](SqlitePreferences& prefs, int notify) {
    prefs.Atomically([&] {
      prefs.SetInt("value", 2);
      prefs.SetInt("check", 2);
      // Sent from inside the unit, after both writes but before the commit. The endless pause
      // keeps the unit from returning, so no commit can slip in before the kill.
      Notify(notify);
      for (;;) pause();
    });
  });
  SqlitePreferences prefs(DbPath());
  // The overwritten entry is back at 1 and the new key is absent: neither half of the unit
  // remains.
  EXPECT_EQ(prefs.GetInt("value"), 1);
  EXPECT_FALSE(prefs.HasKey("check"));
}

INSTANTIATE_TEST_SUITE_P(Flushes, KillTest,
                         ::testing::Values(SqlitePreferences::Flush::kOnCommit,
                                           SqlitePreferences::Flush::kInBackground),
                         [](const auto& info) {
                           // Becomes part of the test name, where GoogleTest accepts only letters,
                           // digits and underscores.
                           return info.param == SqlitePreferences::Flush::kOnCommit ? "OnCommit"
                                                                                    : "InBackground";
                         });

// The value of `key` in the main database file itself, leaving its write-ahead log aside.
std::optional<int> MainFileInt(const fs::path& path, const char* key) {
  sqlite3* db = nullptr;
  // With immutable=1 SQLite takes no locks and ignores the write-ahead log, so a commit shows up
  // here only after it has been copied over. The path is pasted in unescaped and must hold no '?',
  // '#' or '%'.
  const std::string uri = "file:" + path.string() + "?immutable=1";
  std::optional<int> value;
  sqlite3_stmt* statement = nullptr;
  // A failed open or prepare leaves the value empty. That happens while the table itself is still
  // only in the log, and the polling caller takes it as not there yet.
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &statement, nullptr) ==
          SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
  }
  // Finalizing a null statement does nothing, so this also serves the failed paths. The handle is
  // closed even after a failed open, since SQLite usually hands one out then too.
  sqlite3_finalize(statement);
  sqlite3_close_v2(db);
  return value;
}

// Commits that do not wait for the disk reach the main file while the store is still open, so the
// disk has them soon after, not only at the close.
TEST_F(SqlitePreferencesTest, BackgroundFlushCopiesCommitsIntoTheMainFile) {
  SqlitePreferences prefs(DbPath(), SqlitePreferences::Flush::kInBackground);
  prefs.SetInt("coins", 7);
  prefs.Atomically([&] { prefs.SetInt("stars", 3); });
  // The copying happens in the background without a signal to wait for, so the test polls every 5
  // ms and gives up after 10 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((MainFileInt(DbPath(), "coins") != 7 || MainFileInt(DbPath(), "stars") != 3) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Checked again because the loop also ends at the deadline, with the values possibly still
  // missing.
  EXPECT_EQ(MainFileInt(DbPath(), "coins"), 7);
  EXPECT_EQ(MainFileInt(DbPath(), "stars"), 3);
  EXPECT_EQ(prefs.GetInt("coins"), 7);
}

// A real store file with enough entries to span many pages.
void WriteLargeStore(const fs::path& path) {
  SqlitePreferences prefs(path);
  // One unit makes a single commit of the 2000 entries instead of one commit for each.
  prefs.Atomically([&] {
    // The values alone come to 2000 * 100 = 200,000 bytes. The letter follows i % 26, so key27
    // holds a hundred times 'b'.
    for (int i = 0; i < 2000; ++i) prefs.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  });
}

// One way to spoil the store's path. make starts from an empty folder and has to leave something
// there that cannot be used as a store.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class DamagedFileTest : public SqlitePreferencesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAnEmptyStoreOpens) {
  GetParam().make(DbPath());
  // Taken before the store opens, for comparison with the file set aside. A directory has no bytes
  // to read and gives the empty string.
  const std::string damagedBytes = fs::is_regular_file(DbPath()) ? ReadBytes(DbPath()) : "";
  const fs::path expectedAside = dir_ / "prefs.db.damaged-1";

  ::testing::internal::CaptureStderr();
  {
    SqlitePreferences prefs(DbPath());
    // Collected right after construction, so the warning must come from the opening itself and not
    // from a later read or write.
    std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("[warning] preferences: " + DbPath().string() + " is damaged"), std::string::npos)
        << logged;
    EXPECT_FALSE(prefs.InMemory());
    EXPECT_EQ(prefs.MovedAsidePath(), expectedAside);
    EXPECT_EQ(prefs.Notice(), StoreNotice::kDamagedSetAside);
    // The cut-down stores were written with a key0, so this shows that the new store starts empty
    // and takes nothing over from the damaged one.
    EXPECT_FALSE(prefs.HasKey("key0"));
    prefs.SetInt("fresh", 5);
  }
  EXPECT_TRUE(fs::exists(expectedAside));
  // A directory moved aside has no bytes to compare, so for it the existence check above is
  // enough.
  if (fs::is_regular_file(expectedAside)) {
    EXPECT_TRUE(ReadBytes(expectedAside) == damagedBytes) << "the damaged file was changed";
  }
  SqlitePreferences reopened(DbPath());
  // The report belongs to the opening that moved the file. The next one finds a good store and has
  // nothing to tell.
  EXPECT_EQ(reopened.MovedAsidePath(), fs::path());
  EXPECT_EQ(reopened.Notice(), StoreNotice::kNone);
  EXPECT_EQ(reopened.GetInt("fresh"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(
        Damage{"GarbageBytes",
               [](const fs::path& path) { WriteBytes(path, std::string(5000, '\x5a') + "not a database"); }},
        Damage{"TruncatedDatabase",
               [](const fs::path& path) {
                 WriteLargeStore(path);
                 // The start of the file stays intact, so it still looks like a database, but
                 // pages that its header counts are gone.
                 fs::resize_file(path, fs::file_size(path) / 2);
               }},
        Damage{"HeaderOnly",
               [](const fs::path& path) {
                 WriteLargeStore(path);
                 // Shorter than the 100-byte header that every SQLite database begins with.
                 fs::resize_file(path, 60);
               }},
        Damage{"ForeignTableShape",
               [](const fs::path& path) {
                 sqlite3* db = nullptr;
                 ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
                 // A sound database whose table lacks the key and value columns. The store has to
                 // treat a shape it cannot use like damage.
                 EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE entries(name, size)", nullptr, nullptr, nullptr),
                           SQLITE_OK);
                 sqlite3_close(db);
               }},
        Damage{"DirectoryInItsPlace", [](const fs::path& path) { fs::create_directories(path / "inside"); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(SqlitePreferencesTest, EachDamagedFileGetsItsOwnName) {
  for (int round = 1; round <= 2; ++round) {
    // The store of the previous round has closed by now, so its file can be overwritten with new
    // garbage.
    WriteBytes(DbPath(), "garbage " + std::to_string(round) + std::string(4000, '#'));
    ::testing::internal::CaptureStderr();
    SqlitePreferences prefs(DbPath());
    ::testing::internal::GetCapturedStderr();
    // The second round finds damaged-1 taken and moves on to damaged-2.
    EXPECT_EQ(prefs.MovedAsidePath(), dir_ / ("prefs.db.damaged-" + std::to_string(round)));
  }
  // The first file still holds the text of round 1, so the second move did not replace it.
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.damaged-1").substr(0, 9), "garbage 1");
}

TEST_F(SqlitePreferencesTest, UnopenablePathFallsBackToMemory) {
  WriteBytes(dir_ / "plain file", "x");
  ::testing::internal::CaptureStderr();
  // A regular file stands where a folder is needed, so the database can be neither opened nor
  // created.
  SqlitePreferences prefs(dir_ / "plain file" / "prefs.db");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("[error] preferences: cannot open"),
            std::string::npos);
  EXPECT_TRUE(prefs.InMemory());
  EXPECT_EQ(prefs.MovedAsidePath(), fs::path());
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  // The file in the way is left as it was.
  EXPECT_EQ(ReadBytes(dir_ / "plain file"), "x");
}

// A passing failure says nothing about the file: it is kept byte for byte, play goes on from a copy of
// it in memory, the player is told, and once the failure has passed the next start has everything.
sqlite3* lockHolder = nullptr;  // another copy of the game holding the write lock

// One failure that can be undone. clear must take back what make did, since the test then expects
// a normal opening.
struct PassingFailure {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::function<void(const fs::path&)> clear;
};

class PassingFailureTest : public SqlitePreferencesTest,
                           public ::testing::WithParamInterface<PassingFailure> {};

TEST_P(PassingFailureTest, KeepsTheFileAndPlaysOnFromMemory) {
  {
    SqlitePreferences prefs(DbPath());
    prefs.SetInt("coins", 777);
  }
  // Read after the store has closed, when SQLite has copied the log into the main file, so these
  // bytes include the 777 coins.
  const std::string intactBytes = ReadBytes(DbPath());
  GetParam().make(DbPath());
  ::testing::internal::CaptureStderr();
  {
    SqlitePreferences prefs(DbPath());
    std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("the file is kept"), std::string::npos) << logged;
    // Moving the file aside is meant for damage. Here the file is good and has to keep its place.
    EXPECT_EQ(logged.find("moved to"), std::string::npos) << logged;
    EXPECT_TRUE(prefs.InMemory());
    EXPECT_EQ(prefs.Notice(), StoreNotice::kCannotSave);
    EXPECT_EQ(prefs.MovedAsidePath(), fs::path());
    // Writes go on working, but they land in memory and the file must not change.
    prefs.SetInt("later", 1);
    EXPECT_EQ(prefs.GetInt("later"), 1);
  }
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db.damaged-1"));
  EXPECT_TRUE(ReadBytes(DbPath()) == intactBytes) << "the intact file was changed";
  // The obstacle has to go before the reopening, which then must find the coins in the file
  // itself.
  GetParam().clear(DbPath());
  SqlitePreferences reopened(DbPath());
  EXPECT_EQ(reopened.Notice(), StoreNotice::kNone);
  EXPECT_EQ(reopened.GetInt("coins"), 777);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PassingFailureTest,
    ::testing::Values(PassingFailure{"JournalCompanionBlocked",
                                     [](const fs::path& path) {
                                       // SQLite keeps the index of its write-ahead log in the -shm
                                       // file. A directory of that name cannot be opened as a
                                       // file, and with an entry inside it cannot simply be
                                       // removed either.
                                       fs::create_directories(fs::path(path.string() + "-shm") / "x");
                                     },
                                     [](const fs::path& path) { fs::remove_all(path.string() + "-shm"); }},
                      PassingFailure{
                          "LockedByAnotherCopy",
                          [](const fs::path& path) {
                            ASSERT_EQ(sqlite3_open(path.c_str(), &lockHolder), SQLITE_OK);
                            // Exclusive mode keeps the lock for as long as the connection lives,
                            // so the store meets it at its first access.
                            ASSERT_EQ(
                                sqlite3_exec(lockHolder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE",
                                             nullptr, nullptr, nullptr),
                                SQLITE_OK);
                          },
                          [](const fs::path&) { sqlite3_close(std::exchange(lockHolder, nullptr)); }}),
    [](const ::testing::TestParamInfo<PassingFailure>& info) { return info.param.name; });

// With no room for a copy aside either, the main file is read as it stands, also from a folder whose
// name looks like the parts of a URI.
TEST_F(SqlitePreferencesTest, WithNoRoomForACopyTheMainFileIsReadFromAnyFolderName) {
  // Pasted raw into a URI, '?' would start the parameters, '#' would cut off the rest and %41
  // would turn into 'A', so the store has to escape them. The folder does not exist yet, and the
  // store has to create it.
  const fs::path path = dir_ / "saves?mode=memory#1%41" / "prefs.db";
  // The temporary store closes at the end of the statement, which brings the coins into the main
  // file.
  SqlitePreferences(path).SetInt("coins", 777);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  const char* tmp = std::getenv("TMPDIR");
  // Copied because a later setenv may invalidate the pointer from getenv. From then on tmp only
  // tells whether the variable was set.
  const std::string savedTmp = tmp ? tmp : "";
  // Points temporary files at a missing folder, so a copy of the locked database has nowhere to
  // go.
  setenv("TMPDIR", (dir_ / "no-such-folder").c_str(), 1);
  ::testing::internal::CaptureStderr();
  {
    SqlitePreferences prefs(path);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prefs.InMemory());
    // The value was read past the lock, straight from the main file.
    EXPECT_EQ(prefs.GetInt("coins"), 777);
  }
  // Restores an unset variable as unset, since an empty TMPDIR is not the same thing.
  tmp ? setenv("TMPDIR", savedTmp.c_str(), 1) : unsetenv("TMPDIR");
  sqlite3_close(holder);
}

// A file that cannot be opened in place at the start, whose last commits are still only in its log
// (its writer was killed, or another copy holds it exclusively): play goes on from those commits.
struct LogOnlyCommit {
  const char* name;
  std::function<void(const fs::path&)> block;  // after coins 2 was committed to the log
  std::function<void(const fs::path&)> clear;
};

class LogOnlyCommitTest : public SqlitePreferencesTest,
                          public ::testing::WithParamInterface<LogOnlyCommit> {};

TEST_P(LogOnlyCommitTest, IsReadWhenPlayGoesOnFromMemory) {
  {
    SqlitePreferences prefs(DbPath());
    // The close brings coins 1 into the main file, so a later 2 can have come only from the log.
    prefs.SetInt("coins", 1);
  }
  GetParam().block(DbPath());
  ::testing::internal::CaptureStderr();
  {
    SqlitePreferences prefs(DbPath());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prefs.InMemory());
    // Reading the main file alone would give 1 here.
    EXPECT_EQ(prefs.GetInt("coins"), 2);
  }
  GetParam().clear(DbPath());
  // With the obstacle gone the store opens in place, and the commit must still be there.
  EXPECT_EQ(SqlitePreferences(DbPath()).GetInt("coins"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, LogOnlyCommitTest,
    ::testing::Values(LogOnlyCommit{"KilledThenJournalCompanionBlocked",
                                    [](const fs::path& path) {
                                      // The kill prevents the close that would copy the log into
                                      // the main file, so coins 2 stays in the log.
                                      RunChildAndKill(path, SqlitePreferences::Flush::kOnCommit,
                                                      [](SqlitePreferences& prefs, int notify) {
                                                        prefs.SetInt("coins", 2);
                                                        Notify(notify);
                                                      });
                                      // The killed child left a regular file of this name, which
                                      // must go before a directory can take its place.
                                      fs::remove(path.string() + "-shm");
                                      fs::create_directories(fs::path(path.string() + "-shm") / "x");
                                    },
                                    [](const fs::path& path) { fs::remove_all(path.string() + "-shm"); }},
                      LogOnlyCommit{
                          "HeldByAnExclusiveCopy",
                          [](const fs::path& path) {
                            ASSERT_EQ(sqlite3_open(path.c_str(), &lockHolder), SQLITE_OK);
                            // With automatic checkpoints off, the update stays in the log after
                            // its commit, and exclusive mode keeps the lock. The connection stays
                            // open until clear, since closing it would copy the log over.
                            ASSERT_EQ(
                                sqlite3_exec(lockHolder,
                                             "PRAGMA wal_autocheckpoint=0; PRAGMA locking_mode=EXCLUSIVE; "
                                             "UPDATE entries SET value = 2 WHERE key = 'coins'",
                                             nullptr, nullptr, nullptr),
                                SQLITE_OK);
                          },
                          [](const fs::path&) { sqlite3_close(std::exchange(lockHolder, nullptr)); }}),
    [](const ::testing::TestParamInfo<LogOnlyCommit>& info) { return info.param.name; });

// Runs `work` in a child process whose file writes fail as on a full disk once `fillDisk` is called;
// gives its exit code, and what it logged in `logged`.
int RunOnFullDisk(std::string& logged,
                  const std::function<int(const std::function<void()>& fillDisk)>& work) {
  int pipeEnds[2];
  // The value -1 stands for a failure of this helper or a child that did not exit normally. It
  // cannot clash with an exit code, which is 0 to 255.
  if (pipe(pipeEnds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);  // a pipe, since no file can grow
    signal(SIGXFSZ, SIG_IGN);          // a write past the limit fails with EFBIG instead
    // Leaves without running the parent's destructors and exit handlers in the child, which could
    // clean up things the parent still needs.
    _exit(work([] {
      // A limit of zero makes writes to regular files fail. It holds for the child process only,
      // so the parent can go on writing.
      rlimit limit{0, 0};
      setrlimit(RLIMIT_FSIZE, &limit);
    }));
  }
  // Without this the loop below would never see the end of the pipe, because the parent itself
  // would still hold a write end.
  close(pipeEnds[1]);
  char buffer[4096];
  // Emptied before the wait: a child that logged more than the pipe holds would otherwise block in
  // its write and never exit.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) logged.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SqlitePreferencesTest, FullDiskAtStartKeepsTheFileAndWhatItHolds) {
  {
    SqlitePreferences prefs(DbPath());
    prefs.SetInt("coins", 555);
  }
  const std::string intactBytes = ReadBytes(DbPath());
  std::string logged;
  int result = RunOnFullDisk(logged, [&](const std::function<void()>& fillDisk) {
    // Filled before the store opens, so the opening itself has to cope with the full disk.
    fillDisk();
    SqlitePreferences prefs(DbPath());
    // Reads 555 from the copy in memory and writes 556 there, which shows that both the old value
    // and new writes are usable.
    prefs.SetInt("coins", prefs.GetInt("coins") + 1);
    // Expectations failing in the child would not reach the parent's results, so the outcome
    // travels as the exit code.
    return prefs.Notice() == StoreNotice::kCannotSave && prefs.GetInt("coins") == 556 ? 0 : 1;
  });
  EXPECT_EQ(result, 0) << logged;
  EXPECT_TRUE(ReadBytes(DbPath()) == intactBytes);
  SqlitePreferences prefs(DbPath());
  // The 556 lived in the child's memory only.
  EXPECT_EQ(prefs.GetInt("coins"), 555);
  EXPECT_EQ(prefs.Notice(), StoreNotice::kNone);
}

// A write the file refuses mid-play: the file keeps its last whole unit, play goes on from memory with
// every value written, and the player is told once.
struct MidPlayFailure {
  const char* name;
  std::function<void(SqlitePreferences&)> writes;  // after the disk has filled
};

class MidPlayFailureTest : public SqlitePreferencesTest,
                           public ::testing::WithParamInterface<MidPlayFailure> {};

TEST_P(MidPlayFailureTest, KeepsTheFileAndPlaysOnFromMemory) {
  {
    SqlitePreferences prefs(DbPath());
    // The last whole unit in the file, and so the state it must still have after the failure.
    prefs.SetInt("stars", 1);
  }
  std::string logged;
  int result = RunOnFullDisk(logged, [&](const std::function<void()>& fillDisk) {
    // Opened while there is still room, so the store begins on the file and is pushed into memory
    // by a later write.
    SqlitePreferences prefs(DbPath());
    fillDisk();
    GetParam().writes(prefs);
    const bool kept = prefs.GetInt("stars") == 3 && prefs.GetInt("coins") == 40 && prefs.InMemory();
    // TakeNotice hands over the notice and clears it. The order matters: && calls left to right,
    // so the first call gets the notice and the second finds none.
    const bool toldOnce =
        prefs.TakeNotice() == StoreNotice::kCannotSave && prefs.TakeNotice() == StoreNotice::kNone;
    // A unit begun after the move has to work in memory too, without raising the notice a second
    // time.
    prefs.Atomically([&] { prefs.SetString("later", "yes"); });
    const bool playsOn = prefs.GetString("later") == "yes" && prefs.TakeNotice() == StoreNotice::kNone;
    return kept && toldOnce && playsOn ? 0 : 1;
  });
  EXPECT_EQ(result, 0) << logged;
  EXPECT_NE(logged.find("entries are kept in memory only from now on"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("rollback failed"), std::string::npos) << logged;
  SqlitePreferences prefs(DbPath());
  EXPECT_EQ(prefs.Notice(), StoreNotice::kNone);
  // Neither the failed writes nor those made in memory reached the file.
  EXPECT_EQ(prefs.GetInt("stars"), 1);
  EXPECT_FALSE(prefs.HasKey("coins"));
  EXPECT_FALSE(prefs.HasKey("later"));
}

INSTANTIATE_TEST_SUITE_P(Writes, MidPlayFailureTest,
                         ::testing::Values(MidPlayFailure{"SingleWrites",
                                                          [](SqlitePreferences& prefs) {
                                                            // The first write meets the full disk and moves play
                                                            // to memory; the second has to land beside it there.
                                                            prefs.SetInt("stars", 3);
                                                            prefs.SetInt("coins", 40);
                                                          }},
                                           MidPlayFailure{"CommitOfAUnit",
                                                          [](SqlitePreferences& prefs) {
                                                            // Both writes form one unit, so both have to be
                                                            // carried over to memory together when the file
                                                            // refuses it.
                                                            prefs.Atomically([&] {
                                                              prefs.SetInt("stars", 3);
                                                              prefs.SetInt("coins", 40);
                                                            });
                                                          }},
                                           MidPlayFailure{"NestedUnitReadingItsOwnWrites",
                                                          [](SqlitePreferences& prefs) {
                                                            prefs.Atomically([&] {
                                                              prefs.SetInt("stars", 3);
                                                              prefs.Atomically([&] {
                                                                // Gives 3 + 37 = 40 only if the inner unit sees the
                                                                // outer one's write. With the old value of 1 it
                                                                // would give 38.
                                                                prefs.SetInt("coins",
                                                                             prefs.GetInt("stars") + 37);
                                                              });
                                                            });
                                                          }}),
                         [](const auto& info) { return info.param.name; });

// Another copy of the game holding the write lock past the wait: the unit is made in memory instead.
TEST_F(SqlitePreferencesTest, LockHeldPastTheWaitMidPlayMovesPlayToMemory) {
  SqlitePreferences prefs(DbPath());
  prefs.SetInt("stars", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once without changing anything. Other connections can still read, but
  // none can write until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ::testing::internal::CaptureStderr();
  prefs.Atomically([&] {
    prefs.SetInt("stars", 3);
    // An absent key reads as 0, so the sum is 40. Adding again on top of a first result would give
    // 80.
    prefs.SetInt("coins", prefs.GetInt("coins") + 40);
  });
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("kept in memory only"), std::string::npos);
  EXPECT_EQ(prefs.GetInt("stars"), 3);
  EXPECT_EQ(prefs.GetInt("coins"), 40);
  EXPECT_EQ(prefs.TakeNotice(), StoreNotice::kCannotSave);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  SqlitePreferences reopened(DbPath());
  // The unit was not written to the file later either, although the lock is free again by now.
  EXPECT_EQ(reopened.GetInt("stars"), 1);
}

// Two copies of the game on one data directory both write, through SQLite's locks: every unit of
// each is kept whole, a read-and-write unit of one never overwrites the other's, and the file stays
// sound.
TEST_F(SqlitePreferencesTest, TwoCopiesOnOneFileBothWriteSafely) {
  constexpr int kUnits = 150;
  { SqlitePreferences(DbPath()).SetInt("shared", 0); }
  // The store that set the shared entry is closed by now, as a SQLite connection must not be
  // carried across a fork.
  pid_t copies[2];
  for (int copy = 0; copy < 2; ++copy) {
    copies[copy] = fork();
    // The parent goes on to fork the next copy. A child falls through, does its units and leaves
    // by _exit, so it never forks copies of its own.
    if (copies[copy] != 0) continue;
    SqlitePreferences prefs(DbPath());
    for (int i = 0; i < kUnits; ++i) {
      prefs.Atomically([&] {
        // These keys belong to one copy alone, so a lost unit shows up later as a missing key,
        // read as -1.
        prefs.SetInt("copy" + std::to_string(copy) + "-" + std::to_string(i), i);
        // The read and the write need the same unit. Apart, both copies could read 5 and both
        // write 6, and one count would be lost.
        prefs.SetInt("shared", prefs.GetInt("shared") + 1);
      });
    }
    // A copy that fell back to memory would have lost its units without an error of its own, so
    // that counts as a failure here.
    _exit(prefs.Notice() == StoreNotice::kNone && !prefs.InMemory() ? 0 : 1);
  }
  for (pid_t copy : copies) {
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy could not write";
  }
  SqlitePreferences prefs(DbPath());
  // Two copies with 150 units each make 300. A smaller number means that one copy overwrote the
  // other's count.
  EXPECT_EQ(prefs.GetInt("shared"), 2 * kUnits);
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < kUnits; ++i)
      EXPECT_EQ(prefs.GetInt("copy" + std::to_string(copy) + "-" + std::to_string(i), -1), i);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
  std::string verdict;
  // For a sound file the check gives a single row reading "ok"; otherwise the rows describe the
  // problems found.
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        // Zero tells SQLite to go on with the next row; any other value would abort the query.
        return 0;
      },
      &verdict, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(verdict, "ok");
}

TEST_F(SqlitePreferencesTest, InMemoryStoreWritesNoFile) {
  SqlitePreferences prefs(SqlitePreferences::kInMemory);
  EXPECT_TRUE(prefs.InMemory());
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  // Had the marker been taken for a file name, a file of that name would exist now.
  EXPECT_FALSE(fs::exists(SqlitePreferences::kInMemory));
}

}  // namespace
}  // namespace engine
