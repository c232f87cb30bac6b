// The random-kill harness: scripted play in a child process, killed (SIGKILL) at seeded random
// moments, now at a random time, now at a random write of the store, just before or just after it.
// After each kill the database must pass SQLite's integrity check, hold every value whose write had
// returned (per the child's write log), read every sealed value back through its check, keep a cloud
// copy the game would restore, and the game must start on it and play on. V7_KILLS sets the number of kills
// (a short run by default), V7_KILL_SEED the seed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "engine/platform.h"
#include "persistence/cloud_document.h"
#include "persistence/sealed_prefs.h"
#include "services/local_slot_folder.h"
#include "services/platform_services.h"
#include "session_player.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"
#include "write_log.h"

namespace kill_harness {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kActivities = 8;  // per session
constexpr int kPlayFailed = 3;  // the child's exit status when the game did not play on

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Where the child stops itself: at its n-th store event (0: never), before or after the write.
struct WriteKill {
  long event = 0;
  engine::StoreWrite::Stage stage = engine::StoreWrite::Stage::kReturned;
};

struct Session {
  fs::path data, log;
  uint64_t seed;
  engine::DateTime clockStart;
  WriteKill writeKill;
};

[[noreturn]] void RunChild(const Session& session) {
  bool played = false;
  {
    testing_support::TestGame test(
        "kill-harness",
        {.clockStart = session.clockStart, .seed = session.seed, .dataDirectory = session.data});
    WriteLogWriter log(session.log);
    long events = 0;
    test.game().SetStoreHook([&](engine::SqlitePreferences& store) {
      store.SetWriteHook([&](const engine::StoreWrite& write, engine::StoreWrite::Stage stage) {
        log.Record(write, stage);
        if (stage == session.writeKill.stage && ++events == session.writeKill.event) kill(getpid(), SIGKILL);
      });
    });
    SessionPlayer player(test.game(), session.seed);
    played = player.Play(kActivities);
    if (!played) std::cerr << "session " << session.seed << ": " << player.errors();
  }
  _exit(played ? 0 : kPlayFailed);
}

// What became of a child: killed, ended, or ended with the game unable to play on.
struct Outcome {
  bool killed = false;
  int status = 0;
  double seconds = 0;
};

Outcome RunSession(const Session& session, std::optional<std::chrono::microseconds> killAfter) {
  const auto start = Clock::now();
  std::fflush(nullptr);  // the child must not write out what the parent had buffered
  const pid_t child = fork();
  if (child == 0) RunChild(session);
  int status = 0;
  if (killAfter) {
    const auto deadline = start + *killAfter;
    while (Clock::now() < deadline && waitpid(child, &status, WNOHANG) == 0)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    kill(child, SIGKILL);  // a child that has ended and not been waited for is still ours to signal
  }
  waitpid(child, &status, 0);
  Outcome outcome;
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::string IntegrityCheck(const fs::path& database) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    verdict.clear();
    while (check && sqlite3_step(check) == SQLITE_ROW)
      verdict += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close_v2(db);
  return verdict;
}

// The sealed entries whose value is there but does not pass its check (it would read as the default).
std::vector<std::string> BrokenSeals(engine::Preferences& store, const std::vector<std::string>& keys) {
  persistence::SealedPrefs sealed(store, [](int lo, int) { return lo; });
  constexpr int32_t kNoInt = -123456789;
  const std::string kNoText = "\x01unsealed";
  std::vector<std::string> broken;
  for (const std::string& key : keys) {
    if (!store.HasKey(persistence::SealedPrefs::CheckEntry(key))) continue;
    if (sealed.GetInt(key, kNoInt) == kNoInt && sealed.GetString(key, kNoText) == kNoText)
      broken.push_back(key);
  }
  return broken;
}

struct Figures {
  int kills = 0, sessions = 0, lostValues = 0, brokenSeals = 0, damagedDatabases = 0, damagedCopies = 0;
  std::vector<double> seconds;
};

class KillHarness : public ::testing::Test {
 protected:
  // Replays the session's log and checks the database against it; adds what it finds to the figures.
  void Check(const Session& session) {
    std::string problem;
    ASSERT_TRUE(expected_.Replay(session.log, problem)) << problem;
    const fs::path database = session.data / "preferences.db";
    const std::string verdict = IntegrityCheck(database);
    if (verdict != "ok") ++figures_.damagedDatabases;
    EXPECT_EQ(verdict, "ok") << "session " << session.seed;
    engine::SqlitePreferences store(database);
    if (store.Notice() != engine::StoreNotice::kNone) ++figures_.damagedDatabases;
    EXPECT_EQ(store.Notice(), engine::StoreNotice::kNone) << "session " << session.seed;
    for (const Mismatch& lost : expected_.Check(store)) {
      ++figures_.lostValues;
      ADD_FAILURE() << "session " << session.seed << ": " << lost.key << " holds "
                    << lost.found.value_or("(absent)") << ", logged " << lost.expected.value_or("(absent)");
    }
    for (const std::string& key : BrokenSeals(store, expected_.Keys())) {
      ++figures_.brokenSeals;
      ADD_FAILURE() << "session " << session.seed << ": " << key << " fails its check";
    }
    CheckCloudCopy(session);
  }

  // The cloud copy, once written, is one the game would restore.
  void CheckCloudCopy(const Session& session) {
    const auto copy = services::LocalSlotFolder(session.data / "cloud").Resolve(services::kCloudSlot);
    std::string reason;
    if (!copy || persistence::ReadCloudDocument(copy->bytes, reason)) return;
    ++figures_.damagedCopies;
    ADD_FAILURE() << "session " << session.seed << ": the cloud copy is refused: " << reason;
  }

  Figures figures_;
  ExpectedValues expected_;
};

TEST_F(KillHarness, EveryReturnedWriteSurvivesAKillAndTheGamePlaysOn) {
  const int kills = Setting("V7_KILLS", 12);
  std::mt19937_64 random(Setting("V7_KILL_SEED", 1607));
  testing_support::ScratchDir dir(testing_support::CurrentTestName());
  const auto started = Clock::now();
  auto session = [&](int n) {
    return Session{dir / "data",
                   dir / ("log-" + std::to_string(n)),
                   random(),
                   engine::DateTime(2026, 12, 23, 9, 0, 0).AddSeconds(n * 3 * 3600.0),
                   {}};
  };

  // A whole session first: it must play through, and it measures how long a session and its writes run.
  const Session first = session(0);
  const Outcome whole = RunSession(first, std::nullopt);
  ASSERT_EQ(whole.status, 0) << "the first session did not play through";
  Check(first);
  const double sessionSeconds = whole.seconds;
  const long writesSeen = expected_.EventsReplayed() / 2;

  for (int n = 1; figures_.kills < kills && !HasFailure(); ++n) {
    Session s = session(n);
    std::optional<std::chrono::microseconds> after;
    if (random() % 2 == 0) {
      after = std::chrono::microseconds(random() % static_cast<uint64_t>(sessionSeconds * 1.2e6 + 1));
    } else {
      s.writeKill.event = 1 + static_cast<long>(random() % static_cast<uint64_t>(writesSeen + 1));
      s.writeKill.stage =
          random() % 2 ? engine::StoreWrite::Stage::kAbout : engine::StoreWrite::Stage::kReturned;
    }
    const Outcome outcome = RunSession(s, after);
    ++figures_.sessions;
    figures_.seconds.push_back(outcome.seconds);
    if (outcome.killed) ++figures_.kills;
    EXPECT_TRUE(outcome.killed || outcome.status == 0) << "session " << s.seed << " could not play on";
    Check(s);
  }
  // The game starts on what the last kill left and plays a whole session.
  Session last = session(figures_.sessions + 1);
  EXPECT_EQ(RunSession(last, std::nullopt).status, 0) << "the last session did not play through";
  Check(last);

  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  std::sort(figures_.seconds.begin(), figures_.seconds.end());
  const auto& t = figures_.seconds;
  std::cout << "kills " << figures_.kills << " in " << figures_.sessions << " sessions, keys checked "
            << expected_.KeyCount() << ", lost values " << figures_.lostValues << ", broken seals "
            << figures_.brokenSeals << ", damaged databases " << figures_.damagedDatabases
            << ", damaged cloud copies " << figures_.damagedCopies << ", wall time " << wall
            << " s; session until kill or end min/median/max " << (t.empty() ? 0 : t.front()) << "/"
            << (t.empty() ? 0 : t[t.size() / 2]) << "/" << (t.empty() ? 0 : t.back()) << " s\n";
  EXPECT_EQ(figures_.kills, kills);
}

}  // namespace
}  // namespace kill_harness
