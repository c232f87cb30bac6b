// Resolves the outside links: environment first, then the build's defaults.
#include "screens/links.h"

#include <cstdlib>

namespace screens::links {
namespace {

std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

std::string StoreUrl() { return FromEnvironment("V7_STORE_URL", kDefaultStoreUrl); }
std::string SupportMail() { return FromEnvironment("V7_SUPPORT_MAIL", kDefaultSupportMail); }
std::string SupportMailUrl() { return "mailto:" + SupportMail() + "?subject=" + kMailSubject; }

}  // namespace screens::links
