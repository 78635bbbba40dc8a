/*
 * Writes and reads the head shared by the requests, then hands the stream to the subclass hook for
 * the rest. Writing goes through the getters, which fill in a missing value; reading sets the
 * members directly.
 */
#include "save/protocol/CProtocolBase.h"

#include "save/net/NetSaveLink.h"

namespace GameProtocol {

using Zek::Net::NetSaveLink;

const std::string& CProtocolBase::m_strUserID() {
  if (_strUserID.empty()) _strUserID = NetSaveLink::Get().GetUserID();
  return _strUserID;
}

uint16_t CProtocolBase::m_nSoftVersion() {
  if (_nSoftVersion == 0) _nSoftVersion = NetSaveLink::Get().GetAppVersionCode();
  return _nSoftVersion;
}

const std::string& CProtocolBase::m_strDeviceID() {
  if (_strDeviceID.empty()) _strDeviceID = NetSaveLink::Get().GetUUID();
  return _strDeviceID;
}

const std::string& CProtocolBase::m_strAccessToken() {
  // std::to_string never gives an empty text, so a user id of 0 is kept as "0" and not fetched
  // again.
  if (_strAccessToken.empty()) _strAccessToken = std::to_string(NetSaveLink::Get().GetServerUserID());
  return _strAccessToken;
}

void CProtocolBase::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_strUserID());
  writer.WriteUInt16(m_nSoftVersion());
  writer.Write(m_strDeviceID());
  writer.Write(m_strAccessToken());
  OnWriteToStream(writer);
}

void CProtocolBase::ReadFromStream(CustomBinaryReader& reader) {
  // Same order as in WriteToStream, since the stream carries no field names.
  _strUserID = reader.ReadString();
  _nSoftVersion = reader.ReadUInt16();
  _strDeviceID = reader.ReadString();
  _strAccessToken = reader.ReadString();
  OnReadFromStream(reader);
}

std::vector<uint8_t> CProtocolBase::buildPacket() {
  return FramePacket(GetMsgType(), [this](CustomBinaryWriter& w) { WriteToStream(w); });
}

}  // namespace GameProtocol
