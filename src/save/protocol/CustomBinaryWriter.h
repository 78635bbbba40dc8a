// The protocol's writer: the platform writer with strings written as a u16
// byte count followed by the UTF-8 bytes (no terminator, no byte-order mark).
// A string or list that does not fit its u16 count is refused: it is
// reported, nothing of it is written and the writer is marked failed, so the
// packet being built is never sent with a wrapped count.
#pragma once

#include <cstddef>
#include <string_view>

#include "save/protocol/BinaryWriter.h"

namespace GameProtocol {

class CustomBinaryWriter : public BinaryWriter {
 public:
  using BinaryWriter::BinaryWriter;

  void Write(std::string_view text);
  // The u16 count of a list of `count` records; refused above 65535.
  void WriteCount(std::size_t count);
};

}  // namespace GameProtocol
