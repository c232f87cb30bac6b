// Line breaking by opportunities and the no-start / no-end character rules, with the last line
// never left to one character; and the shrink-then-wrap fit of a text to a box.
#include "localization/line_breaks.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace localization {

namespace {

// A last line narrower than a fifth of its box is a stub worth a slightly smaller type to avoid.
constexpr int kStubShare = 5;

// The byte offset of each code point of `text`, and its value.
struct Char {
  size_t at = 0;
  uint32_t cp = 0;
};

std::vector<Char> Chars(std::string_view text) {
  std::vector<Char> chars;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    uint32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    chars.push_back({i, cp});
    i += length;
  }
  return chars;
}

bool IsJapanese(uint32_t cp) {
  return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Characters that may not start a line: closing marks, stops, the long vowel mark, small kana.
bool NoLineStart(uint32_t cp) {
  static constexpr std::u32string_view kMarks =
      U")]}>,.!?:;%\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\u2026\u3005\u309D\u309E\u30FD"
      U"\u30FE\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\uFF3D\uFF5D\u301C\u3041\u3043\u3045\u3047\u3049"
      U"\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5"
      U"\u30F6";
  return kMarks.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// Characters that may not end a line: opening marks.
bool NoLineEnd(uint32_t cp) {
  static constexpr std::u32string_view kMarks = U"([{<\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\uFF3B\uFF5B";
  return kMarks.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// A line may break before character i (0 < i).
bool BreakBefore(const std::vector<Char>& chars, size_t i) {
  const uint32_t before = chars[i - 1].cp, after = chars[i].cp;
  if (after == ' ') return false;
  if (NoLineStart(after) || NoLineEnd(before)) return false;
  if (before == ' ') return true;
  return IsJapanese(before) || IsJapanese(after);
}

std::string_view Slice(std::string_view text, const std::vector<Char>& chars, size_t from, size_t to) {
  const size_t begin = chars[from].at, end = to < chars.size() ? chars[to].at : text.size();
  return text.substr(begin, end - begin);
}

std::string Trimmed(std::string_view run) {
  while (!run.empty() && run.back() == ' ') run.remove_suffix(1);
  return std::string(run);
}

// One paragraph (no line breaks) cut greedily at the last opportunity that fits.
std::vector<size_t> LineStarts(std::string_view text, const std::vector<Char>& chars, int width,
                               const MeasureText& measure) {
  std::vector<size_t> starts{0};
  size_t lastBreak = 0;
  for (size_t i = 1; i < chars.size(); ++i) {
    const size_t start = starts.back();
    if (BreakBefore(chars, i)) lastBreak = i;
    if (chars[i].cp == ' ' || measure(Trimmed(Slice(text, chars, start, i + 1))) <= width) continue;
    starts.push_back(lastBreak > start ? lastBreak : i);
    lastBreak = starts.back();
  }
  return starts;
}

// A last line of one character takes the characters back to the previous opportunity with it.
void KeepLastLineCompany(std::string_view text, const std::vector<Char>& chars, std::vector<size_t>& starts,
                         int width, const MeasureText& measure) {
  if (starts.size() < 2 || chars.size() - starts.back() != 1) return;
  const size_t previous = starts[starts.size() - 2];
  for (size_t i = starts.back() - 1; i > previous; --i) {
    if (!BreakBefore(chars, i)) continue;
    if (measure(Trimmed(Slice(text, chars, i, chars.size()))) > width) return;
    starts.back() = i;
    return;
  }
}

void BreakParagraph(std::string_view text, int width, const MeasureText& measure,
                    std::vector<std::string>& out) {
  const std::vector<Char> chars = Chars(text);
  if (chars.empty()) {
    out.emplace_back();
    return;
  }
  std::vector<size_t> starts = LineStarts(text, chars, width, measure);
  KeepLastLineCompany(text, chars, starts, width, measure);
  for (size_t k = 0; k < starts.size(); ++k)
    out.push_back(
        Trimmed(Slice(text, chars, starts[k], k + 1 < starts.size() ? starts[k + 1] : chars.size())));
}

// True when some paragraph wraps and leaves a short stub of a line at its end.
bool EndsAParagraphInAStub(std::string_view text, int width, const MeasureText& measure) {
  for (size_t from = 0;;) {
    const size_t end = text.find('\n', from);
    std::vector<std::string> lines;
    BreakParagraph(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from),
                   width, measure, lines);
    if (lines.size() > 1 && measure(lines.back()) * kStubShare < width) return true;
    if (end == std::string_view::npos) return false;
    from = end + 1;
  }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int width, const MeasureText& measure) {
  std::vector<std::string> lines;
  for (size_t from = 0;;) {
    const size_t end = text.find('\n', from);
    BreakParagraph(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from),
                   width, measure, lines);
    if (end == std::string_view::npos) return lines;
    from = end + 1;
  }
}

FittedText FitText(std::string_view text, int pixelSize, int floorSize, int width, int height,
                   const std::function<int(int, std::string_view)>& measureAt,
                   const std::function<int(int)>& lineHeightAt) {
  const size_t paragraphs = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  bool fits = false;
  const auto fitAt = [&](int size) {
    const auto measure = [&](std::string_view run) { return measureAt(size, run); };
    FittedText fitted{size, BreakLines(text, width, measure)};
    // A box shorter than two lines still holds one: its single line may overhang it a little.
    const size_t room =
        std::max<size_t>(paragraphs, static_cast<size_t>(height / std::max(1, lineHeightAt(size))));
    fits = fitted.lines.size() <= room &&
           std::all_of(fitted.lines.begin(), fitted.lines.end(),
                       [&](const std::string& line) { return measure(line) <= width; });
    return fitted;
  };
  FittedText fitted = fitAt(pixelSize);
  while (!fits && fitted.pixelSize > floorSize) fitted = fitAt(fitted.pixelSize - 1);
  // A wrapped paragraph whose last line is a short stub is set a little smaller where that saves a line.
  const bool stub = fitted.lines.size() > paragraphs &&
                    EndsAParagraphInAStub(
                        text, width, [&](std::string_view run) { return measureAt(fitted.pixelSize, run); });
  for (int smaller = fitted.pixelSize - 1; stub && smaller >= floorSize; --smaller) {
    FittedText tighter = fitAt(smaller);
    if (fits && tighter.lines.size() < fitted.lines.size()) return tighter;
  }
  return fitted;
}

}  // namespace localization
