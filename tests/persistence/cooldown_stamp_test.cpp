// A cooldown stamp's offset is trusted only beside the stamp it was written with: a build that keeps no
// offset may rewrite the stamp alone, and that stamp was written in an offset nobody knows.
#include "persistence/cooldown_stamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "engine/sqlite_preferences.h"

namespace persistence {
namespace {

constexpr const char* kWritten = "2026-10-25 02:20:00";
constexpr const char* kRewritten = "2026-10-25 02:50:00";
constexpr int kSummer = 7200;

struct StampCase {
  const char* name;
  // What happens to the store after this build wrote kWritten in kSummer.
  std::function<void(SealedPrefs&, engine::Preferences&, const StampKeys&)> after;
  std::optional<int> offset;
};

const StampCase kCases[] = {
    {"AsWritten", [](SealedPrefs&, engine::Preferences&, const StampKeys&) {}, kSummer},
    {"RewrittenByAnOlderBuild",
     [](SealedPrefs& sealed, engine::Preferences&, const StampKeys& k) {
       sealed.SetString(k.stamp, kRewritten);
     },
     std::nullopt},
    // An older build that happens to write the same text leaves the pair as it was.
    {"RewrittenAlikeByAnOlderBuild",
     [](SealedPrefs& sealed, engine::Preferences&, const StampKeys& k) {
       sealed.SetString(k.stamp, kWritten);
     },
     kSummer},
    {"WrittenAgainByThisBuild",
     [](SealedPrefs& sealed, engine::Preferences&, const StampKeys& k) {
       sealed.SetString(k.stamp, kRewritten);
       WriteStamp(sealed, k, kRewritten, 3600);
     },
     3600},
    // Data of the first builds that kept offsets: an offset with no copy of its stamp.
    {"OffsetWithoutItsStamp",
     [](SealedPrefs&, engine::Preferences& store, const StampKeys& k) {
       store.DeleteKey(k.offsetStamp.Text());
     },
     kSummer},
    {"NoOffset",
     [](SealedPrefs&, engine::Preferences& store, const StampKeys& k) {
       store.DeleteKey(k.offset.Text());
       store.DeleteKey(k.offsetStamp.Text());
     },
     std::nullopt},
    {"EditedCopyOfTheStamp",
     [](SealedPrefs&, engine::Preferences& store, const StampKeys& k) {
       store.SetString(k.offsetStamp.Text(), kRewritten);
     },
     std::nullopt},
    {"EditedOffset",
     [](SealedPrefs&, engine::Preferences& store, const StampKeys& k) { store.SetInt(k.offset.Text(), 0); },
     std::nullopt},
    {"OffsetNoClockHas",
     [](SealedPrefs& sealed, engine::Preferences&, const StampKeys& k) {
       WriteStamp(sealed, k, kWritten, kMostUtcOffset + 1);
     },
     std::nullopt},
};

void PrintTo(const StampCase& c, std::ostream* out) { *out << c.name; }

class CooldownStampTest : public ::testing::TestWithParam<StampCase> {
 protected:
  engine::SqlitePreferences store_{engine::SqlitePreferences::kInMemory};
  SealedPrefs sealed_{store_, [](int lo, int) { return lo; }};
};

TEST_P(CooldownStampTest, OffsetBelongsToTheStampItWasWrittenWith) {
  for (const StampKeys& keys : {kGiftStamp, kCloudSaveStamp}) {
    SCOPED_TRACE(keys.stamp.name());
    WriteStamp(sealed_, keys, kWritten, kSummer);
    GetParam().after(sealed_, store_, keys);
    EXPECT_EQ(StampOffset(sealed_, keys), GetParam().offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CooldownStampTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace persistence
