// Line breaking in the three languages and the shrink-then-wrap fit, with every character one unit
// wide (times the type size for the fit), so that each case reads off its text.
#include "localization/line_breaks.h"

#include <gtest/gtest.h>

namespace localization {
namespace {

int CodePoints(std::string_view run) {
  int n = 0;
  for (const char c : run) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

struct BreakCase {
  const char* what;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, CutWhereTheRulesAllow) {
  EXPECT_EQ(BreakLines(GetParam().text, GetParam().width, CodePoints), GetParam().lines) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaks,
    ::testing::Values(BreakCase{"words at spaces", "one two three", 7, {"one two", "three"}},
                      BreakCase{"a fitting text stays whole", "one two", 7, {"one two"}},
                      BreakCase{"explicit breaks", "Move\n+5", 10, {"Move", "+5"}},
                      BreakCase{"a long word is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
                      BreakCase{
                          "no single character on the last line", "あいうえおか", 5, {"あいうえ", "おか"}},
                      BreakCase{"a counter word keeps its number company", "コイン1枚", 4, {"コイン", "1枚"}},
                      BreakCase{"no stop at a line start", "あいうえ。お", 4, {"あいう", "え。お"}},
                      BreakCase{"no opening mark at a line end, no closing at a start",
                                "あい「うえ」",
                                3,
                                {"あい", "「う", "え」"}},
                      BreakCase{"Hangul words break at spaces only", "도전 횟수", 3, {"도전", "횟수"}},
                      BreakCase{"a lone Latin letter joins the line before", "aa bb c", 5, {"aa", "bb c"}}));

int Width(int size, std::string_view run) { return size * CodePoints(run); }
int LineHeight(int size) { return size; }

TEST(FitText, ShrinksBeforeItWrapsAndWrapsAtTheFloor) {
  // At 40 the first line would need two lines of its own; at 32 it fits on one.
  const FittedText shrunk = FitText("挑戦回数\n+5", 40, 28, 130, 80, Width, LineHeight);
  EXPECT_EQ(shrunk.pixelSize, 32);
  EXPECT_EQ(shrunk.lines, (std::vector<std::string>{"挑戦回数", "+5"}));

  const FittedText wrapped = FitText("挑戦回数\n+5", 40, 36, 130, 80, Width, LineHeight);
  EXPECT_EQ(wrapped.pixelSize, 36);
  EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"挑戦", "回数", "+5"}));

  // Wrapping that leaves a stub of a last line takes a smaller size that saves the line, if the floor
  // allows one; a last line of some length keeps the size.
  const FittedText stub = FitText("ステージクリアで新しい星1枚", 30, 20, 390, 80, Width, LineHeight);
  EXPECT_EQ(stub.pixelSize, 27);
  EXPECT_EQ(stub.lines, (std::vector<std::string>{"ステージクリアで新しい星1枚"}));
  EXPECT_EQ(FitText("ステージクリアで新しい星1枚", 30, 29, 390, 80, Width, LineHeight).lines.size(), 2u);
  EXPECT_EQ(FitText("ステージクリアで十枚のコイン", 30, 20, 300, 80, Width, LineHeight).pixelSize, 30);
  // So does a stub that ends the first of two paragraphs.
  const FittedText inner =
      FitText("あいうえおかきくけこさし\nすせそたち", 30, 20, 330, 90, Width, LineHeight);
  EXPECT_EQ(inner.pixelSize, 27);
  EXPECT_EQ(inner.lines, (std::vector<std::string>{"あいうえおかきくけこさし", "すせそたち"}));

  // A one-line box shorter than the line keeps its size: nothing in it is too wide.
  EXPECT_EQ(FitText("Taps", 40, 20, 200, 30, Width, LineHeight).pixelSize, 40);
}

}  // namespace
}  // namespace localization
