// Opening the right face of each Noto Sans CJK collection file, and the fallback face.
#include "platform/sdl/font_library.h"

#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "platform/sdl/font_files.h"

namespace platform {

namespace {

// Turns a language, weight and size into a ready TTF_Font. Face and Fallback open their font on
// the first request through Opened or OpenedFallback, which remember success and failure alike,
// and then let Sized adjust it. Opening and closing hold one process-wide mutex, while sizing and
// glyph queries take no lock, so a library's faces must not be used by two threads at once.
constexpr int kOpeningSize = 16;
constexpr const char* kJapanese = "Noto Sans CJK JP";
constexpr const char* kKorean = "Noto Sans CJK KR";
constexpr const char* kFallback = "DejaVu Sans";

// SDL2_ttf opens every face in one FreeType library, which opens and closes one face at a time;
// faces opened are then used by one thread each.
std::mutex opening;

bool FamilyIs(TTF_Font* font, const std::string& family) {
  const char* name = TTF_FontFaceFamilyName(font);
  return name && family == name;
}

// Opens the face of the collection whose family name matches, trying fontconfig's index first.
TTF_Font* OpenFamily(const MappedFile& bytes, long firstIndex, const std::string& family) {
  const auto open = [&](long index) {
    // The 1 below hands the stream to SDL2_ttf, which closes it even when opening fails, so each
    // attempt needs a new one.
    SDL_RWops* stream = bytes.Stream();
    return stream ? TTF_OpenFontIndexRW(stream, 1, kOpeningSize, index) : nullptr;
  };
  TTF_Font* font = open(firstIndex);
  // The scan below runs only when the index opened a face of another family.
  if (!font || FamilyIs(font, family)) return font;
  const long count = TTF_FontFaces(font);
  // Closed directly, not through FontCloser: the caller already holds `opening`, which cannot be
  // locked twice.
  TTF_CloseFont(font);
  for (long i = 0; i < count; ++i) {
    font = open(i);
    if (font && FamilyIs(font, family)) return font;
    if (font) TTF_CloseFont(font);
  }
  return nullptr;
}

}  // namespace

FontLibrary::TtfSession::TtfSession() {
  std::lock_guard lock(opening);
  // Successful starts are counted by SDL2_ttf, one TTF_Quit each; a throw here skips the
  // destructor and so keeps the count even.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
}

FontLibrary::TtfSession::~TtfSession() {
  std::lock_guard lock(opening);
  TTF_Quit();
}

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
  std::lock_guard lock(opening);
  TTF_CloseFont(font);
}

// Only the regular weights are required, as Opened can derive bold from them; the files themselves
// are not opened yet.
FontLibrary::FontLibrary() {
  for (const char* family : {kJapanese, kKorean})
    if (!LocateFace(family, false))
      throw std::runtime_error(std::string("font not found: ") + family +
                               " Regular (NotoSansCJK-Regular.ttc from the Debian package fonts-noto-cjk)");
}

TTF_Font* FontLibrary::Open(const std::string& family, bool bold) {
  const auto file = LocateFace(family, bold);
  // Taken after the fontconfig lookup, which may be slow, and held through Mapped, whose static
  // map all libraries share.
  std::lock_guard lock(opening);
  return file ? OpenFamily(Mapped(file->path), file->index, family) : nullptr;
}

const MappedFile& FontLibrary::Mapped(const std::string& path) {
  static std::map<std::string, std::weak_ptr<const MappedFile>> mapped;
  auto& file = files_[path];
  if (file) return *file;
  // Reuses a mapping another library still holds; the weak entry lets the file go with the last
  // library using it.
  file = mapped[path].lock();
  if (!file) mapped[path] = file = std::make_shared<const MappedFile>(path);
  return *file;
}

TTF_Font* FontLibrary::Opened(int faceIndex) {
  OpenFace& face = faces_.at(faceIndex);
  if (face.font || face.failed) return face.font.get();
  // Indices 0 and 1 are Japanese regular and bold, 2 and 3 Korean: 3 gives 3 % 2 == 1, so Korean
  // bold.
  const char* family = faceIndex < 2 ? kJapanese : kKorean;
  const bool bold = faceIndex % 2 == 1;
  face.font.reset(Open(family, bold));
  if (!face.font && bold) {
    engine::log::Warning(std::string("no bold weight of ") + family + " found; bold text is synthesized");
    face.font.reset(Open(family, false));
    if (face.font) TTF_SetFontStyle(face.font.get(), TTF_STYLE_BOLD);
  }
  face.failed = !face.font;
  if (face.failed)
    engine::log::Error(std::string("cannot open the font ") + family + "; its texts are left out");
  return face.font.get();
}

TTF_Font* FontLibrary::OpenedFallback(int faceIndex) {
  const bool bold = faceIndex % 2 == 1;
  // Both languages share the slot of a weight: indices 1 and 3 lead to slot 1.
  OpenFace& face = fallbacks_[bold];
  if (face.font || face.failed) return face.font.get();
  const auto file = LocateFallback(bold);
  std::lock_guard lock(opening);
  SDL_RWops* stream = file ? Mapped(*file).Stream() : nullptr;
  // The slot is empty here, so reset does not run FontCloser, which would lock `opening` again.
  if (stream) face.font.reset(TTF_OpenFontRW(stream, 1, kOpeningSize));
  face.failed = !face.font;
  if (face.failed)
    engine::log::Warning(std::string("no fallback font ") + kFallback + (bold ? " Bold" : "") +
                         " (fonts-dejavu-core): glyphs the CJK faces lack show as boxes");
  return face.font.get();
}

int FontLibrary::FaceIndex(const std::string& language, bool bold) {
  // A prefix test, so "ko-KR" counts as Korean too; in bold it gives 2 + 1 = 3.
  const bool korean = language.rfind("ko", 0) == 0;
  return (korean ? 2 : 0) + (bold ? 1 : 0);
}

TTF_Font* FontLibrary::Face(int faceIndex, int pixelSize) {
  return Opened(faceIndex) ? Sized(faces_.at(faceIndex), pixelSize) : nullptr;
}

TTF_Font* FontLibrary::Fallback(int faceIndex, int pixelSize) {
  return OpenedFallback(faceIndex) ? Sized(fallbacks_[faceIndex % 2], pixelSize) : nullptr;
}

void FontLibrary::OpenAhead(const std::string& language) {
  for (const bool bold : {false, true})
    if (TTF_Font* font = Face(FaceIndex(language, bold), kOpeningSize))
      TTF_SizeUTF8(font, "Ag", nullptr, nullptr);
}

bool FontLibrary::Provides(int faceIndex, uint32_t codepoint) {
  TTF_Font* font = Opened(faceIndex);
  return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

bool FontLibrary::HasGlyph(int faceIndex, uint32_t codepoint) {
  if (Provides(faceIndex, codepoint)) return true;
  TTF_Font* fallback = OpenedFallback(faceIndex);
  return fallback && TTF_GlyphIsProvided32(fallback, codepoint) != 0;
}

TTF_Font* FontLibrary::Sized(OpenFace& face, int pixelSize) {
  // The recorded size starts at 0 and changes only when SDL2_ttf accepts the new one, so a refused
  // size is tried again next time.
  TTF_Font* font = face.font.get();
  // Each of these settings flushes the face's glyph cache, so only changes are made.
  if (face.pixelSize != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) face.pixelSize = pixelSize;
  if (TTF_GetFontOutline(font) != 0) TTF_SetFontOutline(font, 0);
  return font;
}

}  // namespace platform
