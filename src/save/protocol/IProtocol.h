// What the sender and the reply dispatcher handle: a message or record with
// a type number that reads and writes its fields on the protocol streams.
// Also the packet framing shared by requests and replies.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/CustomBinaryWriter.h"

namespace GameProtocol {

class IProtocol {
 public:
  virtual ~IProtocol() = default;

  virtual uint16_t GetMsgType() const = 0;
  // Throws StreamReadError on a short body (callers catch it at their edge).
  virtual void ReadFromStream(CustomBinaryReader& reader) = 0;
  virtual void WriteToStream(CustomBinaryWriter& writer) = 0;
  // The whole packet; empty for records with no packet of their own, and for
  // a message whose body does not fit the packet format (reported).
  virtual std::vector<uint8_t> buildPacket() = 0;
  // The full class name, for log lines.
  virtual std::string ClassName() const = 0;
};

// Frames a body written by `writeBody`: tag 0x0D, the type (u16), the body
// length (u16), the body. Uses the shared ProtocolBuffer and returns a copy.
// A body over 65535 bytes or a refused field gives the empty packet after a
// report naming `type`.
std::vector<uint8_t> FramePacket(uint16_t type, const std::function<void(CustomBinaryWriter&)>& writeBody);

// The five-byte header of a packet as the receiver sees it.
struct PacketHeader {
  static constexpr std::size_t kSize = 5;
  uint8_t tag = 0;
  uint16_t type = 0;
  uint16_t length = 0;
};

}  // namespace GameProtocol
