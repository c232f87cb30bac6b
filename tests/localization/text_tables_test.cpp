// The text tables: the language for each system language, every entry filled in its own script,
// and every character drawable with the game's font.
#include "localization/text_tables.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "localization/scene_texts.h"
#include "localization/tutorial_texts.h"

namespace localization {
namespace {

// The name serves the failure messages, and the tests also pick out their exceptions by it, such
// as "title[0]". Renaming an entry in the list below therefore means changing those comparisons
// too.
struct NamedEntry {
  std::string name;
  Entry entry;
};

// N is deduced from the array, so a table that grows is covered without a change here. The entries
// are named by index, as in "pause[0]".
template <std::size_t N>
void Append(std::vector<NamedEntry>& out, const char* table, const std::array<Entry, N>& entries) {
  for (std::size_t i = 0; i < N; ++i)
    out.push_back({std::string(table) + "[" + std::to_string(i) + "]", entries[i]});
}

// Gathers the entries for the script and font tests. The list is kept by hand: a new table, scene
// text or tutorial text has to be added here, or neither test looks at it.
std::vector<NamedEntry> AllEntries() {
  const TextTables& t = kTextTables;
  std::vector<NamedEntry> all = {
      {"level", t.level}, {"login", t.login}, {"logout", t.logout}, {"statisticsTitle", t.statisticsTitle}};
  Append(all, "title", t.title);
  Append(all, "mainMenu", t.mainMenu);
  Append(all, "skinMenu", t.skinMenu);
  Append(all, "statistics", t.statistics);
  Append(all, "clearUi", t.clearUi);
  Append(all, "bonus", t.bonus);
  Append(all, "hintUi", t.hintUi);
  Append(all, "tutorial", t.tutorial);
  Append(all, "review", t.review);
  Append(all, "exit", t.exit);
  Append(all, "pause", t.pause);
  Append(all, "continueOffer", t.continueOffer);
  Append(all, "shop", t.shop);
  Append(all, "cloud", t.cloud);
  const SceneTexts& s = kSceneTexts;
  const std::vector<NamedEntry> scenes = {
      {"result.perfect", s.result.perfect},
      {"result.ok", s.result.ok},
      {"signIn.signIn", s.signIn.signIn},
      {"signIn.service", s.signIn.service},
      {"signIn.continueAs", s.signIn.continueAs},
      {"signIn.cancel", s.signIn.cancel},
      {"services.achievements", s.services.achievements},
      {"services.leaderboards", s.services.leaderboards},
      {"services.player", s.services.player},
      {"services.noScores", s.services.noScores},
      {"services.loading", s.services.loading},
      {"settings.sound", s.settings.sound},
      {"settings.account", s.settings.account},
      {"settings.statistics", s.settings.statistics},
      {"settings.cloudSave", s.settings.cloudSave},
      {"settings.rateTheGame", s.settings.rateTheGame},
      {"settings.contactSupport", s.settings.contactSupport},
      {"settings.logIn", s.settings.logIn},
      {"shop.hints", s.shop.hints},
      {"shop.hintNote", s.shop.hintNote},
      {"shop.coins", s.shop.coins},
      {"shop.earnByStars", s.shop.earnByStars},
      {"shop.earnByBonus", s.shop.earnByBonus},
      {"shop.earnByGift", s.shop.earnByGift},
      {"shop.prices", s.shop.prices},
      {"shop.freeItems", s.shop.freeItems},
      {"stageList.levels", s.stageList.levels},
      {"stageList.unlockRule", s.stageList.unlockRule},
      {"stage.taps", s.stage.taps},
      {"stage.nothingToUndo", s.stage.nothingToUndo},
      {"stage.loadError", s.stage.loadError},
      {"mirror.target", s.mirror.target},
      {"mirror.mirror", s.mirror.mirror},
      {"mirror.matchTarget", s.mirror.matchTarget},
      {"achievements.unlocked", s.achievements.unlocked},
      {"achievements.locked", s.achievements.locked},
      {"achievements.summary", s.achievements.summary},
      {"achievementList.tutorialClear", s.achievementList.tutorialClear},
      {"achievementList.tutorialClearTask", s.achievementList.tutorialClearTask},
      {"achievementList.useHintItem", s.achievementList.useHintItem},
      {"achievementList.useHintItemTask", s.achievementList.useHintItemTask},
      {"achievementList.newSkin", s.achievementList.newSkin},
      {"achievementList.newSkinTask", s.achievementList.newSkinTask},
      {"achievementList.stageClear", s.achievementList.stageClear},
      {"achievementList.stageClearTask", s.achievementList.stageClearTask},
      {"achievementList.bijungsang", s.achievementList.bijungsang},
      {"achievementList.bijungsangTask", s.achievementList.bijungsangTask},
      {"achievementList.clear3StarsBoard", s.achievementList.clear3StarsBoard},
      {"achievementList.clear3StarsUnit", s.achievementList.clear3StarsUnit},
      {"skinDraw.randomSkin", s.skinDraw.randomSkin},
      {"skinDraw.firstDrawFree", s.skinDraw.firstDrawFree},
      {"skinDraw.drawForFree", s.skinDraw.drawForFree},
      {"coinGift.nextFreeCoins", s.coinGift.nextFreeCoins},
      {"cloud.cloudSave", s.cloud.cloudSave},
      {"cloud.load", s.cloud.load},
      {"cloud.notNow", s.cloud.notNow},
      {"cloud.ok", s.cloud.ok},
      {"cloud.notSignedIn", s.cloud.notSignedIn},
      {"cloud.failed", s.cloud.failed},
      {"cloud.noConnection", s.cloud.noConnection},
  };
  namespace tutorial = tutorial_texts;
  const std::vector<NamedEntry> tutorials = {
      {"tutorial.ok", tutorial::kOk},
      {"tutorial.gotIt", tutorial::kGotIt},
      {"tutorial.turnItem", tutorial::kTurnItem},
      {"tutorial.returnItem", tutorial::kReturnItem},
      {"tutorial.hint", tutorial::kHint},
      {"tutorial.timeLimit", tutorial::kTimeLimit},
      {"tutorial.mirror", tutorial::kMirror},
      {"tutorial.locked", tutorial::kLocked},
      {"tutorial.hidden", tutorial::kHidden},
      {"tutorial.firstTap", tutorial::kFirstTap},
  };
  all.insert(all.end(), scenes.begin(), scenes.end());
  all.insert(all.end(), tutorials.begin(), tutorials.end());
  return all;
}

// The code points of a UTF-8 text; an ill-formed sequence yields U+FFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length of the sequence: 0xEA shifted right by 4 is
    // 0xe, so three bytes. A stray continuation byte such as 0x80 matches no pattern and gets 0,
    // which marks it as ill-formed.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xe  ? 3
                       : (lead >> 3) == 0x1e ? 4
                                             : 0;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text
    // does not index past it.
    bool wellFormed = length > 0 && i + length <= text.size();
    // The shifted mask keeps the payload bits of the first byte, and each further byte adds six.
    // For EA B0 80, 0xEA & 0x0f is 0xA, then 0x2B0, then 0xAC00, the first Hangul syllable.
    char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; wellFormed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      wellFormed = (next & 0xc0) == 0x80;
      cp = (cp << 6) | (next & 0x3f);
    }
    // Decoding stops at the first bad sequence, so the marker is the last element and the rest of
    // the text is not returned. One marker is enough for the caller to reject the entry.
    if (!wellFormed) {
      out.push_back(0xfffd);
      break;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

// Covers the composed syllables, the single letters (jamo) and their compatibility forms.
bool IsHangul(char32_t c) {
  return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f);
}
// The first range holds hiragana and katakana, with the long vowel mark U+30FC; the second holds
// the common ideographs. East Asian punctuation such as U+3001 lies outside both, so it counts as
// neither script.
bool IsKanaOrKanji(char32_t c) { return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff); }

// English is plain ASCII (and the warning mark and the middle dot); Korean has no Japanese script and
// Japanese no Hangul.
bool FitsLanguage(char32_t c, std::size_t language) {
  // The index is the position of a text within its Entry, so the enumerators must have the same
  // order as the texts. Latin letters, digits and symbols pass in Korean and Japanese; just the
  // other script is refused.
  switch (static_cast<Language>(language)) {
    case Language::English:
      return c < 0x80 || c == U'◈' || c == U'·';
    case Language::Korean:
      return !IsKanaOrKanji(c);
    case Language::Japanese:
      return !IsHangul(c);
  }
  return false;
}

std::string CodeName(char32_t c) {
  // Large enough for any value: "U+", at most eight hex digits and the terminator take 11
  // characters.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// Region and encoding suffixes after "_" or "-" do not matter, nor does upper case. "kok" and
// "jav" are there because they begin with "ko" and "ja": comparing only the first two letters
// would wrongly choose Korean and Japanese.
TEST(LanguageFor, KoreanAndJapaneseAreChosenAndEveryOtherLanguageIsEnglish) {
  const std::pair<const char*, Language> cases[] = {
      {"en", Language::English},         {"ko", Language::Korean},      {"ja", Language::Japanese},
      {"fr", Language::English},         {"", Language::English},       {"de_DE.UTF-8", Language::English},
      {"ko_KR.UTF-8", Language::Korean}, {"ja-JP", Language::Japanese}, {"KO", Language::Korean},
      {"kok", Language::English},        {"jav", Language::English},
  };
  for (const auto& [code, language] : cases) EXPECT_EQ(LanguageFor(code), language) << '"' << code << '"';
}

TEST(TextTables, EveryEntryIsWrittenInEachLanguageInItsOwnScript) {
  for (const auto& [name, entry] : AllEntries()) {
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
      const std::string_view text = entry[l];
      // The English title is deliberately empty; every other text says something.
      const bool mayBeEmpty = name == "title[0]" && l == 0;
      EXPECT_TRUE(mayBeEmpty || !text.empty()) << name << " language " << l;
      // The fields in braces ({unlocked}, {stage}) are filled in where the text is shown.
      const bool hasFields = name == "achievements.summary" || name.starts_with("achievementList.stageClear");
      // Compares two truths, so it works both ways: a plain text must have no brace, and a text
      // with fields must have one in each language. A translation that lost its {stage} fails here
      // as well. The prefix takes in stageClearTask along with stageClear.
      EXPECT_EQ(text.find_first_of("{}") == std::string_view::npos, !hasFields)
          << name << ": texts are shown as they stand";
      for (char32_t c : CodePoints(text)) {
        // Ends the whole test, since characters after broken UTF-8 would say nothing; the script
        // check below merely records a failure and goes on, so one run lists all the wrong
        // characters.
        ASSERT_NE(c, char32_t{0xfffd}) << name << " is not UTF-8";
        EXPECT_TRUE(FitsLanguage(c, l)) << name << " language " << l << " has " << CodeName(c);
      }
    }
  }
}

TEST(TextTables, StatisticsLabelsEndInASpaceThatSeparatesTheirValues) {
  for (const Entry& entry : kTextTables.statistics)
    for (std::string_view text : entry) EXPECT_TRUE(text.ends_with(" : ")) << text;
}

// A face as fontconfig resolves it: its family and the characters it has.
class Face {
 public:
  // Fontconfig needs both substitutions applied to a pattern before it is matched. The match is a
  // new pattern owned by this object, so the query can be destroyed at once. A match also comes
  // back when the named family is not installed, namely the nearest other font, which is why
  // callers must compare family() before they trust Has().
  explicit Face(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    match_ = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* family = nullptr;
    // The string returned belongs to the matched pattern, so it is copied.
    if (match_ && FcPatternGetString(match_, FC_FAMILY, 0, &family) == FcResultMatch)
      family_ = reinterpret_cast<char*>(family);
    // The set is borrowed from match_ and not freed separately; it stays valid until the
    // destructor destroys the pattern.
    if (match_) FcPatternGetCharSet(match_, FC_CHARSET, 0, &charset_);
  }
  ~Face() {
    if (match_) FcPatternDestroy(match_);
  }
  // A copy would hold the same pattern and destroy it a second time.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  const std::string& family() const { return family_; }
  // Without a match or a character set the face has no characters at all, so the coverage test
  // fails instead of crashing.
  bool Has(char32_t c) const { return charset_ && FcCharSetHasChar(charset_, c); }

 private:
  FcPattern* match_ = nullptr;
  FcCharSet* charset_ = nullptr;
  std::string family_;
};

// The text widgets draw with the Korean or the Japanese face of Noto Sans CJK; the one symbol it
// lacks (the warning mark of the cloud panel) has to come from a symbol fallback face.
struct FaceCase {
  const char* family;
  const char* weight;
};

void PrintTo(const FaceCase& f, std::ostream* os) { *os << f.family << ':' << f.weight; }

class FontCoverage : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontCoverage, EveryLetterIsInTheGameFontAndEverySymbolInItOrTheFallback) {
  // Forms a fontconfig name such as "Noto Sans CJK KR:weight=bold".
  const std::string weight = std::string(":weight=") + GetParam().weight;
  const Face main((GetParam().family + weight).c_str());
  const Face fallback(("DejaVu Sans" + weight).c_str());
  // These two stop the test when a font is not installed; otherwise the coverage of some
  // substitute font would be measured.
  ASSERT_EQ(main.family(), GetParam().family) << "fonts-noto-cjk installed?";
  ASSERT_EQ(fallback.family(), "DejaVu Sans") << "fonts-dejavu-core installed?";
  std::set<std::string> fromFallback;
  for (const auto& [name, entry] : AllEntries())
    for (std::string_view text : entry)
      for (char32_t c : CodePoints(text)) {
        // A line break is never drawn, so it needs no glyph.
        if (c == U'\n' || main.Has(c)) continue;
        // A letter missing from the main face fails even if the fallback has it, as it would stand
        // out among its neighbours in another typeface. Only symbols, such as U+25C8, may come
        // from the fallback.
        const bool letter = c < 0x80 || IsHangul(c) || IsKanaOrKanji(c);
        EXPECT_TRUE(!letter && fallback.Has(c)) << name << " needs " << CodeName(c);
        // A set, so that a symbol used in many texts is printed once.
        fromFallback.insert(CodeName(c));
      }
  for (const std::string& c : fromFallback) std::printf("drawn from the fallback face: %s\n", c.c_str());
}

// Each face is tested against the texts of all three languages, so the Japanese face must have the
// Hangul and the Korean face the kana. The bold faces are separate cases because a weight can come
// from a font file with its own character set.
INSTANTIATE_TEST_SUITE_P(Faces, FontCoverage,
                         ::testing::Values(FaceCase{"Noto Sans CJK JP", "regular"},
                                           FaceCase{"Noto Sans CJK JP", "bold"},
                                           FaceCase{"Noto Sans CJK KR", "regular"},
                                           FaceCase{"Noto Sans CJK KR", "bold"}));

}  // namespace
}  // namespace localization
