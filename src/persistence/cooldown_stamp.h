// A cooldown's start in the sealed store: local time in its key's own text form, and beside it the offset
// from UTC it was written in, so that a daylight-saving switch between two runs shifts nothing.
#pragma once

#include <optional>
#include <string_view>

#include "persistence/pref_keys.h"
#include "persistence/sealed_prefs.h"

namespace persistence {

struct StampKeys {
  keys::Key stamp;   // the local time, as text
  keys::Key offset;  // its offset from UTC, in seconds
};

inline constexpr StampKeys kGiftStamp{keys::DailycheckTimeCoin, keys::CoinOffset};
inline constexpr StampKeys kCloudSaveStamp{keys::CloudDailycheckTime, keys::CloudOffset};

// The widest offset from UTC a clock may have, either way.
inline constexpr int kMostUtcOffset = 18 * 3600;

// Writes the stamp and its offset as one unit of the store.
void WriteStamp(SealedPrefs& prefs, const StampKeys& keys, std::string_view text, int utcOffset);

// The offset the stamp was written in; none for a stamp from before offsets were kept, or for an offset
// that fails its check or that no clock has.
std::optional<int> StampOffset(const SealedPrefs& prefs, const StampKeys& keys);

}  // namespace persistence
