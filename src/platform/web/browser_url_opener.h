// Links open in a new browser tab.
#pragma once

#include "engine/platform.h"

namespace platform {

class BrowserUrlOpener : public engine::UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace platform
