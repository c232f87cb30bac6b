// MD5 through libmd.
#include <md5.h>

#include "persistence/md5/md5.h"

namespace persistence {

// Runs the text through one init, update and final pass of libmd; these calls report no failure,
// so a digest always returns.
std::optional<Md5Digest> Md5(std::string_view text) {
  static_assert(MD5_DIGEST_LENGTH == std::tuple_size_v<Md5Digest>);
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  Md5Digest digest{};
  MD5Final(digest.data(), &context);
  return digest;
}

}  // namespace persistence
