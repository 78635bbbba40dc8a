/*
 * Reads the server's replies from the protocol stream, and writes and frames them as packets. The
 * item reply is read by hand, so that a short body is caught and recorded; the others pass
 * themselves to the field visitors and let the exception through. The first-reward reply carries
 * its rewards as JSON text, which IsValid unpacks into parsed_ and GetList turns into drop
 * entries.
 */
#include "save/protocol/ProtocolReplies.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "framework/links/SdkManager.h"
#include "platform/core/Log.h"

namespace GameProtocol {

std::vector<uint8_t> CRespBase::buildPacket() {
  return FramePacket(GetMsgType(), [this](CustomBinaryWriter& w) { WriteToStream(w); });
}

// ---- 5 -------------------------------------------------------------------------------
void CRespMailList::ReadFromStream(CustomBinaryReader& r) { fields::StreamReader{r}.Take(*this); }
void CRespMailList::WriteToStream(CustomBinaryWriter& w) { fields::StreamWriter{w}.Put(*this); }

// ---- 7 -------------------------------------------------------------------------------
void CRespItemPacket::ReadFromStream(CustomBinaryReader& r) {
  readFailed = false;
  try {
    CCommonRespMsg common;
    common.ReadFromStream(r);
    m_commMsg = common;
    const uint16_t count = r.ReadUInt16();
    for (uint16_t i = 0; i < count; ++i) {
      CEquipmentItem item;
      item.ReadFromStream(r);
      m_arrayEquipItems.push_back(std::move(item));
    }
  } catch (const StreamReadError&) {
    // The exception stops here, so the caller learns of a short body only from this flag; items
    // read before the end stay in the list.
    readFailed = true;
    engine::Log::Info("!!!!!!!!!!!!!!!!!!!! resp equips error");
    Zek::link::SdkManager::Bugly_Report("CRespItemPacket", "ReadFromStream error");
  }
}

void CRespItemPacket::WriteToStream(CustomBinaryWriter& w) {
  // With no common part read, a default one is written, so the item count still lands where
  // ReadFromStream expects it.
  CCommonRespMsg common = m_commMsg.value_or(CCommonRespMsg{});
  common.WriteToStream(w);
  WriteList(w, m_arrayEquipItems);
}

// ---- 8 -------------------------------------------------------------------------------
void CRespUserLoginPacket::ReadFromStream(CustomBinaryReader& r) { fields::StreamReader{r}.Take(*this); }

void CRespUserLoginPacket::WriteToStream(CustomBinaryWriter& w) { fields::StreamWriter{w}.Put(*this); }

uint64_t CRespUserLoginPacket::GetTime(int index) const {
  // 0 also stands for an index without a time stamp, so a caller can't tell it from a stored 0.
  if (index < 0 || static_cast<std::size_t>(index) >= m_arrayTimestampData.size()) return 0;
  return m_arrayTimestampData[static_cast<std::size_t>(index)].m_i64Timestamp;
}

const CRestoreItem* CRespUserLoginPacket::GetRestore(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_arrayRestoreData.size()) return nullptr;
  // Points into this reply's own list, so it must not outlive the reply or a change to that list.
  return &m_arrayRestoreData[static_cast<std::size_t>(index)];
}

// ---- 10 ------------------------------------------------------------------------------
void CRespDimaonToCoin::ReadFromStream(CustomBinaryReader& r) { fields::StreamReader{r}.Take(*this); }
void CRespDimaonToCoin::WriteToStream(CustomBinaryWriter& w) { fields::StreamWriter{w}.Put(*this); }

// ---- 15 ------------------------------------------------------------------------------
void CRespInAppPurchase::ReadFromStream(CustomBinaryReader& r) { fields::StreamReader{r}.Take(*this); }
void CRespInAppPurchase::WriteToStream(CustomBinaryWriter& w) { fields::StreamWriter{w}.Put(*this); }

// ---- 17 ------------------------------------------------------------------------------
void CRespFirstRewardInfo::ReadFromStream(CustomBinaryReader& r) { fields::StreamReader{r}.Take(*this); }
void CRespFirstRewardInfo::WriteToStream(CustomBinaryWriter& w) { fields::StreamWriter{w}.Put(*this); }

// Refills parsed_ on each call; it stays empty unless the text is a JSON array made up of strings
// alone. An empty array is not valid either.
bool CRespFirstRewardInfo::IsValid() {
  parsed_.clear();
  if (m_strProductId.empty() || m_strRewardinfo.empty()) return false;
  // The last argument turns parse exceptions off: malformed text gives a discarded value, tested
  // below.
  const auto json = nlohmann::json::parse(m_strRewardinfo, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return false;
  std::vector<std::string> texts;
  for (const auto& element : json) {
    if (!element.is_string()) return false;
    texts.push_back(element.get<std::string>());
  }
  parsed_ = std::move(texts);
  return !parsed_.empty();
}

namespace {

// A 32-bit integer with optional surrounding spaces and sign; 0 otherwise.
int32_t ParsePart(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Trailing characters and overflow count as failures too: " +12 " gives 12, while "12x" and
  // "99999999999" give 0.
  if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return 0;
  return value;
}

}  // namespace

std::vector<DropEntry> CRespFirstRewardInfo::GetList() {
  std::vector<DropEntry> list;
  if (!IsValid()) return list;
  for (const std::string& text : parsed_) {
    if (text.empty()) continue;
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    while (true) {
      const auto comma = rest.find(',');
      parts.push_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    // "1,200,3" splits into three parts; "1,200" has two and "1,200,3," has four, the last one
    // empty, so both are skipped.
    if (parts.size() != 3) continue;
    const DropEntry entry{ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2])};
    // ParsePart gives 0 for unreadable text, so "1,x,3" is dropped here like a real zero.
    if (entry.type != 0 && entry.id != 0 && entry.count != 0) list.push_back(entry);
  }
  return list;
}

}  // namespace GameProtocol
