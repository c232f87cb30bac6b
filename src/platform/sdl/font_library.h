// The Noto Sans CJK faces, found through fontconfig and opened with SDL2_ttf: the Korean or the
// Japanese face (both show Latin, Hangul and kana), regular or bold; and DejaVu Sans, which draws
// the glyphs those faces lack (symbols such as "◈").
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/mapped_file.h"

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
  // The fallback face of the same weight, set likewise; null when fonts-dejavu-core is missing.
  TTF_Font* Fallback(int faceIndex, int pixelSize);

  // Opens the regular and bold faces serving `language` and shapes a sample with each, so that
  // the first texts made with them find that done.
  void OpenAhead(const std::string& language);

  // Whether the face itself has a glyph for `codepoint`, and whether it or its fallback has one.
  bool Provides(int faceIndex, uint32_t codepoint);
  bool HasGlyph(int faceIndex, uint32_t codepoint);

 private:
  // SDL2_ttf stays started while any library lives; declared first so that it ends last.
  struct TtfSession {
    TtfSession();
    ~TtfSession();
  };
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  struct OpenFace {
    std::unique_ptr<TTF_Font, FontCloser> font;
    int pixelSize = 0;
    bool failed = false;  // tried and could not be opened
  };
  // Faces open the first time a text needs them, reading their files from memory; called while
  // faces are opened one at a time.
  TTF_Font* Open(const std::string& family, bool bold);
  const MappedFile& Mapped(const std::string& path);
  TTF_Font* Opened(int faceIndex);
  TTF_Font* OpenedFallback(int faceIndex);
  static TTF_Font* Sized(OpenFace& face, int pixelSize);

  TtfSession session_;
  // Shared by every library of the process (each thread's faces read the same pages); they
  // outlive the faces that read them.
  std::map<std::string, std::shared_ptr<const MappedFile>> files_;
  std::array<OpenFace, 4> faces_;
  std::array<OpenFace, 2> fallbacks_;  // regular, bold
};

}  // namespace platform
