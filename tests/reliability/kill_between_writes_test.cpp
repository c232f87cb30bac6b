// Groups of writes that belong together survive a kill between any two of their writes whole or not at
// all: the game runs in a child process that kills itself after its k-th write, for every k.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/sqlite_preferences.h"
#include "persistence/pref_keys.h"
#include "persistence/sealed_prefs.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
namespace keys = persistence::keys;

constexpr const char* kToMain = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n";
constexpr const char* kToStageOne = "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\npress stagebtn 1\nwait 2.1\n";
// A clock ahead of UTC, so that a stamp's stored offset differs from an absent one.
constexpr const char* kInSummerTime = "clock zone +01:00\n";
// A cloud copy that reached stage 2: few stages keep the kill-after-each-write loop short.
const std::string kStage2Copy = V7_SOURCE_DIR "/tests/reliability/stage2_copy.xml";
constexpr int kFinished = 3;  // the child's exit status when the action ended before its k-th write

struct Unit {
  const char* name;
  std::string setUp;   // the script that leads to the moment before the unit
  std::string action;  // the script whose writes are cut
  std::vector<keys::Key> group;
};

void PrintTo(const Unit& unit, std::ostream* out) { *out << unit.name; }

// Runs set-up and action on a fresh data directory in a child process that is killed (by itself)
// right after the action's `killAt`-th write has returned; 0 runs the set-up only, -1 the whole action.
// The parent owns the data directory, and the child's temporary folder, which must stay empty: the
// child is killed before it could remove anything.
int RunChild(const fs::path& data, const Unit& unit, int killAt) {
  const fs::path temporary = data.parent_path() / "tmp";
  fs::remove_all(data);
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  std::fflush(nullptr);  // the child must not write out what the parent had buffered
  pid_t child = fork();
  if (child == 0) {
    setenv("TMPDIR", temporary.c_str(), 1);
    bool ok = false;
    {
      testing_support::TestGame test("kill-between-writes", {.dataDirectory = data});
      ok = test.Run(unit.setUp);
      int writes = 0;
      dynamic_cast<engine::SqlitePreferences&>(test.engine().preferences())
          .SetWriteHook([&](const engine::StoreWrite&, engine::StoreWrite::Stage stage) {
            if (stage == engine::StoreWrite::Stage::kReturned && ++writes == killAt) kill(getpid(), SIGKILL);
          });
      if (ok && killAt != 0) ok = test.Run(unit.action);
      if (!ok) std::cerr << test.errors();
    }
    _exit(!ok ? 1 : killAt > 0 ? kFinished : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(fs::is_empty(temporary)) << "the child left a scratch folder behind";
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

// The group's values as the next start reads them.
std::vector<std::string> Read(const fs::path& data, const Unit& unit) {
  engine::SqlitePreferences store(data / "preferences.db");
  EXPECT_EQ(store.Notice(), engine::StoreNotice::kNone) << "the database was found damaged";
  persistence::SealedPrefs sealed(store, [](int lo, int) { return lo; });
  std::vector<std::string> values;
  for (const keys::Key& key : unit.group)
    values.push_back(key.type() == keys::Type::String ? sealed.GetString(key)
                                                      : std::to_string(sealed.GetInt(key)));
  return values;
}

// The prize of a draw may be any skin.
std::vector<keys::Key> WithEverySkin(std::vector<keys::Key> group) {
  for (int n = 1; n < 80; ++n) group.push_back(keys::Skin(n));
  return group;
}

class KillBetweenWrites : public ::testing::TestWithParam<Unit> {};

TEST_P(KillBetweenWrites, KeepsTheGroupWholeOrNotAtAll) {
  testing_support::ScratchDir dir(testing_support::CurrentTestName());
  const Unit& unit = GetParam();
  ASSERT_EQ(RunChild(dir / "data", unit, 0), 0);
  const std::vector<std::string> before = Read(dir / "data", unit);
  ASSERT_EQ(RunChild(dir / "data", unit, -1), 0);
  const std::vector<std::string> after = Read(dir / "data", unit);
  ASSERT_NE(before, after) << "the action wrote none of the group";

  int kills = 0;
  for (int k = 1;; ++k) {
    const int status = RunChild(dir / "data", unit, k);
    if (status == kFinished) break;
    ASSERT_EQ(status, -SIGKILL) << "write " << k;
    ++kills;
    const std::vector<std::string> read = Read(dir / "data", unit);
    EXPECT_TRUE(read == before || read == after) << "a kill after write " << k << " kept part of the group";
  }
  EXPECT_GT(kills, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Units, KillBetweenWrites,
    ::testing::Values(
        Unit{"StageClear",
             kToStageOne,
             "taphint 0\nwait 7\n",
             {keys::Stage(1), keys::Coins, keys::StageClear, keys::Clear3Stars, keys::LastclearStage}},
        Unit{"HintPurchase",
             std::string("setpref coins 100\n") + kToStageOne,
             "call GM.SelectAddHintItem01\nframes 2\n",
             {keys::Coins, keys::HintItemNum, keys::SpendCoins}},
        Unit{"HintUse",
             std::string("setpref hintitemnum 3\n") + kToStageOne,
             "call GM.SelectHintItem_Use\nframes 2\n",
             {keys::HintItemNum, keys::UsedHints}},
        Unit{"Continue",
             std::string("setpref coins 100\n") + kToStageOne + "set GM.GS Gameover\n",
             "call GM.SelectCoincontinue\nframes 2\n",
             {keys::Coins, keys::SpendCoins, keys::Continue}},
        Unit{"SkinPurchase",
             std::string("setpref coins 400\n") + kToMain +
                 "call SelectMenu.SelectSkinBtn\nback\n"
                 "press skinbtn 12.UnLockGoalTxt\nwait 0.6\n",
             "press GM.SkinBuyBtn\nframes 2\n",
             {keys::Skin(12), keys::Coins, keys::SpendCoins, keys::BoughtSkins}},
        Unit{"Draw", std::string("setpref coins 100\n") + kToMain,
             "call RandomSkin.SelectRandomSkinUi\nframes 2\n",
             WithEverySkin({keys::Coins, keys::SpendCoins, keys::RandomSkins})},
        Unit{"GiftClaim",
             std::string(kInSummerTime) + kToMain,
             "call CoinGift.GetFreeCoins\nframes 2\n",
             {keys::Coins, keys::DailycheckTimeCoin, keys::CoinOffset, keys::CoinOffsetStamp}},
        Unit{"CloudSave",
             std::string("service signedin yes\nservice signin ok\n") + kInSummerTime + kToMain,
             "call SocialManager.SaveToCloud\nframes 3\n",
             {keys::CloudDailycheckTime, keys::CloudOffset, keys::CloudOffsetStamp}},
        Unit{"CloudRestore",
             "service signin ask\nservice slotdata " + kStage2Copy +
                 "\nwait 3.2\npress LocalServicePanels.SignInBtn\nframes 3\n",
             "call SocialManager.LoadFromCloud_Auto\nframes 3\n",
             {keys::Coins, keys::HintItemNum, keys::SkinNum, keys::Skin(3), keys::FirstPlayTime,
              keys::PlayTimer, keys::Stage(1), keys::Stage(57), keys::LastclearStage, keys::LastStage(0)}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
