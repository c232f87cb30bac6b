// Tests of the sealed preferences store: check values, the stored entries, and tampering.
#include "persistence/sealed_prefs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/sqlite_preferences.h"
#include "support/scratch_dir.h"

namespace persistence {
namespace {

class SealedPrefsTest : public ::testing::Test {
 protected:
  // The random source is scripted: it records the range it was asked for and returns nextPosition_
  // as it stands at that moment, so a test picks the key string by setting the field before a
  // write.
  SealedPrefsTest()
      : sealed_(store_, [this](int lo, int hiExclusive) {
          draws_.emplace_back(lo, hiExclusive);
          return nextPosition_;
        }) {}

  engine::SqlitePreferences store_{engine::SqlitePreferences::kInMemory};
  int nextPosition_ = 0;
  std::vector<std::pair<int, int>> draws_;
  // Declared last because its initialiser takes store_, and its callback uses the two fields
  // above.
  SealedPrefs sealed_;
};

// Expected check values computed outside this code, e.g.
//   printf '%s' 'int_UgGAAttGzvvsXuSnrQhE_EHQgkj6Y_42' | md5sum
// They pin the build's private key and key strings: a changed setting makes every stored value unreadable.
struct DigestCase {
  // Which of the five key strings goes into the digest, 0 to 4.
  int position;
  // The alternative held decides whether the case goes through SetInt or SetString.
  std::variant<int32_t, std::string> value;
  const char* md5;
};

// Every position from 0 to 4 occurs. The number 42 and the text "42" both use position 4 yet have
// different digests, so the type is part of what is hashed. The Korean and Japanese text pins the
// hashing of bytes outside ASCII.
const DigestCase kDigestCases[] = {
    {0, 42, "e84d1efe984cd45791a95c063d8361d2"},
    {4, 42, "7bf7d35da5ea5ee3e1068fc8befd3186"},
    {1, -42, "05456cfc8c9aa89cf97c69015d2ebb3a"},
    {2, 0, "d45b05ae38e2fd367cca10a08727a231"},
    {3, INT32_MIN, "d76ea86e6edb0a381456d961edf8c961"},
    {2, std::string(""), "448f8a34d888bfcec97eae09a0e4a39f"},
    {3, std::string("12/23/2026 01:02:03 AM"), "1bd7331fe3135492307a9b588bb4a773"},
    {0, std::string("코인 ✓ コイン"), "2a4c6946ee68812b1f02ffda4ad54da5"},
    {4, std::string("42"), "66d98d89233ae5390210aa81519fe46c"},
};

// All cases write the same key, so each must fully replace the value, check and position of the
// one before, also when the type changes from number to text. The read defaults, 99 and "default",
// equal no value in the table, so a refused check cannot pass for a good read.
TEST_F(SealedPrefsTest, CheckValuesMatchIndependentDigests) {
  for (const DigestCase& c : kDigestCases) {
    SCOPED_TRACE(c.md5);
    nextPosition_ = c.position;
    if (const auto* number = std::get_if<int32_t>(&c.value)) {
      sealed_.SetInt("k", *number);
      EXPECT_EQ(sealed_.GetInt("k", 99), *number);
    } else {
      const std::string& text = std::get<std::string>(c.value);
      sealed_.SetString("k", text);
      EXPECT_EQ(sealed_.GetString("k", "default"), text);
    }
    EXPECT_EQ(store_.GetString("k_encryption_check"), c.md5);
    // The fallback of -1 is no valid position, so a missing entry cannot be mistaken for position
    // 0.
    EXPECT_EQ(store_.GetInt("k_used_key", -1), c.position);
  }
}

TEST_F(SealedPrefsTest, StoresValueCheckAndPositionAsPlainEntries) {
  nextPosition_ = 3;
  sealed_.SetInt("coins", 42);
  sealed_.SetString("firstPlayTime", "12/23/2026 01:02:03");

  EXPECT_EQ(store_.GetInt("coins"), 42);
  EXPECT_EQ(store_.GetString("firstPlayTime"), "12/23/2026 01:02:03");
  for (const char* key : {"coins", "firstPlayTime"}) {
    SCOPED_TRACE(key);
    std::string check = store_.GetString(std::string(key) + "_encryption_check");
    // An MD5 digest has 16 bytes, written as 32 lowercase hexadecimal digits.
    EXPECT_EQ(check.size(), 32u);
    EXPECT_EQ(check.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(store_.GetInt(std::string(key) + "_used_key", -1), 3);
  }
  // One draw for each write, over 0 to 4 since the upper bound is exclusive.
  EXPECT_EQ(draws_, (std::vector<std::pair<int, int>>{{0, 5}, {0, 5}}));
}

// The value stays 7 while the position goes 4, 0, 2, so a difference between neighbouring checks
// can come only from the key string.
TEST_F(SealedPrefsTest, EachWriteDrawsItsOwnPosition) {
  std::vector<std::string> checks;
  for (int position : {4, 0, 2}) {
    nextPosition_ = position;
    sealed_.SetInt("coins", 7);
    EXPECT_EQ(store_.GetInt("coins_used_key", -1), position);
    EXPECT_EQ(sealed_.GetInt("coins"), 7);
    checks.push_back(store_.GetString("coins_encryption_check"));
  }
  EXPECT_NE(checks[0], checks[1]);
  EXPECT_NE(checks[1], checks[2]);
  // Three writes and three reads were made in the loop, so reads draw nothing: they use the stored
  // position.
  EXPECT_EQ(draws_.size(), 3u);
}

TEST_F(SealedPrefsTest, RandomSourceOutsideItsRangeIsClamped) {
  // With five key strings, a draw of 9 is brought down to 4, the last valid position. The clamped
  // number is the one stored, so the later read finds the same key string.
  nextPosition_ = 9;
  sealed_.SetInt("coins", 5);
  EXPECT_EQ(store_.GetInt("coins_used_key", -1), 4);
  EXPECT_EQ(sealed_.GetInt("coins"), 5);
}

TEST_F(SealedPrefsTest, AbsentKeysReadAsTheDefault) {
  EXPECT_EQ(sealed_.GetInt("never"), 0);
  EXPECT_EQ(sealed_.GetString("never"), "");
  EXPECT_EQ(sealed_.GetInt("never", 12), 12);
  EXPECT_EQ(sealed_.GetString("never", "d"), "d");
  EXPECT_FALSE(sealed_.HasKey("never"));
}

// Each case starts from "coins" = 42 (key string 2) and "note" = "hello" (key string 1), both sealed,
// edits the plain store, then reads one key with an explicit default.
struct Tampering {
  const char* name;
  // Runs on the plain store after both values are sealed, so its changes bypass the check.
  std::function<void(engine::Preferences&)> edit;
  const char* key;
  // Selects GetString or GetInt. It may disagree with the type that was written, which is what the
  // cases reading a value as the other type need.
  bool readAsText;
  // The value as text, also for numbers. "default" means that the read fell back.
  std::string expected;
};

const Tampering kTamperings[] = {
    {"Untouched", [](engine::Preferences&) {}, "coins", false, "42"},
    {"ValueEdited", [](engine::Preferences& p) { p.SetInt("coins", 9999); }, "coins", false, "default"},
    {"ValueEditedAndEditedBack",
     [](engine::Preferences& p) {
       p.SetInt("coins", 9999);
       // The check depends on the current value, not on the history of writes, so putting 42 back
       // makes the old check hold again.
       p.SetInt("coins", 42);
     },
     "coins", false, "42"},
    {"ValueNegated", [](engine::Preferences& p) { p.SetInt("coins", -42); }, "coins", false, "default"},
    {"CheckEdited",
     [](engine::Preferences& p) {
       std::string check = p.GetString("coins_encryption_check");
       // Picks a digit that surely differs from the present one, so the check is wrong in a single
       // character but keeps its length and form.
       check.back() = check.back() == '0' ? '1' : '0';
       p.SetString("coins_encryption_check", check);
     },
     "coins", false, "default"},
    {"CheckInCapitals",
     [](engine::Preferences& p) {
       std::string check = p.GetString("coins_encryption_check");
       // The digest stays the same number, but the comparison is of exact text, so capitals are
       // refused. The cast to unsigned char is needed because toupper is undefined for negative
       // values other than EOF.
       for (char& c : check) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
       p.SetString("coins_encryption_check", check);
     },
     "coins", false, "default"},
    {"CheckMissing", [](engine::Preferences& p) { p.DeleteKey("coins_encryption_check"); }, "coins", false,
     "default"},
    {"CheckOfAnotherKeyWithAnotherValue",
     [](engine::Preferences& p) {
       p.SetString("coins_encryption_check", p.GetString("note_encryption_check"));
       // Position 1 is the one "note" was sealed with, so the copied check and its position agree,
       // and what fails to match is the content: 42 as a number against "hello" as text.
       p.SetInt("coins_used_key", 1);
     },
     "coins", false, "default"},
    {"UsedKeyEdited", [](engine::Preferences& p) { p.SetInt("coins_used_key", 3); }, "coins", false,
     "default"},
    {"UsedKeyAbove4", [](engine::Preferences& p) { p.SetInt("coins_used_key", 5); }, "coins", false,
     "default"},
    {"UsedKeyNegative", [](engine::Preferences& p) { p.SetInt("coins_used_key", -1); }, "coins", false,
     "default"},
    {"UsedKeyMissing", [](engine::Preferences& p) { p.DeleteKey("coins_used_key"); }, "coins", false,
     "default"},
    {"UsedKeyAsText", [](engine::Preferences& p) { p.SetString("coins_used_key", "2"); }, "coins", false,
     "default"},
    {"IntChangedToText", [](engine::Preferences& p) { p.SetString("coins", "42"); }, "coins", false,
     "default"},
    {"IntReadAsText", [](engine::Preferences&) {}, "coins", true, "default"},
    {"TextReadAsInt", [](engine::Preferences&) {}, "note", false, "default"},
    {"TextUntouched", [](engine::Preferences&) {}, "note", true, "hello"},
    {"TextEdited", [](engine::Preferences& p) { p.SetString("note", "hellO"); }, "note", true, "default"},
    {"TextEmptied", [](engine::Preferences& p) { p.SetString("note", ""); }, "note", true, "default"},
    {"TextChangedToInt", [](engine::Preferences& p) { p.SetInt("note", 0); }, "note", true, "default"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SealedPrefsTest.
class TamperingTest : public SealedPrefsTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(TamperingTest, ReadsAsTheDefaultUnlessTheCheckHolds) {
  nextPosition_ = 2;
  sealed_.SetInt("coins", 42);
  nextPosition_ = 1;
  sealed_.SetString("note", "hello");

  const Tampering& t = GetParam();
  t.edit(store_);
  if (t.readAsText) {
    EXPECT_EQ(sealed_.GetString(t.key, "default"), t.expected);
  } else {
    // A number cannot carry the word "default", so -7, which no case stores, stands for it and is
    // turned into that word below. One expected column then serves both types.
    int32_t value = sealed_.GetInt(t.key, -7);
    EXPECT_EQ(value == -7 ? "default" : std::to_string(value), t.expected);
  }
  EXPECT_TRUE(sealed_.HasKey(t.key));  // presence never depends on the check
}

INSTANTIATE_TEST_SUITE_P(Cases, TamperingTest, ::testing::ValuesIn(kTamperings),
                         [](const ::testing::TestParamInfo<Tampering>& info) { return info.param.name; });

// Without an explicit default, a value that fails its check reads just like an absent one, as 0 or
// empty text. HasKey still tells the two apart.
TEST_F(SealedPrefsTest, OneArgumentReadsOfATamperedKeyGiveZeroAndEmptyText) {
  sealed_.SetInt("coins", 42);
  sealed_.SetString("DailycheckTime_Coin", "12/23/2026 01:02:03");
  store_.SetInt("coins", 43);
  store_.SetString("DailycheckTime_Coin", "12/23/2026 01:02:04");

  EXPECT_EQ(sealed_.GetInt("coins"), 0);
  EXPECT_EQ(sealed_.GetString("DailycheckTime_Coin"), "");
  EXPECT_TRUE(sealed_.HasKey("DailycheckTime_Coin"));
}

TEST_F(SealedPrefsTest, WritingATamperedKeyAgainMakesItReadable) {
  sealed_.SetInt("coins", 42);
  store_.SetInt("coins", 9999);
  // With the value changed and the check gone, nothing valid is left to build on. The next write
  // succeeds because it stores a new value, check and position without needing the old ones.
  store_.DeleteKey("coins_encryption_check");
  sealed_.SetInt("coins", 50);
  EXPECT_EQ(sealed_.GetInt("coins"), 50);
}

TEST_F(SealedPrefsTest, EntriesCopiedUnderAnotherNameAreAccepted) {
  nextPosition_ = 4;
  sealed_.SetInt("coins", 1000);
  store_.SetInt("hintitemnum", store_.GetInt("coins"));
  store_.SetString("hintitemnum_encryption_check", store_.GetString("coins_encryption_check"));
  store_.SetInt("hintitemnum_used_key", store_.GetInt("coins_used_key"));
  EXPECT_EQ(sealed_.GetInt("hintitemnum"), 1000);
}

TEST_F(SealedPrefsTest, ValuesRoundTrip) {
  for (int32_t value : {0, 1, -1, -42, INT32_MAX, INT32_MIN}) {
    sealed_.SetInt("n", value);
    // The default 7 is not in the list, so a read that fell back would be noticed, even for 0.
    EXPECT_EQ(sealed_.GetInt("n", 7), value);
  }
  // Underscores also separate the parts of the hashed string, so a text containing them must still
  // read back whole. The empty text differs from the "default" fallback, so it counts as a real
  // value.
  for (const std::string& text : {std::string(""), std::string(" spaces \t"), std::string("코인 ✓ コイン"),
                                  std::string("a_b_c"), std::string(300, 'x')}) {
    sealed_.SetString("t", text);
    EXPECT_EQ(sealed_.GetString("t", "default"), text);
  }
}

TEST_F(SealedPrefsTest, RegistryKeysUseTheirTextAndDefault) {
  sealed_.SetInt(keys::Coins, 15);
  sealed_.SetInt(keys::Stage(100), 3);
  sealed_.SetString(keys::FirstPlayTime, "12/23/2026 01:02:03");
  EXPECT_EQ(sealed_.GetInt("coins"), 15);
  // A stage key's text is its bare number, so the plain name "100" and Stage(100) reach the same
  // entry.
  EXPECT_EQ(sealed_.GetInt("100"), 3);
  EXPECT_EQ(sealed_.GetInt(keys::Stage(100)), 3);
  EXPECT_EQ(sealed_.GetString(keys::FirstPlayTime), "12/23/2026 01:02:03");
  EXPECT_TRUE(sealed_.HasKey(keys::Coins));

  store_.SetInt("coins", 16);
  // A read through a registry key falls back to that key's own default when the check fails, so
  // the caller passes none.
  EXPECT_EQ(sealed_.GetInt(keys::Coins), keys::Coins.intDefault());
  EXPECT_FALSE(sealed_.HasKey(keys::Skin(1)));
  EXPECT_EQ(sealed_.GetInt(keys::Skin(1)), 0);
  EXPECT_EQ(sealed_.GetString(keys::CloudDailycheckTime), "");
}

TEST_F(SealedPrefsTest, ValuesSurviveInTheFileStore) {
  const testing_support::ScratchDir scratch("sealed-" + testing_support::CurrentTestName());
  const auto path = scratch / "prefs.db";
  {
    // The inner block closes the first store before the second opens the same file, so the value
    // must come from disk and not from memory.
    engine::SqlitePreferences file(path);
    SealedPrefs(file, [](int, int) { return 3; }).SetInt(keys::Coins, 321);
  }
  {
    engine::SqlitePreferences file(path);
    // This source would draw 0, but the value was sealed with position 3. Reading 321 shows that
    // the position comes from the file and not from the random source.
    EXPECT_EQ(SealedPrefs(file, [](int, int) { return 0; }).GetInt(keys::Coins), 321);
  }
}

}  // namespace
}  // namespace persistence
