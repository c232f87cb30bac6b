// The MD5 digest behind the sealed store's check values, from a well-kept library: OpenSSL's
// libcrypto on the desktop, libmd in the browser build.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace persistence {

using Md5Digest = std::array<unsigned char, 16>;

// The digest of `text`; empty when the library could not make one.
std::optional<Md5Digest> Md5(std::string_view text);

}  // namespace persistence
