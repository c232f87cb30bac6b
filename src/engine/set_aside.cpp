// Free names for damaged files set aside.
#include "engine/set_aside.h"

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path FreeDamagedName(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = path;
    candidate += ".damaged-" + std::to_string(n);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
  }
}

}  // namespace engine
