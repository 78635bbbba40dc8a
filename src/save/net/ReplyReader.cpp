/*
 * Turns raw reply bytes into an outcome through checks in a fixed order: inflate, size limits,
 * header tag, body length, then type. The outcome starts as Malformed, so an early return only has
 * to fill `why`, and a later branch sets another kind once the header has been accepted. The body
 * is then read by an object chosen from the type, and a StreamReadError thrown on the way becomes
 * a flag in the outcome.
 */
#include "save/net/ReplyReader.h"

#include "framework/compression/GZipHelper.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolReplies.h"

namespace Zek::Net {

using namespace GameProtocol;

bool ReplyReader::Depress(std::span<const uint8_t> gz, std::vector<uint8_t>& out) {
  out.clear();
  if (gz.empty()) return false;  // no gzip data at all
  std::size_t used = 0;
  auto inflated = GZipHelper::Depress(crypto::Bytes(gz.begin(), gz.end()), nullptr, kMaxPacket, &used);
  // For example, a 100-byte stream followed by 3 stray bytes gives `used` 100 against a size of
  // 103 and is refused. `out` is still empty at this point.
  if (!inflated || used != gz.size()) return false;  // bytes after the stream are not whole gzip data
  out = std::move(*inflated);
  return true;
}

// A reply carries the type number of its request, hence the request constants. Three item requests
// share one reply class.
std::shared_ptr<IProtocol> ReplyReader::CreateProtocol(uint16_t type) {
  switch (type) {
    case MessageType::MSG_REQ_MAIL_LIST:
      return std::make_shared<CRespMailList>();
    case MessageType::MSG_REQ_ITEM_PACKET:
    case MessageType::MSG_REQ_EQUIP_TRANS:
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS:
      return std::make_shared<CRespItemPacket>();
    case MessageType::MSG_REQ_USER_LOGIN:
      return std::make_shared<CRespUserLoginPacket>();
    case MessageType::MSG_REQ_DIAMOND_TO_COIN:
      return std::make_shared<CRespDimaonToCoin>();
    case MessageType::MSG_REQ_APP_IN_PURCHASE:
      return std::make_shared<CRespInAppPurchase>();
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO:
      return std::make_shared<CRespFirstRewardInfo>();
    default:
      return nullptr;
  }
}

ReplyOutcome ReplyReader::Read(uint16_t requestType, std::span<const uint8_t> bytes, bool gzipped) {
  ReplyOutcome out;
  // Declared outside the `if` because `bytes` is pointed at this buffer and read until the
  // function ends.
  std::vector<uint8_t> inflated;
  if (gzipped) {
    if (!Depress(bytes, inflated)) {
      out.why = "the gzipped reply does not inflate";
      return out;
    }
    bytes = inflated;
  }
  if (bytes.size() > kMaxPacket) {
    out.why = "the reply is larger than a packet";
    return out;
  }
  // Guards the header reads below, which stand outside any try block.
  if (bytes.size() < PacketHeader::kSize) {
    out.why = "the reply is shorter than a packet header";
    return out;
  }
  CustomBinaryReader header(bytes);
  if (header.ReadByte() != MessageType::MSG_HEADER_TAG) {
    out.why = "the reply does not start with the header tag";
    return out;
  }
  out.type = header.ReadUInt16();
  const uint16_t length = header.ReadUInt16();
  // Must match exactly: a stated length of 10 with 12 bytes left is refused, as is one with 8
  // left.
  if (length != header.remaining()) {
    out.why = "the reply's body length " + std::to_string(length) + " does not match its " +
              std::to_string(header.remaining()) + " body bytes";
    return out;
  }
  const auto body = bytes.subspan(PacketHeader::kSize);

  if (out.type == requestType) {
    out.reply = CreateProtocol(out.type);
    if (out.reply == nullptr) {
      out.kind = ReplyOutcome::Kind::NoReplyClass;
      return out;
    }
    CustomBinaryReader reader(body);
    bool failed = false;
    try {
      out.reply->ReadFromStream(reader);
    } catch (const StreamReadError& e) {
      failed = true;
      out.why = e.what();
    }
    auto* item = dynamic_cast<CRespItemPacket*>(out.reply.get());
    // An item reply can also report a failed read through its own flag, without throwing.
    if (item != nullptr && item->readFailed) failed = true;
    // Looked at only after a good read, so that `why` keeps the first cause.
    if (!failed && reader.remaining() != 0) {
      failed = true;
      out.why = std::to_string(reader.remaining()) + " bytes left after the reply";
    }
    // NetResponse::IsSuccess sees the packet and not this outcome, so the failure has to travel on
    // the packet itself.
    if (failed && item != nullptr) item->readFailed = true;
    out.kind = failed ? ReplyOutcome::Kind::ReadFailed : ReplyOutcome::Kind::Reply;
    return out;
  }
  if (out.type == MessageType::MSG_RESP_RETURN_MESSAGE) {
    // Set before reading: a common reply that fails to read keeps this kind and is marked by
    // commonReadFailed instead.
    out.kind = ReplyOutcome::Kind::Common;
    out.common = std::make_shared<CCommonRespMsg>();
    CustomBinaryReader reader(body);
    try {
      out.common->ReadFromStream(reader);
      if (reader.remaining() != 0) {
        out.commonReadFailed = true;
        out.why = std::to_string(reader.remaining()) + " bytes left after the reply";
      }
    } catch (const StreamReadError& e) {
      out.commonReadFailed = true;
      out.why = e.what();
    }
    return out;
  }
  out.why = "unexpected reply type " + std::to_string(out.type);
  return out;
}

}  // namespace Zek::Net
