/*
 * Builds a whole packet in the shared buffer from a type number and a callback that writes the
 * body.
 */
#include "save/protocol/IProtocol.h"

#include <string>

#include "platform/core/Log.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolBuffer.h"

namespace GameProtocol {

std::vector<uint8_t> FramePacket(uint16_t type, const std::function<void(CustomBinaryWriter&)>& writeBody) {
  CustomBinaryWriter& shared = ProtocolBuffer::Writer();
  shared.WriteByte(MessageType::MSG_HEADER_TAG);
  shared.WriteUInt16(type);
  // The body gets a writer of its own because its length goes in front of it: a 10-byte body gives
  // a 15-byte packet.
  CustomBinaryWriter body;
  writeBody(body);
  if (body.failed() || body.data().size() > 0xFFFF) {
    engine::Log::Error("Packet of type " + std::to_string(type) + " refused: its body (" +
                       std::to_string(body.data().size()) + " bytes) does not fit the packet format");
    return {};
  }
  shared.WriteUInt16(static_cast<uint16_t>(body.data().size()));
  shared.WriteBytes(body.data());
  return shared.data();
}

}  // namespace GameProtocol
