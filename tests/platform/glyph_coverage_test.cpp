// Every character of the game's text tables has a glyph in the face that shows its language or in
// the fallback face, and text that needs the fallback is drawn run by run on one baseline.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "localization/text_tables.h"
#include "platform/sdl/fallback_text.h"
#include "platform/sdl/font_library.h"

namespace platform {
namespace {

using localization::Entry;
using localization::kTextTables;

// Flattens the text tables into one list: the four single entries first, then each array. The
// arrays are named by hand, so a table added to kTextTables is checked only once it is listed here
// too.
std::vector<Entry> AllEntries() {
  const auto& t = kTextTables;
  std::vector<Entry> all = {t.level, t.login, t.logout, t.statisticsTitle};
  for (std::span<const Entry> table :
       {std::span<const Entry>(t.title), std::span<const Entry>(t.mainMenu),
        std::span<const Entry>(t.skinMenu), std::span<const Entry>(t.statistics),
        std::span<const Entry>(t.clearUi), std::span<const Entry>(t.bonus), std::span<const Entry>(t.hintUi),
        std::span<const Entry>(t.tutorial), std::span<const Entry>(t.review), std::span<const Entry>(t.exit),
        std::span<const Entry>(t.pause), std::span<const Entry>(t.continueOffer),
        std::span<const Entry>(t.shop), std::span<const Entry>(t.cloud)})
    all.insert(all.end(), table.begin(), table.end());
  return all;
}

TEST(GlyphCoverageTest, EveryTableCharacterHasAGlyphInEveryWeight) {
  FontLibrary fonts;
  const char* languages[] = {"en", "ko", "ja"};
  for (const Entry& entry : AllEntries()) {
    // The same index picks the language code and the entry's text, so the order of languages must
    // match the order of texts inside an Entry.
    for (size_t l = 0; l < std::size(languages); ++l) {
      const std::string text(entry[l]);
      for (bool bold : {false, true}) {
        const int face = FontLibrary::FaceIndex(languages[l], bold);
        for (uint32_t cp : DecodeUtf8(text)) {
          // A line break is layout, not something drawn, so it needs no glyph.
          if (cp == '\n') continue;
          EXPECT_TRUE(fonts.HasGlyph(face, cp)) << "U+" << std::hex << cp << " in \"" << text << "\"";
        }
      }
    }
  }
}

TEST(GlyphCoverageTest, FallbackRunsShareTheLineAndWrap) {
  FontLibrary fonts;
  const int face = FontLibrary::FaceIndex("ja", false);
  ASSERT_FALSE(fonts.Provides(face, 0x25C8));  // "◈": the reason the fallback exists
  TTF_Font* primary = fonts.Face(face, 32);
  TTF_Font* fallback = fonts.Fallback(face, 32);
  ASSERT_NE(fallback, nullptr);
  const auto has = [&](uint32_t cp) { return fonts.Provides(face, cp); };
  // Widths measured with each face on its own are what the joined runs must add up to. Each call
  // overwrites h, which no check reads.
  int mark = 0, word = 0, spacedWord = 0, h = 0;
  TTF_SizeUTF8(fallback, "◈", &mark, &h);
  TTF_SizeUTF8(primary, "データ", &word, &h);
  TTF_SizeUTF8(primary, " データ", &spacedWord, &h);

  // A wrap width of 0 sets no limit, so the text stays on one line: one fallback run followed by
  // one primary run.
  SDL_Surface* one = RenderWithFallback(primary, fallback, has, "◈データ", 0, TTF_WRAPPED_ALIGN_LEFT);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->w, mark + word);
  EXPECT_EQ(one->h, TTF_FontLineSkip(primary));
  SDL_FreeSurface(one);

  // A break at "\n", then a wrap at the second space: three lines.
  const int wrap = mark + spacedWord + 4;
  // The wrap width fits "◈ データ" with 4 pixels to spare, but not a second " データ". The lines are
  // therefore "◈データ", "◈ データ" and "データ".
  SDL_Surface* wrapped =
      RenderWithFallback(primary, fallback, has, "◈データ\n◈ データ データ", wrap, TTF_WRAPPED_ALIGN_CENTER);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->h, 3 * TTF_FontLineSkip(primary));
  EXPECT_LE(wrapped->w, wrap);
  SDL_FreeSurface(wrapped);
}

TEST(GlyphCoverageTest, DecodesUtf8AndMarksMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a◈한"), (std::vector<uint32_t>{'a', 0x25C8, 0xD55C}));
  // These are the first two bytes of the three-byte "◈". Each byte of the cut-off sequence gives
  // its own U+FFFD, not one for the pair.
  EXPECT_EQ(DecodeUtf8("\xE2\x97"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
  // 0xFF can never start a UTF-8 sequence. Decoding resumes at the very next byte, so the "z"
  // survives.
  EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<uint32_t>{0xFFFD, 'z'}));
}

}  // namespace
}  // namespace platform
