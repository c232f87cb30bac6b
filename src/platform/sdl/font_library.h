// The Noto Sans CJK faces, found through fontconfig and opened with SDL2_ttf: the Korean or the
// Japanese face (both show Latin, Hangul and kana), regular or bold.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>

namespace platform {

class FontLibrary {
 public:
  // Finds the faces' files; throws std::runtime_error saying what is missing when no regular Noto
  // Sans CJK face is installed. Each face is opened the first time it is asked for (a language
  // needs only its own two), and a missing bold weight falls back to a synthesized bold.
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Which face serves a language: the Korean one for "ko", the Japanese one otherwise.
  static int FaceIndex(const std::string& language, bool bold);
  // That face set to `pixelSize` pixels per em, with no outline; null when it cannot be opened.
  TTF_Font* Face(int faceIndex, int pixelSize);

 private:
  // SDL2_ttf stays started while any library lives; declared first so that it ends last.
  struct TtfSession {
    TtfSession();
    ~TtfSession();
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  struct OpenFace {
    std::unique_ptr<TTF_Font, FontCloser> font;
    int pixelSize = 0;
    bool failed = false;  // tried and could not be opened
  };
  TTF_Font* Opened(int faceIndex);
  TtfSession session_;
  std::array<OpenFace, 4> faces_;
};

}  // namespace platform
