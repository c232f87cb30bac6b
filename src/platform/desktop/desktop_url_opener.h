// Opens links with the desktop's opener (xdg-open), the link passed as one argument, no shell.
#pragma once

#include <string>

#include "engine/platform.h"

namespace platform {

class DesktopUrlOpener : public engine::UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  void Open(const std::string& url) override;

 private:
  std::string opener_;
};

}  // namespace platform
