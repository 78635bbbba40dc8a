/*
 * Gives the message records their stream and JSON forms by passing each record to the field
 * visitors, which walk its Fields list. Equipment and material items also have a queue-file form
 * here; the other records have only the stream methods. The mail adds two local marks that drive
 * its red-mark check.
 */
#include "save/protocol/ProtocolRecords.h"

#include "save/protocol/MessageType.h"

namespace GameProtocol {

// ---- CEquipmentItem, CMaterialItem: their field lists serve every form ------------

uint16_t CEquipmentItem::GetMsgType() const { return MessageType::NO_MESSAGE; }

// Take picks its record branch and calls Fields, not this method, so there is no recursion. A
// unique id of 40 bytes is consumed whole, but only its first 37 are kept.
void CEquipmentItem::ReadFromStream(CustomBinaryReader& reader) { fields::StreamReader{reader}.Take(*this); }

void CEquipmentItem::WriteToStream(CustomBinaryWriter& writer) { fields::StreamWriter{writer}.Put(*this); }

void CEquipmentItem::ToJson(nlohmann::ordered_json& out) const {
  fields::JsonWriter visit{out};
  Fields(*this, visit);
}

bool CEquipmentItem::FromJson(const nlohmann::ordered_json& in) { return fields::JsonReader::ReadRecord(in, *this); }

uint16_t CMaterialItem::GetMsgType() const { return MessageType::NO_MESSAGE; }

void CMaterialItem::ReadFromStream(CustomBinaryReader& reader) { fields::StreamReader{reader}.Take(*this); }

void CMaterialItem::WriteToStream(CustomBinaryWriter& writer) { fields::StreamWriter{writer}.Put(*this); }

void CMaterialItem::ToJson(nlohmann::ordered_json& out) const {
  fields::JsonWriter visit{out};
  Fields(*this, visit);
}

bool CMaterialItem::FromJson(const nlohmann::ordered_json& in) { return fields::JsonReader::ReadRecord(in, *this); }

// ---- CMailInfo ------------------------------------------------------------------------

void CMailInfo::ReadFromStream(CustomBinaryReader& reader) {
  fields::StreamReader{reader}.Take(*this);
  // The marks are not in the field list, so a reused object would otherwise keep those of the
  // previous mail.
  IsReaded = false;
  IsGot = false;
}

void CMailInfo::WriteToStream(CustomBinaryWriter& writer) const { fields::StreamWriter{writer}.Put(*this); }

bool CMailInfo::IsHaveReward() const {
  return m_nMailType == static_cast<uint16_t>(eMailType::EReimburseMailType) && (m_nCoins != 0 || m_nDiamond != 0);
}

// A reimbursement mail with 5 coins stays marked after reading until IsGot is set; for a mail of
// another type reading alone is enough, whatever its coins.
bool CMailInfo::IsShowRed() const { return !IsReaded || (IsHaveReward() && !IsGot); }

// ---- CRestoreItem, CTimestampItem ---------------------------------------------------------

void CRestoreItem::ReadFromStream(CustomBinaryReader& reader) { fields::StreamReader{reader}.Take(*this); }

void CRestoreItem::WriteToStream(CustomBinaryWriter& writer) const { fields::StreamWriter{writer}.Put(*this); }

void CTimestampItem::ReadFromStream(CustomBinaryReader& reader) { fields::StreamReader{reader}.Take(*this); }

void CTimestampItem::WriteToStream(CustomBinaryWriter& writer) const { fields::StreamWriter{writer}.Put(*this); }

}  // namespace GameProtocol
