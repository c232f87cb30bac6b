// A cooldown's start in the sealed store: local time in its key's own text form, and beside it the offset
// from UTC it was written in, so that a daylight-saving switch between two runs shifts nothing. The offset
// is kept with a copy of the start it belongs to: older builds rewrite the start alone.
#pragma once

#include <optional>
#include <string_view>

#include "persistence/pref_keys.h"
#include "persistence/sealed_prefs.h"

namespace persistence {

struct StampKeys {
  keys::Key stamp;        // the local time, as text
  keys::Key offset;       // its offset from UTC, in seconds
  keys::Key offsetStamp;  // the local time the offset was written with
};

inline constexpr StampKeys kGiftStamp{keys::DailycheckTimeCoin, keys::CoinOffset, keys::CoinOffsetStamp};
inline constexpr StampKeys kCloudSaveStamp{keys::CloudDailycheckTime, keys::CloudOffset,
                                           keys::CloudOffsetStamp};

// The widest offset from UTC a clock may have, either way.
inline constexpr int kMostUtcOffset = 18 * 3600;

// Writes the stamp, its offset and the offset's copy of the stamp as one unit of the store.
void WriteStamp(SealedPrefs& prefs, const StampKeys& keys, std::string_view text, int utcOffset);

// The offset the stamp was written in; none for a stamp from before offsets were kept, for an offset
// that fails its check or that no clock has, or for an offset written with another stamp (the stamp was
// rewritten by a build that keeps no offset). An offset stored without its copy of the stamp, as the
// first builds that kept offsets wrote it, is taken as it stands.
std::optional<int> StampOffset(const SealedPrefs& prefs, const StampKeys& keys);

}  // namespace persistence
