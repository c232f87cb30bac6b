// Where the font files are: the Noto Sans CJK faces and the DejaVu Sans fallback. The desktop asks
// fontconfig; the browser build has its own cut-down copies at fixed paths.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct FontFile {
  std::string path;
  int index = 0;  // the face's index in a collection file
};

// The file of the Noto Sans CJK face `family` ("Noto Sans CJK JP" or "Noto Sans CJK KR") in its
// regular or bold weight, when there is one.
std::optional<FontFile> LocateFace(const std::string& family, bool bold);
// The DejaVu Sans file of that weight, when there is one.
std::optional<std::string> LocateFallback(bool bold);
// Finds every file now (the answers are kept), so that a thread can do it ahead of the first text.
void LocateAll();

}  // namespace platform
