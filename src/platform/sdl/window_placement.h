// Where the window stands on the desktop, kept in a small file of the data directory between runs.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct WindowPlacement {
  int width = 540, height = 960;  // window size in screen points (9:16)
  std::optional<int> x, y;        // top-left corner; centred when unknown
  bool fullscreen = false;        // desktop fullscreen (F11 toggles)
  bool operator==(const WindowPlacement&) const = default;
};

// The placement saved in `file`; the default one when the file is missing or unreadable. Sizes are
// held to what a desktop can show.
WindowPlacement LoadPlacement(const std::filesystem::path& file);
// Writes the placement to `file` (through a temporary file, so a crash keeps the old one).
bool SavePlacement(const WindowPlacement& placement, const std::filesystem::path& file);

}  // namespace platform
