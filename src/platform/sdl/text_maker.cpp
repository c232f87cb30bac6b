// Fitting by shrink-then-wrap with each run shaped once, and rasterizing with the fallback face
// for glyphs the face lacks.
#include "platform/sdl/text_maker.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "localization/line_breaks.h"
#include "platform/sdl/fallback_text.h"

namespace platform {

namespace {

// A plan becomes pictures in two steps: Fit settles line breaks and type size, then Render
// rasterizes the resulting key, once for the fill and once more for an outlined ring. Fit and
// Render first wait for faces still being opened ahead, since that thread works on the same
// fonts_. A result computed earlier can be passed to Make, which then skips the fitting.
constexpr SDL_Color kWhite{255, 255, 255, 255};

int WrappedAlign(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextKey KeyFor(const TextPlan& plan, const Fitted& fitted) {
  return {fitted.text, fitted.pixelSize, plan.fit.face, 0, plan.outline, plan.align};
}

void TextMaker::OpenAhead(const std::string& language) {
  // A second call waits out the first, so two threads never open faces in fonts_ at once.
  AwaitOpening();
  opening_ = std::async(std::launch::async, [this, language] { fonts_.OpenAhead(language); });
}

void TextMaker::AwaitOpening() {
  // get() leaves the future invalid, so later calls pass straight through; an exception from the
  // opening thread comes out here.
  if (opening_.valid()) opening_.get();
}

MadeText TextMaker::Make(const TextPlan& plan, const std::optional<Fitted>& fitted) {
  MadeText made;
  made.fit = plan.fit;
  made.fitted = fitted ? *fitted : Fit(plan.fit);
  made.key = KeyFor(plan, made.fitted);
  // The key carries the plan's outline for both pictures; the second argument alone decides which
  // one is drawn.
  made.fill = Render(made.key, 0);
  if (made.fill && plan.outline > 0) made.ring = Render(made.key, plan.outline);
  return made;
}

Fitted TextMaker::Fit(const FitKey& key) {
  AwaitOpening();
  // Breaking and fitting measure the same runs again and again (each line once more, every size
  // tried anew for a stub): each run is shaped once.
  std::map<std::pair<int, std::string>, int, std::less<>> widths;
  const auto measureAt = [&](int size, std::string_view run) {
    auto [it, inserted] = widths.try_emplace({size, std::string(run)}, 0);
    // Only a run new at this size is shaped; an empty run, or one without a face, keeps width 0.
    TTF_Font* font = inserted && !run.empty() ? fonts_.Face(key.face, size) : nullptr;
    if (font) TTF_SizeUTF8(font, it->first.second.c_str(), &it->second, nullptr);
    return it->second;
  };
  const auto lineHeightAt = [&](int size) {
    TTF_Font* font = fonts_.Face(key.face, size);
    return font ? TTF_FontLineSkip(font) : size;
  };
  // The division rounds down: size 24 gives 168 / 10 = 16, while size 1 gives 0 and is raised to
  // 1.
  const int floorSize = std::max(1, key.pixelSize * 7 / 10);
  const localization::FittedText fit = localization::FitText(key.text, key.pixelSize, floorSize, key.width,
                                                             key.height, measureAt, lineHeightAt);
  std::string text;
  for (size_t i = 0; i < fit.lines.size(); ++i) text += (i > 0 ? "\n" : "") + fit.lines[i];
  return {std::move(text), fit.pixelSize};
}

SDL_Surface* TextMaker::Render(const TextKey& key, int outline) {
  AwaitOpening();
  TTF_Font* font = fonts_.Face(key.face, key.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // A wrapped ring gets room for its outline on both sides: 200 with outline 3 wraps at 206. Zero
  // must stay zero, which tells SDL2_ttf to break at newlines only.
  const int wrap = key.wrapWidth > 0 ? key.wrapWidth + 2 * outline : 0;
  SDL_Surface* surface = nullptr;
  // A newline needs no glyph; a face lacking one would otherwise send multi-line texts to the
  // fallback.
  const auto provided = [&](uint32_t cp) { return cp == '\n' || fonts_.Provides(key.face, cp); };
  const auto chars = DecodeUtf8(key.text);
  // The fallback face opens only for a text whose face lacks a glyph.
  TTF_Font* fallback =
      std::all_of(chars.begin(), chars.end(), provided) ? nullptr : fonts_.Fallback(key.face, key.pixelSize);
  if (fallback) {
    if (outline > 0) TTF_SetFontOutline(fallback, outline);
    surface = RenderWithFallback(font, fallback, provided, key.text, wrap, WrappedAlign(key.align));
  } else {
    surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), kWhite, wrap);
  }
  if (!surface) engine::log::Warning("cannot render the text \"" + key.text + "\": " + TTF_GetError());
  return surface;
}

}  // namespace platform
