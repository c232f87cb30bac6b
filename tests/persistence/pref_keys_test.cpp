// Tests of the key registry: numbered keys and the listing that walks every stored key.
#include "persistence/pref_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace persistence::keys {
namespace {

// Stage keys are the bare number, while the other families put it after a prefix. The last line
// compares a whole key, so the store, type and default of a skin are pinned along with its name.
TEST(PrefKeysTest, NumberedKeysAppendTheNumberInDecimal) {
  EXPECT_EQ(Stage(1).name(), "1");
  EXPECT_EQ(Stage(100).name(), "100");
  EXPECT_EQ(LastStage(0).name(), "LastStage0");
  EXPECT_EQ(LastStage(19).name(), "LastStage19");
  EXPECT_EQ(Skin(150).name(), "skin150");
  EXPECT_EQ(Skin(7), Key("skin7", Store::Sealed, Type::Int, 0, ""));
}

TEST(PrefKeysTest, ListingCoversEveryKeyOnce) {
  const std::vector<Key> all = AllKeys();
  // The terms are the fixed keys, one per stage, last stages 0 to 19, skins 1 to 150, and three
  // keys (stars, board, taps) for each endless stage after kStageCount.
  EXPECT_EQ(all.size(),
            std::size(kFixedKeys) + kStageCount + 20 + 150 + 3 * (kLastEndlessStage - kStageCount));

  std::set<std::string> texts;
  for (const Key& key : all) {
    EXPECT_TRUE(texts.insert(key.Text()).second) << "twice: " << key.name();
    // The sealed store keeps its check and position under these suffixes, so a registered key
    // ending in one could overwrite another key's entry.
    EXPECT_FALSE(key.name().ends_with("_encryption_check") || key.name().ends_with("_used_key"))
        << key.name();
    EXPECT_EQ(key.store() == Store::Plain, key == StageID) << key.name();
  }
  // Mostly the ends of each numbered range, where a loop that is off by one would lose a key.
  for (const Key& key :
       {Coins, Stage(1), Stage(kStageCount), LastStage(19), Skin(1), Skin(150), StageID,
        EndlessStars(kFirstEndlessStage), EndlessBoard(kLastEndlessStage), EndlessTaps(kFirstEndlessStage)}) {
    EXPECT_TRUE(texts.contains(key.Text())) << key.name();
  }
}

}  // namespace
}  // namespace persistence::keys
