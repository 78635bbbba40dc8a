#include "save/protocol/CCommonRespMsg.h"

#include "save/protocol/MessageType.h"

namespace GameProtocol {

uint16_t CCommonRespMsg::GetMsgType() const { return MessageType::MSG_RESP_RETURN_MESSAGE; }

void CCommonRespMsg::ReadFromStream(CustomBinaryReader& reader) {
  m_nStatusCode = reader.ReadUInt16();
  m_strInfo = reader.ReadString();
}

void CCommonRespMsg::WriteToStream(CustomBinaryWriter& writer) {
  writer.WriteUInt16(m_nStatusCode);
  writer.Write(m_strInfo);
}

std::vector<uint8_t> CCommonRespMsg::buildPacket() {
  return FramePacket(GetMsgType(), [this](CustomBinaryWriter& w) { WriteToStream(w); });
}

std::string CCommonRespMsg::dump() const {
  return "MsgType: " + std::to_string(MessageType::MSG_RESP_RETURN_MESSAGE) +
         "\r\nm_nStatusCode: " + std::to_string(m_nStatusCode);
}

}  // namespace GameProtocol
