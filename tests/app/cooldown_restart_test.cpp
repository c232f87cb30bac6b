// A cooldown's stamp keeps the offset from UTC it was written in, so a daylight-saving switch between two
// runs neither holds the cooldown an hour past its period nor ends it an hour early. A stamp of older data,
// without an offset, is read as before: in the offset of the clock that reads it; so is one whose offset
// fails its check, and one that an older build (which keeps no offset) wrote anew beside the old offset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "persistence/cooldown_stamp.h"
#include "persistence/sealed_prefs.h"
#include "support/game_fixture.h"

namespace {

struct CooldownCase {
  const char* name;
  const char* start;    // from the logo to the moment the cooldown starts, and a little after
  const char* resumed;  // after a restart, until the cooldown counts again
  const char* elapsed;  // the field with the seconds it has run
  persistence::StampKeys keys;
  const char* olderBuildStart;  // an older build's start at 02:40 local, in the stamp's own text form
};

const CooldownCase kCooldowns[] = {
    {"Gift", "wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\ncall CoinGift.GetFreeCoins\nwait 1\n",
     "wait 5.2\npress GM.StartBtnOBJ\nwait 1.5\n", "CoinGift.compareTime", persistence::kGiftStamp,
     "setprefs DailycheckTime_Coin 2026-10-25 02:40:00\n"},
    {"CloudSave",
     "service signedin yes\nservice signin ok\nwait 5.2\npress GM.StartBtnOBJ\nwait 0.8\n"
     "call SocialManager.SaveToCloud\nframes 3\n",
     "wait 5.2\n", "SocialManager.compareTime", persistence::kCloudSaveStamp,
     "setprefs CloudDailycheckTime 2026-10-25T02:40:00\n"},
};

// What becomes of the stored offset before the next run: kept; taken away, as in data from before it was
// kept; edited, so that it fails its check; or left beside a start that an older build wrote after the
// clock fell back an hour.
enum class Offset { Kept, Removed, Edited, OlderBuildStart };

struct SwitchCase {
  const char* name;
  const char* atStamp;    // the zone and the clock when the cooldown starts
  const char* atRestart;  // the zone of the next run, reached half an hour later
  Offset offset;
  int elapsed;  // the seconds the cooldown has run in the next run, give or take its waits
};

const SwitchCase kSwitches[] = {
    {"FallBack", "clock zone +02:00\nclock \"2026-10-25 02:20:00\"\n", "clock zone +01:00\n", Offset::Kept,
     1800},
    {"SpringForward", "clock zone +01:00\nclock \"2026-03-29 01:20:00\"\n", "clock zone +02:00\n",
     Offset::Kept, 1800},
    {"NoSwitch", "clock zone +01:00\nclock \"2026-05-10 08:00:00\"\n", "", Offset::Kept, 1800},
    // An edited offset is not trusted: the stamp counts in the clock's own offset, as one without.
    {"EditedOffset", "clock zone +01:00\nclock \"2026-05-10 08:00:00\"\n", "", Offset::Edited, 1800},
    {"NoStoredOffset", "clock zone +01:00\nclock \"2026-03-29 01:20:00\"\n", "clock zone +02:00\n",
     Offset::Removed, 5400},
    {"OlderBuildRewrite", "clock zone +02:00\nclock \"2026-10-25 02:20:00\"\n", "", Offset::OlderBuildStart,
     1800},
};

void PrintTo(const CooldownCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class CooldownAcrossRestart : public testing_support::GameFixture,
                              public ::testing::WithParamInterface<std::tuple<CooldownCase, SwitchCase>> {
 protected:
  void ForgetOffset(const persistence::StampKeys& keys) {
    engine::Preferences& store = testGame().engine().preferences();
    const std::string name = keys.offset.Text();
    ASSERT_TRUE(store.HasKey(name)) << "the offset was not stored";
    for (const std::string& entry :
         {name, persistence::SealedPrefs::CheckEntry(name), persistence::SealedPrefs::PositionEntry(name)})
      store.DeleteKey(entry);
  }
};

TEST_P(CooldownAcrossRestart, CountsTheSecondsThatPassed) {
  const auto& [cooldown, change] = GetParam();
  ASSERT_TRUE(Run(std::string(change.atStamp) + cooldown.start)) << errors();
  if (change.offset == Offset::Removed) ForgetOffset(cooldown.keys);
  if (change.offset == Offset::Edited) {
    ASSERT_TRUE(Run("setraw " + cooldown.keys.offset.Text() + " 0\n")) << errors();
  }
  if (change.offset == Offset::OlderBuildStart) {
    ASSERT_TRUE(
        Run(std::string("clock zone +01:00\nclock \"2026-10-25 02:40:00\"\n") + cooldown.olderBuildStart))
        << errors();
  }
  const std::string elapsed = cooldown.elapsed;
  EXPECT_TRUE(Run("clock +1800\n" + std::string(change.atRestart) + "restart\n" + cooldown.resumed +
                  "expect " + elapsed + " >= " + std::to_string(change.elapsed) + "\nexpect " + elapsed +
                  " <= " + std::to_string(change.elapsed + 20) + "\n"))
      << errors();
}

INSTANTIATE_TEST_SUITE_P(Table, CooldownAcrossRestart,
                         ::testing::Combine(::testing::ValuesIn(kCooldowns), ::testing::ValuesIn(kSwitches)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
