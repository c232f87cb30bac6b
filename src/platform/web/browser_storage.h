// The data directory in the browser: a folder kept in IndexedDB (IDBFS), read in before the game
// starts and written back after every frame that changed it, so that a reload or a closed tab
// loses nothing whose write had returned.
#pragma once

#include <filesystem>

namespace platform {

// Where the page mounts the kept folder (web/storage.js).
inline const std::filesystem::path kBrowserDataDirectory = "/data";

// Starts writing the kept folder back to IndexedDB when anything in it changed since the last
// write-back (one at a time; a change during one is written by the next).
void SyncDataDirectoryIfChanged();

}  // namespace platform
