// The one packet buffer shared by every packet builder. Packets are built on
// the main thread only, one at a time; each build copies its bytes out before
// the next one starts.
#pragma once

#include <cstdint>
#include <vector>

#include "save/protocol/CustomBinaryWriter.h"

namespace GameProtocol {

class ProtocolBuffer {
 public:
  // The shared writer, emptied (length and position 0) and its failure mark
  // cleared.
  static CustomBinaryWriter& Writer();
  static const std::vector<uint8_t>& CacheStream();
};

}  // namespace GameProtocol
