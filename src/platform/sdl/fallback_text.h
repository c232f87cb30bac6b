// Text with glyphs from two faces: each run of characters is drawn with the face that has them,
// on a shared baseline, wrapped and aligned as SDL2_ttf wraps a single face.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

// White text in `primary`, with every character `primaryHas` refuses drawn in `fallback`; wrapped to
// `wrapWidth` pixels (0: only at line breaks) and aligned by `align` (a TTF_WRAPPED_ALIGN_ value).
SDL_Surface* RenderWithFallback(TTF_Font* primary, TTF_Font* fallback,
                                const std::function<bool(uint32_t)>& primaryHas, const std::string& text,
                                int wrapWidth, int align);

}  // namespace platform
