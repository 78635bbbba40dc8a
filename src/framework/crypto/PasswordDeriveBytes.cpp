#include "framework/crypto/PasswordDeriveBytes.h"

#include <algorithm>
#include <string>

#include "framework/crypto/Evp.h"

namespace crypto {

Bytes PasswordDeriveBytes::Derive(const Bytes& password, const Bytes& salt, int iterations, std::size_t length) {
  if (iterations < 1 || length > 999 * 20) return {};
  Bytes base = password;
  base.insert(base.end(), salt.begin(), salt.end());
  base = Evp::Digest("SHA1", base).value_or(Bytes{});
  // The base value takes one hash fewer than the iteration count; the first
  // output block supplies the last one. At least one hash is always taken.
  for (int i = 1; i < iterations - 1; ++i) base = Evp::Digest("SHA1", base).value_or(Bytes{});
  Bytes out;
  for (int block = 0; out.size() < length; ++block) {
    Bytes input;
    if (block > 0) {
      const std::string prefix = std::to_string(block);
      input.assign(prefix.begin(), prefix.end());
    }
    input.insert(input.end(), base.begin(), base.end());
    Bytes digest = Evp::Digest("SHA1", input).value_or(Bytes(20, 0));
    out.insert(out.end(), digest.begin(), digest.end());
  }
  out.resize(length);
  return out;
}

}  // namespace crypto
