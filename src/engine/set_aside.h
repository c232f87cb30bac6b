// Keeping a damaged file: it is renamed beside itself so that nothing it holds is overwritten.
#pragma once

#include <filesystem>

namespace engine {

// The first name `path`.damaged-<n> (n from 1) that is free.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

}  // namespace engine
