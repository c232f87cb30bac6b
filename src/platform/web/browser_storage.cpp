// The C++ side of the kept data folder; the folder's watch and write-back live in web/storage.js.
#include "platform/web/browser_storage.h"

#include <emscripten.h>

namespace platform {

namespace {

EM_JS(void, SyncKeptFolder, (), { V7Storage.syncIfChanged(); });

}  // namespace

void SyncDataDirectoryIfChanged() { SyncKeptFolder(); }

}  // namespace platform
