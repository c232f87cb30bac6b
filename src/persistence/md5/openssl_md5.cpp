// MD5 through OpenSSL's EVP interface.
#include <openssl/evp.h>

#include "persistence/md5/md5.h"

namespace persistence {

// Makes the digest with a single EVP call and gives nullopt when that fails or the size is not 16.
std::optional<Md5Digest> Md5(std::string_view text) {
  Md5Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
      size != digest.size())
    return std::nullopt;
  return digest;
}

}  // namespace persistence
