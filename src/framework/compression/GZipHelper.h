// gzip streams (RFC 1952) of byte arrays, for compressed server replies.
#pragma once

#include <optional>
#include <string>

#include "framework/crypto/Bytes.h"

class GZipHelper {
 public:
  // At zlib's default level.
  static crypto::Bytes Press(const crypto::Bytes& data);
  // The data of a gzip stream, inflated 4096 bytes at a time; nothing for a
  // malformed or truncated stream (`error` then holds zlib's message).
  // `limit` bounds the output so that a small hostile stream cannot exhaust
  // memory. `used`, when given, gets how many input bytes the stream took
  // (fewer than the data's size when bytes follow the stream).
  static std::optional<crypto::Bytes> Depress(const crypto::Bytes& data, std::string* error = nullptr,
                                              std::size_t limit = std::size_t(1) << 30, std::size_t* used = nullptr);
};
