// Reading and writing level templates in their fixed JSON format.
#include "puzzle/level_template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace puzzle {
namespace {

using nlohmann::json;

// Far above any playable stage, and low enough that sums of counts stay within an int.
constexpr int kMaxCount = 10'000;

// Walks a parsed document and keeps the first problem found, with the path to the offending value.
class Reader {
 public:
  explicit Reader(std::string_view fileName) : fileName_(fileName) {}

  // Returns false in every case, so a reader can return its result directly and the && chains stop
  // at the first problem. Later calls leave the stored message alone. A lock level of 4 on the
  // third tile gives "Level5.json: tiles[2].b_Freeze: 4 is out of range 0 to 3"; an empty path
  // leaves the middle part out.
  bool Fail(const std::string& path, const std::string& problem) {
    if (error_.empty()) error_ = fileName_ + ": " + (path.empty() ? "" : path + ": ") + problem;
    return false;
  }
  const std::string& error() const { return error_; }

  // An absent key succeeds and leaves `out` as it was, so the default set in the template struct
  // stands. A float with no fraction counts as an integer: 3.0 is read as 3, while 3.5 is refused.
  bool Int(const json& object, const std::string& path, const char* key, int low, int high, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    const std::string where = path + key;
    double value = 0.0;
    if (it->is_number_integer() || it->is_number_unsigned()) {
      // Values above the signed 64-bit maximum must be read as unsigned, or they would turn
      // negative and be reported wrongly.
      value = it->is_number_unsigned() ? static_cast<double>(it->get<std::uint64_t>())
                                       : static_cast<double>(it->get<std::int64_t>());
    } else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>()) {
      value = it->get<double>();
    } else {
      return Fail(where, "expected an integer, found " + Describe(*it));
    }
    // This must come before the cast below, because converting a double outside the int range to
    // int is undefined. Both bounds are ints, which a double holds exactly, so the comparison does
    // not round them.
    if (value < low || value > high) {
      // llround needs a result that fits a long long, so only values below 1e15 are printed as
      // whole numbers. Larger ones, such as 1e+300, keep their exponent form.
      const std::string shown = std::abs(value) < 1e15 ? std::to_string(std::llround(value)) : Format(value);
      return Fail(where, shown + " is out of range " + std::to_string(low) + " to " + std::to_string(high));
    }
    out = static_cast<int>(value);
    return true;
  }

  // `required` only decides what an absent key means. `out` is overwritten before the finite
  // check, so after a failure the target must be thrown away, as Parse does with the whole
  // template.
  bool Number(const json& object, const std::string& path, const char* key, bool required, double& out) {
    const auto it = object.find(key);
    if (it == object.end()) return required ? Fail(path + key, "missing") : true;
    if (!it->is_number()) return Fail(path + key, "expected a number, found " + Describe(*it));
    out = it->get<double>();
    // A NaN would pass the later checks, since both `endTime <= 0.0` and a distance below the
    // minimum compare false for it.
    if (!std::isfinite(out)) return Fail(path + key, "not a finite number");
    return true;
  }

  bool Bool(const json& object, const std::string& path, const char* key, bool& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(path + key, "expected true or false, found " + Describe(*it));
    out = it->get<bool>();
    return true;
  }

  bool String(const json& object, const std::string& path, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail(path + key, "expected a text, found " + Describe(*it));
    out = it->get<std::string>();
    return true;
  }

  // A member that must be an object when present; returns it, or null when absent or wrong.
  const json* Object(const json& object, const std::string& path, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) {
      // Recording the error here is what lets a caller tell the two null results apart: after a
      // null, an empty error() means the key was simply absent.
      Fail(path + key, "expected an object, found " + Describe(*it));
      return nullptr;
    }
    // Points into the parsed document, so it is valid only while the root that Parse holds is
    // alive and unchanged.
    return &*it;
  }

  // Texts, arrays and objects are named by kind only, which keeps their content out of the
  // message; numbers are shown with their value.
  static std::string Describe(const json& value) {
    switch (value.type()) {
      case json::value_t::null:
        return "null";
      case json::value_t::boolean:
        return "a boolean";
      case json::value_t::string:
        return "a text";
      case json::value_t::array:
        return "an array";
      case json::value_t::object:
        return "an object";
      case json::value_t::number_float:
        return "the number " + Format(value.get<double>());
      default:
        return "the number " + value.dump();
    }
  }

 private:
  static std::string Format(double value) { return json(value).dump(); }

  std::string fileName_;
  std::string error_;
};

// Hint positions are 1-based places in the solution, so none lies beyond the tile count.
bool ReadTile(Reader& reader, const json& value, const std::string& path, int tileCount, TileTemplate& tile) {
  if (!value.is_object()) return reader.Fail(path, "expected an object, found " + Reader::Describe(value));
  const std::string prefix = path + ".";
  // Only x and y are required; the other fields keep their struct defaults when absent.
  // MirrorModeNum takes the whole int range because a target other than 0 or 1 is legal and just
  // never matches. Hint numbers may also be 0, the value of a tile without the field.
  return reader.Number(value, prefix, "x", true, tile.x) && reader.Number(value, prefix, "y", true, tile.y) &&
         reader.Bool(value, prefix, "Reverse", tile.Reverse) &&
         reader.Int(value, prefix, "MirrorModeNum", std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max(), tile.MirrorModeNum) &&
         reader.Int(value, prefix, "b_Freeze", 0, 3, tile.b_Freeze) &&
         reader.Bool(value, prefix, "b_Hide", tile.b_Hide) &&
         reader.Int(value, prefix, "StartNumber", 0, kMaxCount, tile.StartNumber) &&
         reader.Int(value, prefix, "HintNum", 0, tileCount, tile.HintNum) &&
         reader.Int(value, prefix, "HintNextNum", 0, tileCount, tile.HintNextNum);
}

// Neighbours stand 2.0 apart; two tiles nearer than half that would be drawn one over the other.
constexpr double kMinTileDistance = 1.0;

// Compares each pair once, with j below i, so a tile is never measured against itself; 64 tiles
// make 2016 pairs. Tiles at (0, 0) and (0.5, 0.5) are about 0.71 apart and fail, while a distance
// of exactly 1.0 passes. The error is placed on the later tile of the pair.
bool CheckNoOverlap(Reader& reader, const char* key, const std::vector<TileTemplate>& tiles) {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (std::hypot(tiles[i].x - tiles[j].x, tiles[i].y - tiles[j].y) < kMinTileDistance) {
        return reader.Fail(std::string(key) + "[" + std::to_string(i) + "]",
                           "overlaps " + std::string(key) + "[" + std::to_string(j) + "]");
      }
    }
  }
  return true;
}

// Serves both tile arrays. With `required` false the array may be absent or empty, which is how a
// stage without a tutorial variant reads. Hint numbers are checked against the size of the array
// being read, not of the other one.
bool ReadTiles(Reader& reader, const json& root, const char* key, bool required,
               std::vector<TileTemplate>& tiles) {
  const auto it = root.find(key);
  if (it == root.end()) return required ? reader.Fail(key, "missing") : true;
  if (!it->is_array()) return reader.Fail(key, "expected an array, found " + Reader::Describe(*it));
  if (required && it->empty()) return reader.Fail(key, "a template needs at least one tile");
  // Capping at one above the limit before narrowing keeps a huge array from overflowing the int,
  // and still leaves 65 to trip the check below. The message uses the real size.
  const int count = static_cast<int>(std::min<std::size_t>(it->size(), kMaxTiles + 1));
  if (count > kMaxTiles)
    return reader.Fail(key, std::to_string(it->size()) + " tiles; at most " + std::to_string(kMaxTiles));
  // Creates all tiles with their defaults first, since ReadTile only writes the fields it finds.
  tiles.resize(count);
  for (int i = 0; i < count; ++i) {
    if (!ReadTile(reader, (*it)[i], std::string(key) + "[" + std::to_string(i) + "]", count, tiles[i]))
      return false;
  }
  return CheckNoOverlap(reader, key, tiles);
}

// An absent position leaves the zeros the template starts with; a present one needs exactly three
// numbers.
bool ReadPosition(Reader& reader, const json& root, std::array<double, 3>& position) {
  const auto it = root.find("position");
  if (it == root.end()) return true;
  if (!it->is_array() || it->size() != 3)
    return reader.Fail("position", "expected an array of three numbers");
  for (std::size_t i = 0; i < 3; ++i) {
    // The type test must come first: asking a non-number for a double throws, and Parse promises
    // not to throw.
    if (!(*it)[i].is_number() || !std::isfinite((*it)[i].get<double>())) {
      return reader.Fail("position[" + std::to_string(i) + "]", "expected a finite number");
    }
    position[i] = (*it)[i].get<double>();
  }
  return true;
}

bool ReadLevelManager(Reader& reader, const json& root, LevelManagerValues& values) {
  const auto it = root.find("LevelManager");
  // Object() returns null without an error for an absent key, so the missing case is reported
  // here. The section is required, but each value in it is optional and defaults to 0 or false.
  if (it == root.end()) return reader.Fail("LevelManager", "missing");
  const json* object = reader.Object(root, "", "LevelManager");
  if (object == nullptr) return false;
  const std::string p = "LevelManager.";
  return reader.Int(*object, p, "Star3Count", 0, kMaxCount, values.Star3Count) &&
         reader.Int(*object, p, "Star2Count", 0, kMaxCount, values.Star2Count) &&
         reader.Int(*object, p, "playCount", 0, kMaxCount, values.playCount) &&
         reader.Bool(*object, p, "b_BonusCoins", values.b_BonusCoins) &&
         reader.Int(*object, p, "BonusHintNum", 0, kMaxCount, values.BonusHintNum) &&
         reader.Bool(*object, p, "MirrorMode", values.MirrorMode);
}

// For the two modes the presence of the key is itself the setting. "Mode_Time": {} turns time mode
// on with the default 10.0 seconds value, and the content of Mode_Mirror is not read.
// Tutorial_ItemBtn is a plain boolean that stays true when absent.
bool ReadModes(Reader& reader, const json& root, LevelTemplate& level) {
  if (root.contains("Mode_Time")) {
    const json* mode = reader.Object(root, "", "Mode_Time");
    if (mode == nullptr) return false;
    double endTime = kDefaultEndTime;
    if (!reader.Number(*mode, "Mode_Time.", "EndTime", false, endTime)) return false;
    if (endTime <= 0.0) return reader.Fail("Mode_Time.EndTime", "must be above 0");
    level.timeModeEndTime = endTime;
  }
  if (root.contains("Mode_Mirror")) {
    if (reader.Object(root, "", "Mode_Mirror") == nullptr) return false;
    level.hasModeMirror = true;
  }
  return reader.Bool(root, "", "Tutorial_ItemBtn", level.hasTutorialItemBtn);
}

bool ReadTexts(Reader& reader, const json& tutorial, std::map<std::string, LocalizedText>& texts) {
  const json* object = reader.Object(tutorial, "tutorial.", "texts");
  // Absent texts are fine, a wrong type is not. The test works because reading stops at the first
  // problem, so no older error can be stored at this point.
  if (object == nullptr) return reader.error().empty();
  for (const auto& [name, value] : object->items()) {
    const std::string path = "tutorial.texts." + name;
    if (!value.is_object()) return reader.Fail(path, "expected an object with en, ko and ja");
    // Creates the entry even when the object is empty; a language that is not given stays an empty
    // text.
    LocalizedText& text = texts[name];
    if (!reader.String(value, path + ".", "en", text.en) ||
        !reader.String(value, path + ".", "ko", text.ko) ||
        !reader.String(value, path + ".", "ja", text.ja)) {
      return false;
    }
  }
  return true;
}

bool ReadTutorial(Reader& reader, const json& root, LevelTemplate& level) {
  // An explicit null counts as no tutorial. The contains() test must stay first, because indexing
  // a const object with an absent key is undefined.
  if (!root.contains("tutorial") || root["tutorial"].is_null()) return true;
  const json* object = reader.Object(root, "", "tutorial");
  if (object == nullptr) return false;
  // Filled apart from the level and moved in at the end, so `level.tutorial` is set only once the
  // whole section has been read.
  TutorialTemplate tutorial;
  // String() accepts an absent key, so the required component needs its own check.
  if (!object->contains("component")) return reader.Fail("tutorial.component", "missing");
  if (!reader.String(*object, "tutorial.", "component", tutorial.component)) return false;
  if (std::find(kTutorialComponents.begin(), kTutorialComponents.end(), tutorial.component) ==
      kTutorialComponents.end()) {
    return reader.Fail("tutorial.component", "unknown tutorial component \"" + tutorial.component + "\"");
  }
  // HTurn gets only its lower bound here, because the tiles have not been read yet;
  // CheckConsistency applies the upper one.
  if (!reader.Int(*object, "tutorial.", "HTurn", 0, std::numeric_limits<int>::max(), tutorial.HTurn) ||
      !ReadTexts(reader, *object, tutorial.texts)) {
    return false;
  }
  level.tutorial = std::move(tutorial);
  return true;
}

// Cross-field rules that a loader relies on to build the board.
bool CheckConsistency(Reader& reader, const LevelTemplate& level) {
  // HasTutorial comes first because it also proves that `tutorial` holds a value. With 12 tiles,
  // HTurn may be 0 to 11.
  if (level.HasTutorial("Tutorial_Hide") && level.tutorial->HTurn >= static_cast<int>(level.tiles.size())) {
    return reader.Fail("tutorial.HTurn", std::to_string(level.tutorial->HTurn) + " is not a tile index (" +
                                             std::to_string(level.tiles.size()) + " tiles)");
  }
  if (level.HasTutorial("Tutorial2") && level.tutoTiles.empty()) {
    return reader.Fail("tutoTiles", "a Tutorial2 stage needs the tiles of its tutorial variant");
  }
  return true;
}

// Numbers in their shortest round-trip form; integral values keep a ".0", and -0 is written as 0.
std::string FormatNumber(double value) { return json(value == 0.0 ? 0.0 : value).dump(); }
std::string Quote(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}
std::string Bool(bool value) { return value ? "true" : "false"; }

// Writes every field, defaults included. The keys must match those in ReadTile exactly: Parse
// ignores unknown fields, so a differing optional key would silently fall back to its default when
// read again.
std::string TileJson(const TileTemplate& t) {
  return "{\"x\": " + FormatNumber(t.x) + ", \"y\": " + FormatNumber(t.y) +
         ", \"Reverse\": " + Bool(t.Reverse) + ", \"MirrorModeNum\": " + std::to_string(t.MirrorModeNum) +
         ", \"b_Freeze\": " + std::to_string(t.b_Freeze) + ", \"b_Hide\": " + Bool(t.b_Hide) +
         ", \"StartNumber\": " + std::to_string(t.StartNumber) +
         ", \"HintNum\": " + std::to_string(t.HintNum) +
         ", \"HintNextNum\": " + std::to_string(t.HintNextNum) + "}";
}

std::string TilesJson(const std::vector<TileTemplate>& tiles) {
  if (tiles.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    out += "    " + TileJson(tiles[i]) + (i + 1 < tiles.size() ? ",\n" : "\n");
  }
  return out + "  ]";
}

std::string TutorialJson(const TutorialTemplate& tutorial) {
  std::string out = "{\"component\": " + Quote(tutorial.component) +
                    ", \"HTurn\": " + std::to_string(tutorial.HTurn) + ", \"texts\": {";
  bool first = true;
  // The map iterates in name order, so equal texts give the same output whatever order they were
  // added in.
  for (const auto& [name, text] : tutorial.texts) {
    out += std::string(first ? "\n" : ",\n") + "    " + Quote(name) + ": {\"en\": " + Quote(text.en) +
           ", \"ko\": " + Quote(text.ko) + ", \"ja\": " + Quote(text.ja) + "}";
    first = false;
  }
  // The first brace closes `texts`, the second the tutorial object.
  return out + (tutorial.texts.empty() ? "}}" : "\n  }}");
}

}  // namespace

// Returns a reference to a member, valid as long as the template lives. Parse refuses a Tutorial2
// stage without tutoTiles, so the fallback to `tiles` matters for templates built in code.
const std::vector<TileTemplate>& LevelTemplate::PlayedTiles() const {
  return HasTutorial("Tutorial2") && !tutoTiles.empty() ? tutoTiles : tiles;
}

bool LevelTemplate::HasTutorial(std::string_view component) const {
  return tutorial.has_value() && tutorial->component == component;
}

ParseResult Parse(std::string_view text, std::string_view fileName) {
  Reader reader(fileName);
  // With exceptions turned off, bad syntax yields a discarded value, which is tested next.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    reader.Fail("", "malformed JSON");
    return {std::nullopt, reader.error()};
  }
  if (!root.is_object()) {
    reader.Fail("", "expected a JSON object at the top level");
    return {std::nullopt, reader.error()};
  }
  // Starts at the current version, so a file without a format field is accepted.
  int format = kFormatVersion;
  LevelTemplate level;
  // The order matters. The format is settled before anything else is read, and CheckConsistency
  // comes last because it compares the tutorial with both tile lists. The first false ends the
  // chain, with its message already in the reader.
  const bool ok =
      reader.Int(root, "", "format", 0, std::numeric_limits<int>::max(), format) &&
      (format == kFormatVersion || reader.Fail("format", "unsupported format " + std::to_string(format))) &&
      ReadPosition(reader, root, level.position) && ReadLevelManager(reader, root, level.LevelManager) &&
      ReadModes(reader, root, level) && ReadTutorial(reader, root, level) &&
      ReadTiles(reader, root, "tiles", true, level.tiles) &&
      ReadTiles(reader, root, "tutoTiles", false, level.tutoTiles) && CheckConsistency(reader, level);
  if (!ok) return {std::nullopt, reader.error()};
  return {std::move(level), ""};
}

std::string ToJson(const LevelTemplate& level) {
  const LevelManagerValues& m = level.LevelManager;
  std::string out = "{\n  \"format\": " + std::to_string(kFormatVersion) + ",\n";
  out += "  \"position\": [" + FormatNumber(level.position[0]) + ", " + FormatNumber(level.position[1]) +
         ", " + FormatNumber(level.position[2]) + "],\n";
  out += "  \"LevelManager\": {\"Star3Count\": " + std::to_string(m.Star3Count) +
         ", \"Star2Count\": " + std::to_string(m.Star2Count) +
         ", \"playCount\": " + std::to_string(m.playCount) + ", \"b_BonusCoins\": " + Bool(m.b_BonusCoins) +
         ", \"BonusHintNum\": " + std::to_string(m.BonusHintNum) + ", \"MirrorMode\": " + Bool(m.MirrorMode) +
         "},\n";
  // The modes and the tutorial are written only when set, since their presence alone would switch
  // a mode on when read. Tutorial_ItemBtn is written either way, because leaving out a false would
  // read back as true.
  if (level.timeModeEndTime)
    out += "  \"Mode_Time\": {\"EndTime\": " + FormatNumber(*level.timeModeEndTime) + "},\n";
  if (level.hasModeMirror) out += "  \"Mode_Mirror\": {},\n";
  out += "  \"Tutorial_ItemBtn\": " + Bool(level.hasTutorialItemBtn) + ",\n";
  if (level.tutorial) out += "  \"tutorial\": " + TutorialJson(*level.tutorial) + ",\n";
  out += "  \"tiles\": " + TilesJson(level.tiles) + ",\n";
  out += "  \"tutoTiles\": " + TilesJson(level.tutoTiles) + "\n}\n";
  return out;
}

std::string LevelFileName(int stageId) { return "Level" + std::to_string(stageId) + ".json"; }

}  // namespace puzzle
