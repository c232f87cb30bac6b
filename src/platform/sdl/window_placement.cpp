// The window placement file: JSON with the size, the position when known and the fullscreen flag.
#include "platform/sdl/window_placement.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Turns a window placement into JSON and back. Loading judges the size and the fullscreen flag one
// by one, so a bad value costs only itself, but a position counts only as a pair. Saving writes a
// second file, then renames it over the old one.
constexpr int kSmallest = 180, kLargest = 16384;  // window points on a side

std::optional<int> Coordinate(const nlohmann::json& document, const char* name) {
  const auto it = document.find(name);
  if (it == document.end() || !it->is_number_integer()) return std::nullopt;
  // Negative values pass, as a position may need them; -20000 becomes -16384.
  return std::clamp(it->get<int>(), -kLargest, kLargest);
}

int Side(const nlohmann::json& document, const char* name, int fallback) {
  // A missing width gives the fallback, 540 by default; a stored 100 is raised to 180.
  return std::clamp(Coordinate(document, name).value_or(fallback), kSmallest, kLargest);
}

}  // namespace

WindowPlacement LoadPlacement(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions off, a missing file or broken JSON gives a discarded value, which is no
  // object.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  WindowPlacement placement;
  if (!document.is_object()) return placement;
  placement.width = Side(document, "width", placement.width);
  placement.height = Side(document, "height", placement.height);
  placement.x = Coordinate(document, "x");
  placement.y = Coordinate(document, "y");
  if (!placement.x || !placement.y) placement.x = placement.y = std::nullopt;
  const auto fullscreen = document.find("fullscreen");
  placement.fullscreen = fullscreen != document.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
  return placement;
}

bool SavePlacement(const WindowPlacement& placement, const std::filesystem::path& file) {
  nlohmann::json document = {
      {"width", placement.width}, {"height", placement.height}, {"fullscreen", placement.fullscreen}};
  if (placement.x && placement.y) {
    document["x"] = *placement.x;
    document["y"] = *placement.y;
  }
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    if (!(out << document.dump(2) << '\n')) return false;
  }
  std::error_code error;
  // The block above has closed the stream, so its buffered text is flushed before the rename.
  std::filesystem::rename(temporary, file, error);
  return !error;
}

}  // namespace platform
