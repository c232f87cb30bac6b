// The game's outside links: the store page asked for by the review prompt and the support mail.
// Defaults are constants of the build (V7_STORE_URL / V7_SUPPORT_MAIL compile definitions may
// replace them); the environment variables of the same names override both at run time.
#pragma once

#include <string>

namespace screens::links {

inline constexpr const char* kPackageId = "app.vesprin.seven";
#ifdef V7_STORE_URL
inline constexpr const char* kDefaultStoreUrl = V7_STORE_URL;
#else
inline constexpr const char* kDefaultStoreUrl = "https://vesprin7.app/store/details?id=app.vesprin.seven";
#endif
#ifdef V7_SUPPORT_MAIL
inline constexpr const char* kDefaultSupportMail = V7_SUPPORT_MAIL;
#else
inline constexpr const char* kDefaultSupportMail = "support@vesprin7.app";
#endif
inline constexpr const char* kMailSubject = "Vesprin7_QA";

// The store page of the game.
std::string StoreUrl();
// The support address, and the mail link the support button opens.
std::string SupportMail();
std::string SupportMailUrl();

}  // namespace screens::links
