#include "save/protocol/ProtocolBuffer.h"

#include <memory>

namespace GameProtocol {
namespace {

std::vector<uint8_t>& Cache() {
  static std::vector<uint8_t> stream;
  return stream;
}

std::unique_ptr<CustomBinaryWriter>& MemoryWriter() {
  static std::unique_ptr<CustomBinaryWriter> writer;
  return writer;
}

}  // namespace

CustomBinaryWriter& ProtocolBuffer::Writer() {
  Cache().clear();
  // A fresh writer over the same stream drops an earlier failure mark.
  MemoryWriter() = std::make_unique<CustomBinaryWriter>(&Cache());
  return *MemoryWriter();
}

const std::vector<uint8_t>& ProtocolBuffer::CacheStream() { return Cache(); }

}  // namespace GameProtocol
