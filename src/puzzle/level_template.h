// Level templates: the authored data of one stage, read from and written to its JSON asset.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

// One tile of a template: its local position before the board scale, then the authored values of
// its `HexagonTurn` and `MoveCtrl`.
struct TileTemplate {
  double x = 0.0;
  double y = 0.0;
  bool Reverse = false;  // true = starts unlit
  int MirrorModeNum = 0;
  int b_Freeze = 0;  // lock level 0 to 3
  bool b_Hide = false;
  int StartNumber = 0;
  int HintNum = 0;
  int HintNextNum = 0;

  bool operator==(const TileTemplate&) const = default;
};

struct LevelManagerValues {
  int Star3Count = 0;
  int Star2Count = 0;
  int playCount = 0;
  bool b_BonusCoins = false;
  int BonusHintNum = 0;
  bool MirrorMode = false;

  bool operator==(const LevelManagerValues&) const = default;
};

struct LocalizedText {
  std::string en;
  std::string ko;
  std::string ja;

  bool operator==(const LocalizedText&) const = default;
};

// The one tutorial component a template may carry.
struct TutorialTemplate {
  std::string component;                       // class name, one of kTutorialComponents
  int HTurn = 0;                               // index in `tiles` of the hidden tile `Tutorial_Hide` explains
  std::map<std::string, LocalizedText> texts;  // overlay object name -> authored texts

  bool operator==(const TutorialTemplate&) const = default;
};

inline constexpr std::array<std::string_view, 8> kTutorialComponents = {
    "Tutorial",      "Tutorial2",          "Tutorial3",
    "Tutorial_Hint", "Tutorial4_TimeMode", "Tutorial5_MirrorMode",
    "Tutorial_Lock", "Tutorial_Hide"};

inline constexpr int kFormatVersion = 1;
// The most tiles a stage may have: the level tools prove stages up to this size.
inline constexpr int kMaxTiles = 64;
inline constexpr double kDefaultEndTime = 10.0;

struct LevelTemplate {
  std::array<double, 3> position{};
  LevelManagerValues LevelManager;
  std::optional<double> timeModeEndTime;  // set when the root carries `Mode_Time`
  bool hasModeMirror = false;             // the root carries `Mode_Mirror`
  bool hasTutorialItemBtn = true;         // the root carries `Tutorial_ItemBtn`
  std::optional<TutorialTemplate> tutorial;
  std::vector<TileTemplate> tiles;
  std::vector<TileTemplate> tutoTiles;  // the `TutoLevel` of a `Tutorial2` stage

  // The tiles the player actually plays: a `Tutorial2` stage always swaps in its tutorial variant.
  const std::vector<TileTemplate>& PlayedTiles() const;
  bool HasTutorial(std::string_view component) const;

  bool operator==(const LevelTemplate&) const = default;
};

// Either a complete template or an error message that names the file and the problem.
struct ParseResult {
  std::optional<LevelTemplate> level;
  std::string error;

  bool ok() const { return level.has_value(); }
};

// Reads a template; never throws, and fills nothing unless the whole file is valid. Unknown fields
// are ignored.
ParseResult Parse(std::string_view text, std::string_view fileName);

// The canonical committed form: fixed key order, one tile per line, shortest round-trip numbers.
std::string ToJson(const LevelTemplate& level);

// "LevelN.json", the asset file name of stage N.
std::string LevelFileName(int stageId);

}  // namespace puzzle
