// The browser build's font files: cut-down copies of the faces that the page puts in /fonts before
// the game starts (only the faces its language needs, so a face may be missing).
#include <filesystem>

#include "platform/sdl/font_files.h"

namespace platform {

namespace {

const std::filesystem::path kFolder = "/fonts";

std::optional<std::string> Present(const std::string& name) {
  const std::filesystem::path path = kFolder / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path.string();
}

}  // namespace

std::optional<FontFile> LocateFace(const std::string& family, bool bold) {
  const std::string region = family == "Noto Sans CJK KR" ? "KR" : "JP";
  const auto path = Present("NotoSansCJK" + region + (bold ? "-Bold" : "-Regular") + ".otf");
  if (!path) return std::nullopt;
  return FontFile{*path, 0};
}

std::optional<std::string> LocateFallback(bool bold) {
  return Present(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

void LocateAll() {}  // fixed paths: nothing to look up

}  // namespace platform
