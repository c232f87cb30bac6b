// Writing and reading a cooldown's start together with its offset from UTC.
#include "persistence/cooldown_stamp.h"

#include <cstdint>
#include <limits>

namespace persistence {

void WriteStamp(SealedPrefs& prefs, const StampKeys& keys, std::string_view text, int utcOffset) {
  prefs.Atomically([&] {
    prefs.SetString(keys.stamp, text);
    prefs.SetInt(keys.offset, utcOffset);
    prefs.SetString(keys.offsetStamp, text);
  });
}

namespace {

// A copy of the stamp that is there but is not the stamp (or fails its check) disowns the offset.
bool OffsetBelongsToStamp(const SealedPrefs& prefs, const StampKeys& keys) {
  if (!prefs.HasKey(keys.offsetStamp)) return true;
  const std::string copy = prefs.GetString(keys.offsetStamp);
  return !copy.empty() && copy == prefs.GetString(keys.stamp);
}

}  // namespace

std::optional<int> StampOffset(const SealedPrefs& prefs, const StampKeys& keys) {
  if (!prefs.HasKey(keys.offset) || !OffsetBelongsToStamp(prefs, keys)) return std::nullopt;
  const int32_t offset = prefs.GetInt(keys.offset.name(), std::numeric_limits<int32_t>::min());
  if (offset < -kMostUtcOffset || offset > kMostUtcOffset) return std::nullopt;
  return offset;
}

}  // namespace persistence
