// Checks and reads the reply bytes of one send: decompresses a gzipped reply,
// checks the header (tag, type, body length) and reads the body into the
// reply class of the request's type or into the common reply. It decides
// what the sender does next but changes nothing itself; no exception leaves.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/IProtocol.h"

namespace Zek::Net {

struct ReplyOutcome {
  enum class Kind {
    // Not a packet of this protocol (bad gzip, too short or too long, wrong
    // tag, a body length that does not match, an unexpected type): re-send.
    Malformed,
    // A reply of the request's own type, read whole.
    Reply,
    // A reply of the request's own type whose body could not be read.
    ReadFailed,
    // The request's own type, which has no reply class.
    NoReplyClass,
    // The common reply (type 6); `commonReadFailed` when it was short.
    Common,
  };
  Kind kind = Kind::Malformed;
  uint16_t type = 0;
  std::string why;
  std::shared_ptr<GameProtocol::IProtocol> reply;
  std::shared_ptr<GameProtocol::CCommonRespMsg> common;
  bool commonReadFailed = false;
};

class ReplyReader {
 public:
  // The largest packet: the header and a full body.
  static constexpr std::size_t kMaxPacket = GameProtocol::PacketHeader::kSize + 0xFFFF;

  // `gzipped`: the reply header "Tervo" said "pelmora_zip".
  static ReplyOutcome Read(uint16_t requestType, std::span<const uint8_t> bytes, bool gzipped);

  // A new reply object for a request type; nothing for a type without one.
  static std::shared_ptr<GameProtocol::IProtocol> CreateProtocol(uint16_t type);

  // Inflates gzip data of at most kMaxPacket bytes; false (and `out` empty)
  // for anything that is not whole gzip data or inflates beyond that.
  static bool Depress(std::span<const uint8_t> gz, std::vector<uint8_t>& out);
};

}  // namespace Zek::Net
