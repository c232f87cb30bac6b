// Finding the font files through fontconfig: the Noto Sans CJK collections of fonts-noto-cjk and
// DejaVu Sans of fonts-dejavu-core.
#include <fontconfig/fontconfig.h>

#include <map>

#include "platform/sdl/font_files.h"

namespace platform {

namespace {

// Answers where each font file is from one table, filled by asking fontconfig when the table is
// first needed. Fontconfig offers its nearest font instead of reporting a missing one, so each
// match is checked before it is recorded. LocateAll only fills the table early; a thread that asks
// meanwhile waits for it to be complete.
constexpr const char* kJapanese = "Noto Sans CJK JP";
constexpr const char* kKorean = "Noto Sans CJK KR";
constexpr const char* kFallback = "DejaVu Sans";

// Accepts "NotoSansCJK-Regular.ttc" in whatever directory, but not "NotoSansCJKjp-Regular.otf",
// which fails on its ending.
bool IsNotoCjkCollection(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.rfind("NotoSansCJK", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".ttc";
}

// A pattern can list several names for one font, so each is compared until fontconfig has no value
// at index i.
bool HasFamily(FcPattern* pattern, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(value)) return true;
  return false;
}

// The file fontconfig picks for "family:style=...", when it really is that Noto CJK face.
std::optional<FontFile> Query(FcConfig* config, const std::string& family, bool bold) {
  const std::string name = family + ":style=" + (bold ? "Bold" : "Regular");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) return std::nullopt;
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  // The match is a pattern of its own, so the request can be freed before the match is examined.
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0, weight = 0;
  // The weight test turns down a regular face offered for bold: 80 >= 200 is false, which differs
  // from true. The empty answer then lets FontLibrary synthesize the bold.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch &&
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && HasFamily(match, family) &&
      (weight >= FC_WEIGHT_BOLD) == bold && IsNotoCjkCollection(reinterpret_cast<const char*>(file)))
    found = FontFile{reinterpret_cast<const char*>(file), index};
  // `file` points into the match, so its text had to be copied into `found` before this.
  FcPatternDestroy(match);
  return found;
}

// The fallback face's file, when fontconfig's match really is that family.
std::optional<std::string> QueryFallback(FcConfig* config, bool bold) {
  // DejaVu Sans calls its regular style "Book".
  const std::string name = std::string(kFallback) + ":style=" + (bold ? "Bold" : "Book");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) return std::nullopt;
  std::optional<std::string> found;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (HasFamily(match, kFallback) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

struct LocatedFiles {
  std::map<std::pair<std::string, bool>, std::optional<FontFile>> faces;
  std::optional<std::string> fallbacks[2];  // regular, bold
};

// Fontconfig is asked once for the whole program, with a configuration of its own that is
// released afterwards.
const LocatedFiles& Located() {
  // The language runs this initializer once, even when several threads arrive together.
  static const LocatedFiles located = [] {
    LocatedFiles files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    // With no configuration the table stays empty and is kept so: every later lookup finds
    // nothing.
    if (!config) return files;
    for (const char* name : {kJapanese, kKorean})
      for (bool weight : {false, true}) files.faces[{name, weight}] = Query(config, name, weight);
    for (bool weight : {false, true}) files.fallbacks[weight] = QueryFallback(config, weight);
    FcConfigDestroy(config);
    return files;
  }();
  return located;
}

}  // namespace

void LocateAll() { Located(); }

std::optional<FontFile> LocateFace(const std::string& family, bool bold) {
  const auto& faces = Located().faces;
  const auto found = faces.find({family, bold});
  // A family that was never queried and one that is not installed give the same empty answer.
  return found == faces.end() ? std::nullopt : found->second;
}

std::optional<std::string> LocateFallback(bool bold) { return Located().fallbacks[bold]; }

}  // namespace platform
