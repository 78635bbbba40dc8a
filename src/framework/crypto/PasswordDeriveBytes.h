// The password-based key derivation that reads the existing enciphered
// scripts and bundles: PBKDF1 (RFC 8018, 5.1) over SHA-1, lengthened past
// one digest by that derivation's own extension. With c iterations the base
// value is the (c-1)-fold hash of password || salt; output block k (from 0)
// is SHA-1 of the decimal text of k (nothing for 0) followed by the base
// value, so the first 20 bytes equal PBKDF1 with c iterations.
#pragma once

#include "framework/crypto/Bytes.h"

namespace crypto {

class PasswordDeriveBytes {
 public:
  // Null key material when the count is below 1 or more than 999 blocks are
  // asked for (the extension's counter has three digits).
  static Bytes Derive(const Bytes& password, const Bytes& salt, int iterations, std::size_t length);
};

}  // namespace crypto
