// Reading and writing level templates: defaults, round trips and the error messages of bad files.
#include "puzzle/level_template.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

// Builds the template for the round trip, which must also pass the checks in Parse. The two tiles
// lie about 2 apart (1 squared plus 1.7321 squared is just over 4), well clear of the distances
// reported as overlaps below. The item button flag and tutoTiles are left at their defaults, so
// the round trip says nothing about other values for them.
LevelTemplate FullTemplate() {
  LevelTemplate level;
  level.position = {0.5, -1.25, 0.0};
  level.LevelManager = {3, 5, 7, false, 2, true};
  level.timeModeEndTime = 14.5;
  level.hasModeMirror = true;
  // The Japanese text also carries a quote, a backslash and a line break, which JSON must escape,
  // and the Korean and Japanese letters have to survive the trip unharmed.
  level.tutorial = TutorialTemplate{"Tutorial_Hide", 1, {{"TutoText1", {"Tap", "터치", "タッチ \"\\ \n"}}}};
  level.tiles = {{0.0, 0.0, true, 1, 0, false, 0, 1, 0}, {1.0, 1.7321, false, 0, 3, true, 12, 0, 2}};
  return level;
}

// Comparing the structs shows that no value was lost or altered. Writing the parsed level again
// and comparing the text shows that the form is stable, so reading and saving a written file
// leaves it as it was.
TEST(LevelTemplateTest, WritesACanonicalFormThatReadsBackUnchanged) {
  const LevelTemplate level = FullTemplate();
  const std::string json = ToJson(level);
  const ParseResult parsed = Parse(json, "Level9.json");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(*parsed.level, level);
  EXPECT_EQ(ToJson(*parsed.level), json);
  // A whole coordinate keeps its decimal point: writing 1 in place of 1.0 would fail here. The
  // search also fixes the order of x and y and the spaces between them.
  EXPECT_NE(json.find("\"x\": 1.0, \"y\": 1.7321"), std::string::npos) << json;
  EXPECT_NE(json.find("\"EndTime\": 14.5"), std::string::npos);
}

TEST(LevelTemplateTest, MissingValuesTakeTheirDefaultsAndUnknownFieldsAreIgnored) {
  // Star3Count is written as 2.0 to show that a whole value counts as an integer whatever its
  // spelling, while 2.5 is rejected further down. Mode_Time is present but empty, so its end time
  // must come from the default. Unknown fields appear at the top level, with nested values, and
  // inside a tile.
  const ParseResult parsed = Parse(
      R"({"LevelManager": {"Star3Count": 2.0}, "Mode_Time": {}, "comment": [1, {"x": "y"}],
          "tiles": [{"x": 1, "y": -2, "glow": true}]})",
      "Level3.json");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const LevelTemplate& level = *parsed.level;
  EXPECT_EQ(level.LevelManager, (LevelManagerValues{2, 0, 0, false, 0, false}));
  EXPECT_EQ(level.timeModeEndTime, kDefaultEndTime);
  EXPECT_FALSE(level.hasModeMirror);
  // This flag is true when the file leaves it out, unlike the mirror flag above, so a reader that
  // starts every flag at false would break it.
  EXPECT_TRUE(level.hasTutorialItemBtn);
  EXPECT_FALSE(level.tutorial.has_value());
  ASSERT_EQ(level.tiles.size(), 1u);
  EXPECT_EQ(level.tiles[0], (TileTemplate{1.0, -2.0, false, 0, 0, false, 0, 0, 0}));
  EXPECT_TRUE(level.tutoTiles.empty());
}

// The component name decides which list is played, not whether tutoTiles has entries: the second
// half changes only the name and leaves tutoTiles filled. Comparing addresses shows that
// PlayedTiles refers to the template's own list, so its result must not outlive the level.
TEST(LevelTemplateTest, TutorialTwoPlaysItsTutorialVariant) {
  LevelTemplate level = FullTemplate();
  level.tutorial = TutorialTemplate{"Tutorial2", 0, {}};
  level.tutoTiles = {level.tiles[1]};
  EXPECT_EQ(&level.PlayedTiles(), &level.tutoTiles);
  level.tutorial->component = "Tutorial3";
  EXPECT_EQ(&level.PlayedTiles(), &level.tiles);
}

// `"key": [...]` with `count` plain tiles.
std::string Tiles(const std::string& key, int count) {
  // Tiles stand in a row one unit apart, which Parse accepts, while 0.99 is already an overlap. A
  // smaller step would make the test of the largest template fail for the wrong reason. A count of
  // 2 gives x 0 and x 1, both at y 0, with a comma before the second tile only.
  std::string out = "\"" + key + "\": [";
  for (int i = 0; i < count; ++i)
    out += std::string(i ? "," : "") + "{\"x\": " + std::to_string(i) + ", \"y\": 0}";
  return out + "]";
}

// This is the accepted side of the limit; the 65-tile cases in the next test are the rejected
// side. Those spell out 64 in their messages, so a new kMaxTiles means changing them too.
TEST(LevelTemplateTest, AcceptsTheMostTilesTheToolsProve) {
  const ParseResult result =
      Parse("{\"LevelManager\": {}, " + Tiles("tiles", kMaxTiles) + "}", "Level1.json");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.level->tiles.size(), static_cast<size_t>(kMaxTiles));
}

TEST(LevelTemplateTest, RejectsBadFilesWithTheFileAndTheProblem) {
  // These two pieces are the least a valid file needs, so a case built on them fails for the one
  // thing it adds or swaps. With a single tile the hint numbers may only be 0 or 1, and HTurn 1
  // already points past the end.
  const std::string lm = R"("LevelManager": {})";
  const std::string tile = R"("tiles": [{"x": 0, "y": 0}])";
  auto with = [&](const std::string& more) { return "{" + lm + ", " + tile + ", " + more + "}"; };
  // Each bad file, and what the error must say after the file name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"tiles\": [", "malformed JSON"},
      {"[1, 2]", "expected a JSON object at the top level"},
      {"{" + tile + "}", "LevelManager: missing"},
      {"{\"LevelManager\": [], " + tile + "}", "LevelManager: expected an object, found an array"},
      {"{\"LevelManager\": {\"Star3Count\": \"3\"}, " + tile + "}",
       "LevelManager.Star3Count: expected an integer, found a text"},
      {"{\"LevelManager\": {\"Star2Count\": 2.5}, " + tile + "}",
       "LevelManager.Star2Count: expected an integer, found the number 2.5"},
      {"{\"LevelManager\": {\"playCount\": -1}, " + tile + "}", "LevelManager.playCount: -1 is out of range"},
      {"{\"LevelManager\": {\"MirrorMode\": 1}, " + tile + "}",
       "LevelManager.MirrorMode: expected true or false"},
      {"{" + lm + "}", "tiles: missing"},
      {"{" + lm + ", \"tiles\": []}", "tiles: a template needs at least one tile"},
      {"{" + lm + ", \"tiles\": {}}", "tiles: expected an array, found an object"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0}, {\"y\": 1}]}", "tiles[1].x: missing"},
      {"{" + lm + ", \"tiles\": [{\"x\": \"0\", \"y\": 0}]}", "tiles[0].x: expected a number, found a text"},
      {"{" + lm + ", \"tiles\": [{\"x\": 1e400, \"y\": 0}]}", "malformed JSON"},  // beyond a double
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": -1e999}]}", "malformed JSON"},
      {"{" + lm + ", \"tiles\": [{\"x\": NaN, \"y\": 0}]}", "malformed JSON"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0}, {\"x\": 2, \"y\": 0}, {\"x\": 2.5, \"y\": 0.5}]}",
       "tiles[2]: overlaps tiles[1]"},
      {"{" + lm + ", \"tiles\": [{\"x\": 3, \"y\": 3}, {\"x\": 3, \"y\": 3}]}",
       "tiles[1]: overlaps tiles[0]"},
      {with("\"tutoTiles\": [{\"x\": 0, \"y\": 0}, {\"x\": 0, \"y\": 0.99}]"),
       "tutoTiles[1]: overlaps tutoTiles[0]"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"b_Freeze\": 4}]}",
       "tiles[0].b_Freeze: 4 is out of range 0 to 3"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"b_Freeze\": -1}]}",
       "tiles[0].b_Freeze: -1 is out of range 0 to 3"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"Reverse\": 1}]}",
       "tiles[0].Reverse: expected true or false"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"HintNum\": -2}]}",
       "tiles[0].HintNum: -2 is out of range"},
      {"{" + lm + ", \"tiles\": [7]}", "tiles[0]: expected an object, found the number 7"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"HintNum\": 2}]}",
       "tiles[0].HintNum: 2 is out of range 0 to 1"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"HintNextNum\": 2147483647}]}",
       "tiles[0].HintNextNum: 2147483647 is out of range 0 to 1"},
      {"{" + lm + ", \"tiles\": [{\"x\": 0, \"y\": 0, \"StartNumber\": 2147483647}]}",
       "tiles[0].StartNumber: 2147483647 is out of range 0 to 10000"},
      {"{\"LevelManager\": {\"Star3Count\": 10001}, " + tile + "}",
       "LevelManager.Star3Count: 10001 is out of range 0 to 10000"},
      {"{\"LevelManager\": {\"playCount\": 2147483647}, " + tile + "}",
       "LevelManager.playCount: 2147483647 is out of range 0 to 10000"},
      {"{" + lm + ", " + Tiles("tiles", 65) + "}", "tiles: 65 tiles; at most 64"},
      {"{" + lm + ", " + Tiles("tiles", 100000) + "}", "tiles: 100000 tiles; at most 64"},
      {with(Tiles("tutoTiles", 65)), "tutoTiles: 65 tiles; at most 64"},
      {with("\"tutoTiles\": [{\"x\": 0}]"), "tutoTiles[0].y: missing"},
      {with("\"format\": 2"), "format: unsupported format 2"},
      {with("\"position\": [0, 0]"), "position: expected an array of three numbers"},
      {with("\"Mode_Time\": {\"EndTime\": 0}"), "Mode_Time.EndTime: must be above 0"},
      {with("\"Mode_Time\": 10"), "Mode_Time: expected an object"},
      {with("\"Mode_Mirror\": true"), "Mode_Mirror: expected an object"},
      {with("\"Tutorial_ItemBtn\": \"yes\""), "Tutorial_ItemBtn: expected true or false"},
      {with("\"tutorial\": {\"component\": \"Tutorial9\"}"),
       "tutorial.component: unknown tutorial component \"Tutorial9\""},
      {with("\"tutorial\": {\"HTurn\": 0}"), "tutorial.component: missing"},
      {with("\"tutorial\": {\"component\": \"Tutorial_Hide\", \"HTurn\": 1}"),
       "tutorial.HTurn: 1 is not a tile index (1 tiles)"},
      {with("\"tutorial\": {\"component\": \"Tutorial2\"}"), "tutoTiles: a Tutorial2 stage needs the tiles"},
      {with("\"tutorial\": {\"component\": \"Tutorial3\", \"texts\": {\"TutoText1\": \"Hi\"}}"),
       "tutorial.texts.TutoText1: expected an object with en, ko and ja"},
      {with("\"tutorial\": {\"component\": \"Tutorial3\", \"texts\": {\"TutoText1\": {\"ko\": 5}}}"),
       "tutorial.texts.TutoText1.ko: expected a text"},
  };
  for (const auto& [text, message] : cases) {
    const ParseResult result = Parse(text, "Level42.json");
    EXPECT_FALSE(result.ok()) << text;
    // A failed parse hands back no level at all, so a caller cannot go on with a half-read one.
    EXPECT_FALSE(result.level.has_value());
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check. The error may go on after the expected words, which is why an entry can
    // stop early, but the file name and the problem must come first.
    EXPECT_EQ(result.error.rfind("Level42.json: " + message, 0), 0u)
        << "got: " << result.error << "\nfor: " << text;
  }
}

}  // namespace
}  // namespace puzzle
