// Splitting text into runs by face, wrapping the runs into lines, and blitting them onto one surface.
#include "platform/sdl/fallback_text.h"

#include <algorithm>

namespace platform {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The reverse of DecodeUtf8, since SDL_ttf takes UTF-8 while wrapping works on whole characters.
// U+00E9, for example, becomes the bytes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

struct Run {
  TTF_Font* font;
  std::string text;
};

// One line's characters, drawn run by run.
class Line {
 public:
  // `primaryHas` is kept by reference, so it must outlive the line. `fallback` may be null.
  Line(TTF_Font* primary, TTF_Font* fallback, const std::function<bool(uint32_t)>& primaryHas)
      : primary_(primary), fallback_(fallback), primaryHas_(primaryHas) {}

  // Replaces the previous characters, so one Line serves both measuring and drawing. Neighbours of
  // one face share a run and are measured and drawn as one string; without a fallback the primary
  // face takes even characters it lacks.
  void Assign(const std::vector<uint32_t>& chars) {
    runs_.clear();
    for (uint32_t cp : chars) {
      TTF_Font* font = primaryHas_(cp) || !fallback_ ? primary_ : fallback_;
      if (runs_.empty() || runs_.back().font != font) runs_.push_back({font, {}});
      AppendUtf8(runs_.back().text, cp);
    }
  }

  int Width() const {
    int width = 0;
    for (const Run& run : runs_) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) width += w;
    }
    return width;
  }

  // Draws the runs onto `target` from `x`, their baselines at `baseline`.
  void Blit(SDL_Surface* target, int x, int baseline) const {
    for (const Run& run : runs_) {
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), kWhite);
      if (!glyphs) continue;
      // Each run hangs from the shared baseline by its own ascent: at baseline 20, faces with
      // ascents 20 and 17 start at rows 0 and 3.
      SDL_Rect at{x, baseline - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(glyphs, nullptr, target, &at);
      // The blit overwrites `at` with the clipped rectangle, so the step comes from the glyph
      // surface.
      x += glyphs->w;
      SDL_FreeSurface(glyphs);
    }
  }

 private:
  TTF_Font* primary_;
  TTF_Font* fallback_;
  const std::function<bool(uint32_t)>& primaryHas_;
  std::vector<Run> runs_;
};

// Where a line may break: after a space, or between two characters of a script written without spaces.
bool BreaksAfter(uint32_t cp, uint32_t next) {
  // No break falls between such a character and a following space, so the space stays on the old
  // line, where Wrap trims it.
  return cp == ' ' || (cp >= 0x2E80 && next != ' ') || next >= 0x2E80;
}

// The paragraph's characters cut into lines no wider than `wrapWidth` where a break allows it.
std::vector<std::vector<uint32_t>> Wrap(const std::vector<uint32_t>& paragraph, int wrapWidth,
                                        Line& measure) {
  // Starting with one empty line makes an empty paragraph a blank line and the result never empty.
  std::vector<std::vector<uint32_t>> lines(1);
  size_t lastBreak = 0;  // characters of the current line up to its last break point
  for (size_t i = 0; i < paragraph.size(); ++i) {
    std::vector<uint32_t>& line = lines.back();
    line.push_back(paragraph[i]);
    // A space never overflows a line: it is where the line breaks.
    const bool overflows =
        wrapWidth > 0 && paragraph[i] != ' ' && (measure.Assign(line), measure.Width() > wrapWidth);
    // If four characters fit, "ab cd" overflows at 'd' with `lastBreak` 3: "cd" moves down and "ab
    // " is trimmed to "ab". With no break yet, a long word stays whole and wider than `wrapWidth`.
    if (overflows && lastBreak > 0) {
      std::vector<uint32_t> rest(line.begin() + static_cast<long>(lastBreak), line.end());
      line.resize(lastBreak);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      // This may reallocate `lines`, leaving `line` dangling, hence `lines.back()` below.
      lines.push_back(std::move(rest));
      // The moved characters came after the last break, so the new line holds none yet.
      lastBreak = 0;
    }
    const uint32_t next = i + 1 < paragraph.size() ? paragraph[i + 1] : 0;
    if (BreaksAfter(paragraph[i], next)) lastBreak = lines.back().size();
  }
  return lines;
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, becomes one U+FFFD
    // per byte.
    if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      valid = valid && (c >> 6) == 2;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(valid ? cp : 0xFFFD);
    // A bad sequence gives up only its lead byte, so C3 41 yields U+FFFD and then 'A'.
    i += valid ? extra + 1 : 1;
  }
  return out;
}

// The caller frees the returned surface, which is null when it can't be created. A `wrapWidth` of
// zero or less breaks only at newlines.
SDL_Surface* RenderWithFallback(TTF_Font* primary, TTF_Font* fallback,
                                const std::function<bool(uint32_t)>& primaryHas, const std::string& text,
                                int wrapWidth, int align) {
  Line line(primary, fallback, primaryHas);
  std::vector<std::vector<uint32_t>> lines;
  std::vector<uint32_t> paragraph;
  for (uint32_t cp : DecodeUtf8(text)) {
    if (cp != '\n') {
      paragraph.push_back(cp);
      continue;
    }
    for (auto& wrapped : Wrap(paragraph, wrapWidth, line)) lines.push_back(std::move(wrapped));
    paragraph.clear();
  }
  // The last paragraph has no newline to end it; running this even for empty text guarantees a
  // width for max_element below.
  for (auto& wrapped : Wrap(paragraph, wrapWidth, line)) lines.push_back(std::move(wrapped));

  std::vector<int> widths;
  for (const auto& chars : lines) {
    line.Assign(chars);
    widths.push_back(line.Width());
  }
  const int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
  const int skip = TTF_FontLineSkip(primary);
  const int height = std::max(TTF_FontHeight(primary), skip * static_cast<int>(lines.size()));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Transparent white rather than black, so blending soft glyph edges changes only alpha and
  // leaves no dark fringe.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    const int spare = width - widths[i];
    const int x = align == TTF_WRAPPED_ALIGN_LEFT ? 0 : align == TTF_WRAPPED_ALIGN_RIGHT ? spare : spare / 2;
    line.Assign(lines[i]);
    line.Blit(surface, x, static_cast<int>(i) * skip + TTF_FontAscent(primary));
  }
  return surface;
}

}  // namespace platform
