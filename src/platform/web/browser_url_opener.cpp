// Opening a link through window.open, with no access back to this page.
#include "platform/web/browser_url_opener.h"

#include <emscripten.h>

namespace platform {

namespace {

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

void BrowserUrlOpener::Open(const std::string& url) { OpenInNewTab(url.c_str()); }

}  // namespace platform
