// The protocol's reader: the platform reader with strings read as a u16 byte
// count and exactly that many bytes, decoded as UTF-8 (invalid bytes become
// U+FFFD). A count larger than what is left fails the read.
#pragma once

#include <string>
#include <string_view>

#include "save/protocol/BinaryReader.h"

namespace GameProtocol {

class CustomBinaryReader : public BinaryReader {
 public:
  using BinaryReader::BinaryReader;

  std::string ReadString();
};

// The protocol's text encoding: UTF-8 with no byte-order mark; every invalid
// or truncated sequence is replaced by U+FFFD.
std::string DecodeUtf8(std::string_view bytes);

}  // namespace GameProtocol
