/*
 * Reads, writes and frames the common reply. Both directions walk the same Fields list, so its
 * order is the wire order, and buildPacket frames what WriteToStream produces.
 */
#include "save/protocol/CCommonRespMsg.h"

#include "save/protocol/MessageType.h"

namespace GameProtocol {

uint16_t CCommonRespMsg::GetMsgType() const { return MessageType::MSG_RESP_RETURN_MESSAGE; }

void CCommonRespMsg::ReadFromStream(CustomBinaryReader& reader) { fields::StreamReader{reader}.Take(*this); }

void CCommonRespMsg::WriteToStream(CustomBinaryWriter& writer) { fields::StreamWriter{writer}.Put(*this); }

std::vector<uint8_t> CCommonRespMsg::buildPacket() {
  return FramePacket(GetMsgType(), [this](CustomBinaryWriter& w) { WriteToStream(w); });
}

// Prints the unsigned wire value, so a status of -1 shows as 65535.
std::string CCommonRespMsg::dump() const {
  return "MsgType: " + std::to_string(MessageType::MSG_RESP_RETURN_MESSAGE) +
         "\r\nm_nStatusCode: " + std::to_string(m_nStatusCode);
}

}  // namespace GameProtocol
