// Saving and loading RGBA pictures as PNG files (screenshots, contact sheets, tests).
#pragma once

#include <filesystem>
#include <optional>

#include "engine/image.h"

namespace engine {

// Writes `image` as an 8-bit RGBA PNG; false when the file cannot be written or the image is empty.
bool WritePng(const Image& image, const std::filesystem::path& path);

// Reads any PNG as 8-bit RGBA; nothing when the file is missing or not a readable PNG.
std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace engine
