// Cutting text into lines by the line-breaking rules of the game's languages, and fitting text to
// a fixed box: smaller type first, down to a floor, and only then more lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace localization {

// The width of a run of text, in the units of the box it goes in.
using MeasureText = std::function<int(std::string_view)>;

// `text` cut into lines no wider than `width` wherever a break is allowed: after a space, and
// between Japanese characters except before closing marks and small kana or after opening marks.
// Hangul words break only at spaces. A line break in the text always breaks. A word wider than
// `width` is cut where it must. The last line of a paragraph never holds a single character alone.
std::vector<std::string> BreakLines(std::string_view text, int width, const MeasureText& measure);

struct FittedText {
  int pixelSize = 0;
  std::vector<std::string> lines;
};

// The largest type size from `pixelSize` down to `floorSize` at which `text` fits a box of
// `width` by `height`, broken as BreakLines does; at the floor the lines are kept even if they
// overflow. `measureAt(size, run)` and `lineHeightAt(size)` describe the face.
FittedText FitText(std::string_view text, int pixelSize, int floorSize, int width, int height,
                   const std::function<int(int, std::string_view)>& measureAt,
                   const std::function<int(int)>& lineHeightAt);

}  // namespace localization
