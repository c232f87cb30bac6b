// The level template reader on any bytes: a template or one clear error, never a crash; a template it
// accepts writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/level_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const puzzle::ParseResult parsed = puzzle::Parse(text, "Level1.json");
  if (parsed.ok() == !parsed.error.empty()) std::abort();
  if (parsed.ok()) {
    const puzzle::ParseResult again = puzzle::Parse(puzzle::ToJson(*parsed.level), "Level1.json");
    if (!again.ok() || again.level->tiles != parsed.level->tiles) std::abort();
  }
  return 0;
}
