// Texts laid out and rasterized with faces of one thread's own (SDL2_ttf faces are not safe to
// share between threads): a text fitted to its box, and its white picture or outline ring.
#pragma once

#include <SDL.h>

#include <future>
#include <optional>
#include <string>
#include <tuple>

#include "engine/widgets.h"
#include "platform/sdl/font_library.h"

namespace platform {

// A text in a box of `width` x `height` output pixels, set at `pixelSize` in `face`.
struct FitKey {
  std::string text;
  int pixelSize = 0, face = 0, width = 0, height = 0;
  // Written out, since the browser build's C++ library has no three-way comparison of strings.
  auto Tied() const { return std::tie(text, pixelSize, face, width, height); }
  bool operator<(const FitKey& other) const { return Tied() < other.Tied(); }
};

struct Fitted {
  std::string text;  // broken into lines
  int pixelSize = 0;
};

// A fitted text's picture: broken only at its line breaks (wrapWidth 0) or wrapped by SDL2_ttf.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  int face = 0;
  int wrapWidth = 0;
  int outline = 0;
  engine::TextAlign align = engine::TextAlign::Center;
  auto Tied() const { return std::tie(text, pixelSize, face, wrapWidth, outline, align); }
  bool operator<(const TextKey& other) const { return Tied() < other.Tied(); }
};

// What a text item asks for: its fit, and how its picture is drawn.
struct TextPlan {
  FitKey fit;
  int outline = 0;  // the outline ring's width in pixels, 0 for none
  engine::TextAlign align = engine::TextAlign::Center;
};

// The picture's key of a planned text once fitted: the line breaks are in the fitted text, so the
// picture only breaks where it is told.
TextKey KeyFor(const TextPlan& plan, const Fitted& fitted);

// A text made ahead of its drawing: its fit, and the surfaces of its picture and outline ring
// (null where there is none), which whoever takes them frees.
struct MadeText {
  FitKey fit;
  Fitted fitted;
  TextKey key;
  SDL_Surface* fill = nullptr;
  SDL_Surface* ring = nullptr;
};

class TextMaker {
 public:
  // Opens the faces of `language` on a thread of its own (their files are read and set up, some
  // milliseconds); the first text made waits for it.
  void OpenAhead(const std::string& language);
  // Fits the planned text (unless `fitted` is known) and renders its picture and ring.
  MadeText Make(const TextPlan& plan, const std::optional<Fitted>& fitted);
  // Smaller type first, down to a floor of 70 %, then more lines.
  Fitted Fit(const FitKey& key);
  // White glyphs, or the ring `outline` pixels wide around them; null (with a warning) when the
  // text cannot be rendered. The caller frees the surface.
  SDL_Surface* Render(const TextKey& key, int outline);

 private:
  void AwaitOpening();

  FontLibrary fonts_;
  std::future<void> opening_;  // the faces opened ahead, until awaited; ends before fonts_ goes
};

}  // namespace platform
