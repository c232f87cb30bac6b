// Tests of the cloud document: its exact markup, reading by position, the checks that refuse a
// document, and the restore.
#include "persistence/cloud_document.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sqlite_preferences.h"

namespace persistence {
namespace {

// Counts the writes that happen outside an atomic unit.
class UnitWatchingStore : public engine::SqlitePreferences {
 public:
  // The store lives in memory, so each test starts empty and leaves nothing on disk.
  UnitWatchingStore() : SqlitePreferences(kInMemory) {}
  void SetInt(const std::string& key, int32_t value) override {
    // The comparison adds 1 when no atomic unit is open and 0 inside one. The write then goes
    // through to the real store, so the tests see real data and the count is only a side effect.
    loose_ += depth_ == 0;
    SqlitePreferences::SetInt(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    loose_ += depth_ == 0;
    SqlitePreferences::SetString(key, value);
  }
  void Atomically(const std::function<void()>& writes) override {
    // A depth rather than a flag, so that the end of a nested unit does not make the rest of the
    // outer one count as loose.
    ++depth_;
    SqlitePreferences::Atomically(writes);
    --depth_;
  }
  // Public so that a test can zero it after its own setup writes and then measure one call alone.
  int loose_ = 0;

 private:
  int depth_ = 0;
};

class CloudDocumentTest : public ::testing::Test {
 protected:
  UnitWatchingStore store_;
  // Initialised from store_, so it must be declared after it. The fixed draw of 2 makes every
  // sealed write use the same key string, which keeps runs repeatable.
  SealedPrefs prefs_{store_, [](int, int) { return 2; }};
};

// A document of `count` attributes "a0".."a{count-1}", each "0", with some positions set.
std::string Document(int count, std::initializer_list<std::pair<int, std::string>> values) {
  // The names a0, a1 and so on match no real attribute, so a document made here can be understood
  // only by the order of its attributes. Positions must be below `count`, because the indexing is
  // unchecked.
  std::vector<std::string> v(count, "0");
  for (const auto& [position, value] : values) v[position] = value;
  std::string markup = "<ROOT><Save";
  for (int i = 0; i < count; ++i) markup += " a" + std::to_string(i) + "=\"" + v[i] + "\"";
  return markup + "/></ROOT>";
}

TEST_F(CloudDocumentTest, BuildsTheExactLayoutAndReadsItBack) {
  prefs_.SetInt(keys::Coins, 120);
  prefs_.SetString(keys::FirstPlayTime, "03/04/2026 09:05:00");
  prefs_.SetInt(keys::Skin(7), 1);
  prefs_.SetInt(keys::LastclearStage, 2);
  prefs_.SetInt(keys::Stage(1), 3);
  prefs_.SetInt(keys::Stage(2), 1);
  // The last-stage keys are numbered from 0, so 19 is the last of the twenty and sits just before
  // the stage attributes.
  prefs_.SetInt(keys::LastStage(19), 57);
  const std::string markup = BuildCloudDocument(prefs_);
  EXPECT_TRUE(markup.starts_with("<ROOT><Save coin=\"120\" Hintitemnum=\"0\""));
  EXPECT_NE(markup.find(" FirstPlayTime=\"03/04/2026 09:05:00\" Playtimer=\"0\""), std::string::npos);
  EXPECT_NE(markup.find(" skin150=\"0\" LastclearStage=\"2\" CurrentLevelID=\"0\" lastStage0=\"0\""),
            std::string::npos);
  // The stars run one stage past LastclearStage: with 2 cleared, stage3 is written as well, here
  // as 0.
  EXPECT_TRUE(markup.ends_with(" lastStage19=\"57\" stage1=\"3\" stage2=\"1\" stage3=\"0\"/></ROOT>"));
  EXPECT_EQ(markup.find_first_of("\n\t"), std::string::npos);

  std::string reason;
  const auto copy = ReadCloudDocument(markup, reason);
  ASSERT_TRUE(copy) << reason;
  EXPECT_EQ(copy->counters[0], 120);
  EXPECT_EQ(copy->firstPlayTime, "03/04/2026 09:05:00");
  // Skins are numbered from 1 but held from index 0, so skin 7 is at index 6. The last-stage
  // values start at 0 in both, so 19 stays 19.
  EXPECT_EQ(copy->skins[6], 1);
  EXPECT_EQ(copy->lastStages[19], 57);
  EXPECT_EQ(copy->stageStars, (std::vector<int32_t>{3, 1}));  // stage 3 is beyond L
}

TEST_F(CloudDocumentTest, ReadsByPositionAndFillsAShortDocument) {
  std::string reason;
  // Ten attributes fill positions 0 to 9 only. Position 6 is the first play time, the one text
  // among the counters, and may be empty. What lies past position 9, such as counter 18, reads as
  // 0.
  const auto copy = ReadCloudDocument(Document(10, {{0, "55"}, {6, ""}, {9, "4"}}), reason);
  ASSERT_TRUE(copy) << reason;
  EXPECT_EQ(copy->counters[0], 55);
  EXPECT_EQ(copy->counters[9], 4);
  EXPECT_EQ(copy->counters[18], 0);
  EXPECT_EQ(copy->firstPlayTime, "");
  EXPECT_EQ(copy->lastclearStage, 0);
}

TEST_F(CloudDocumentTest, RefusesWhatCannotBeRestored) {
  // Built from an empty store. It is the control at the end of the test: a document with nothing
  // but defaults must still be accepted, so the refusals above it come from the bad content.
  const std::string full = BuildCloudDocument(prefs_);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not well-formed", "<ROOT><Save coin=\"1\"></ROOT>"},
      {"no Save element", "<ROOT><Data coin=\"1\"/></ROOT>"},
      {"a DTD", "<!DOCTYPE ROOT [<!ENTITY e \"9\">]><ROOT><Save coin=\"&e;\"/></ROOT>"},
      {"a word for a count", Document(200, {{0, "many"}})},
      {"a hexadecimal count", Document(200, {{1, "0x10"}})},
      {"a negative count", Document(200, {{8, "-3"}})},
      {"a count past 32 bits", Document(200, {{0, "99999999999"}})},
      {"a skin out of range", Document(200, {{4, "80"}})},
      {"a level page out of range", Document(200, {{170, "5"}})},
      {"stages past the document", Document(200, {{169, "57"}})},
      {"another layout, by name", "<ROOT><Save FirstPlayTime=\"x\" coin=\"1\"/></ROOT>"},
  };
  for (const auto& c : cases) {
    // Declared anew for each case, so the text of an earlier refusal cannot satisfy the check that
    // this one gave a reason.
    std::string reason;
    EXPECT_FALSE(ReadCloudDocument(c.bytes, reason)) << c.what;
    EXPECT_FALSE(reason.empty()) << c.what;
  }
  std::string reason;
  EXPECT_TRUE(ReadCloudDocument(full, reason)) << reason;
}

TEST_F(CloudDocumentTest, RestoresAsOneUnitKeepingLocalProgress) {
  prefs_.SetInt(keys::Skin(3), 1);    // owned only here
  prefs_.SetInt(keys::Stage(60), 2);  // starred above the copy's L
  prefs_.SetInt(keys::Stage(2), 3);
  prefs_.SetInt(keys::Review, 2);
  prefs_.SetInt(keys::Coins, 900);
  std::string reason;
  // Position 169 is LastclearStage, after 19 leading values and 150 skins. Then come
  // CurrentLevelID at 170 and twenty last stages at 171 to 190, so stage 1 is at 191 and stage 2
  // at 192. The copy thus says: 40 coins, 3 stages cleared, one star on stage 1, none on stage 2.
  const auto copy = ReadCloudDocument(Document(250, {{0, "40"}, {169, "3"}, {191, "1"}, {192, "0"}}), reason);
  ASSERT_TRUE(copy) << reason;
  // Clears whatever the setup above counted, so that only writes made by the restore are measured.
  store_.loose_ = 0;
  RestoreCloudCopy(prefs_, *copy);
  EXPECT_EQ(store_.loose_, 0);
  EXPECT_EQ(prefs_.GetInt(keys::Coins), 40);  // counters are overwritten, also downwards
  EXPECT_EQ(prefs_.GetInt(keys::Skin(3)), 1);
  EXPECT_EQ(prefs_.GetInt(keys::Stage(1)), 1);
  EXPECT_EQ(prefs_.GetInt(keys::Stage(2)), 3);  // a copy without stars leaves the local ones
  EXPECT_EQ(prefs_.GetInt(keys::Stage(60)), 2);
  // Neither side stored 60: the copy says 3 and the local key was never set. The value follows
  // from the local stars on stage 60, which the restore kept.
  EXPECT_EQ(prefs_.GetInt(keys::LastclearStage), 60);
  // Every position not set above holds 0, so an unchanged 2 shows that the restore does not write
  // this key.
  EXPECT_EQ(prefs_.GetInt(keys::Review), 2);
}

}  // namespace
}  // namespace persistence
