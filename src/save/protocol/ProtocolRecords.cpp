#include "save/protocol/ProtocolRecords.h"

#include "save/protocol/MessageType.h"

namespace GameProtocol {

// ---- CEquipmentItem ---------------------------------------------------------------

uint16_t CEquipmentItem::GetMsgType() const { return MessageType::NO_MESSAGE; }

void CEquipmentItem::ReadFromStream(CustomBinaryReader& reader) {
  m_nUniqueID = reader.ReadString();
  if (m_nUniqueID.size() > kMaxUniqueIdLength) m_nUniqueID.resize(kMaxUniqueIdLength);
  m_nRowID = reader.ReadUInt64();
  m_nEquipID = reader.ReadUInt32();
  m_nLevel = reader.ReadUInt32();
  m_nFragment = reader.ReadUInt32();
}

void CEquipmentItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nUniqueID);
  writer.WriteUInt64(m_nRowID);
  writer.WriteUInt32(m_nEquipID);
  writer.WriteUInt32(m_nLevel);
  writer.WriteUInt32(m_nFragment);
}

void CEquipmentItem::ToJson(nlohmann::ordered_json& out) const {
  out["m_nUniqueID"] = m_nUniqueID;
  out["m_nRowID"] = m_nRowID;
  out["m_nEquipID"] = m_nEquipID;
  out["m_nLevel"] = m_nLevel;
  out["m_nFragment"] = m_nFragment;
}

bool CEquipmentItem::FromJson(const nlohmann::ordered_json& in) {
  if (!in.is_object()) return false;
  m_nUniqueID = in.value("m_nUniqueID", std::string());
  m_nRowID = in.value("m_nRowID", uint64_t{0});
  m_nEquipID = in.value("m_nEquipID", uint32_t{0});
  m_nLevel = in.value("m_nLevel", uint32_t{0});
  m_nFragment = in.value("m_nFragment", uint32_t{0});
  return true;
}

// ---- CMaterialItem ------------------------------------------------------------------

uint16_t CMaterialItem::GetMsgType() const { return MessageType::NO_MESSAGE; }

void CMaterialItem::ReadFromStream(CustomBinaryReader& reader) {
  m_nEquipID = reader.ReadUInt32();
  m_nMaterial = reader.ReadUInt32();
}

void CMaterialItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.WriteUInt32(m_nEquipID);
  writer.WriteUInt32(m_nMaterial);
}

void CMaterialItem::ToJson(nlohmann::ordered_json& out) const {
  out["m_nEquipID"] = m_nEquipID;
  out["m_nMaterial"] = m_nMaterial;
}

bool CMaterialItem::FromJson(const nlohmann::ordered_json& in) {
  if (!in.is_object()) return false;
  m_nEquipID = in.value("m_nEquipID", uint32_t{0});
  m_nMaterial = in.value("m_nMaterial", uint32_t{0});
  return true;
}

// ---- CMailInfo ------------------------------------------------------------------------

void CMailInfo::ReadFromStream(CustomBinaryReader& reader) {
  m_nMailID = reader.ReadUInt32();
  m_strTitle = reader.ReadString();
  m_strContent = reader.ReadString();
  m_nMailType = reader.ReadUInt16();
  m_i64PubTime = reader.ReadUInt64();
  m_nCoins = reader.ReadUInt16();
  m_nDiamond = reader.ReadUInt16();
  IsReaded = false;
  IsGot = false;
}

void CMailInfo::WriteToStream(CustomBinaryWriter& writer) const {
  writer.WriteUInt32(m_nMailID);
  writer.Write(m_strTitle);
  writer.Write(m_strContent);
  writer.WriteUInt16(m_nMailType);
  writer.WriteUInt64(m_i64PubTime);
  writer.WriteUInt16(m_nCoins);
  writer.WriteUInt16(m_nDiamond);
}

bool CMailInfo::IsHaveReward() const {
  return m_nMailType == static_cast<uint16_t>(eMailType::EReimburseMailType) && (m_nCoins != 0 || m_nDiamond != 0);
}

bool CMailInfo::IsShowRed() const { return !IsReaded || (IsHaveReward() && !IsGot); }

// ---- CRestoreItem, CTimestampItem ---------------------------------------------------------

void CRestoreItem::ReadFromStream(CustomBinaryReader& reader) {
  m_nMin = reader.ReadInt16();
  m_nMax = reader.ReadUInt16();
  m_i64Timestamp = reader.ReadUInt64();
}

void CRestoreItem::WriteToStream(CustomBinaryWriter& writer) const {
  writer.WriteInt16(m_nMin);
  writer.WriteUInt16(m_nMax);
  writer.WriteUInt64(m_i64Timestamp);
}

void CTimestampItem::ReadFromStream(CustomBinaryReader& reader) { m_i64Timestamp = reader.ReadUInt64(); }

void CTimestampItem::WriteToStream(CustomBinaryWriter& writer) const { writer.WriteUInt64(m_i64Timestamp); }

}  // namespace GameProtocol
