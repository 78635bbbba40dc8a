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
void CRespMailList::ReadFromStream(CustomBinaryReader& r) { mailList = ReadList<CMailInfo>(r); }
void CRespMailList::WriteToStream(CustomBinaryWriter& w) { WriteList(w, mailList); }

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
    readFailed = true;
    engine::Log::Info("!!!!!!!!!!!!!!!!!!!! resp equips error");
    Zek::link::SdkManager::Bugly_Report("CRespItemPacket", "ReadFromStream error");
  }
}

void CRespItemPacket::WriteToStream(CustomBinaryWriter& w) {
  CCommonRespMsg common = m_commMsg.value_or(CCommonRespMsg{});
  common.WriteToStream(w);
  WriteList(w, m_arrayEquipItems);
}

// ---- 8 -------------------------------------------------------------------------------
void CRespUserLoginPacket::ReadFromStream(CustomBinaryReader& r) {
  m_arrayEquipData = ReadList<CEquipmentItem>(r);
  m_arrayRestoreData = ReadList<CRestoreItem>(r);
  m_arrayTimestampData = ReadList<CTimestampItem>(r);
  m_nTransID = r.ReadUInt32();
  m_nCoins = r.ReadUInt32();
  m_nDiamonds = r.ReadUInt32();
  m_nMaxLayer = r.ReadUInt16();
  m_nLayerBoxID = r.ReadUInt16();
  m_nLevel = r.ReadUInt16();
  m_nExperince = r.ReadUInt32();
  m_nTreasureRandomCount = r.ReadUInt32();
  m_nBattleRebornCount = r.ReadUInt16();
  m_strUserAccessToken = r.ReadString();
  m_nUserRawId = r.ReadUInt64();
  m_nExtraNormalDiamondItem = r.ReadUInt16();
  m_nExtraLargeDiamondItem = r.ReadUInt16();
  m_nGameSystemMask = r.ReadInt64();
}

void CRespUserLoginPacket::WriteToStream(CustomBinaryWriter& w) {
  WriteList(w, m_arrayEquipData);
  WriteList(w, m_arrayRestoreData);
  WriteList(w, m_arrayTimestampData);
  w.WriteUInt32(m_nTransID);
  w.WriteUInt32(m_nCoins);
  w.WriteUInt32(m_nDiamonds);
  w.WriteUInt16(m_nMaxLayer);
  w.WriteUInt16(m_nLayerBoxID);
  w.WriteUInt16(m_nLevel);
  w.WriteUInt32(m_nExperince);
  w.WriteUInt32(m_nTreasureRandomCount);
  w.WriteUInt16(m_nBattleRebornCount);
  w.Write(m_strUserAccessToken);
  w.WriteUInt64(m_nUserRawId);
  w.WriteUInt16(m_nExtraNormalDiamondItem);
  w.WriteUInt16(m_nExtraLargeDiamondItem);
  w.WriteInt64(m_nGameSystemMask);
}

uint64_t CRespUserLoginPacket::GetTime(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_arrayTimestampData.size()) return 0;
  return m_arrayTimestampData[static_cast<std::size_t>(index)].m_i64Timestamp;
}

const CRestoreItem* CRespUserLoginPacket::GetRestore(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_arrayRestoreData.size()) return nullptr;
  return &m_arrayRestoreData[static_cast<std::size_t>(index)];
}

// ---- 10 ------------------------------------------------------------------------------
void CRespDimaonToCoin::ReadFromStream(CustomBinaryReader& r) {
  m_nCoins = r.ReadUInt32();
  m_nDiamonds = r.ReadUInt32();
}
void CRespDimaonToCoin::WriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nCoins);
  w.WriteUInt32(m_nDiamonds);
}

// ---- 15 ------------------------------------------------------------------------------
void CRespInAppPurchase::ReadFromStream(CustomBinaryReader& r) {
  m_strIAPTransID = r.ReadString();
  m_nTotalCoins = r.ReadUInt32();
  m_nTotalDiamonds = r.ReadUInt32();
  m_nBattleRebornCount = r.ReadUInt16();
  m_nNormalDiamondItems = r.ReadUInt16();
  m_nLargeDiamondItems = r.ReadUInt16();
  m_arrEquipInfo = ReadList<CEquipmentItem>(r);
}
void CRespInAppPurchase::WriteToStream(CustomBinaryWriter& w) {
  w.Write(m_strIAPTransID);
  w.WriteUInt32(m_nTotalCoins);
  w.WriteUInt32(m_nTotalDiamonds);
  w.WriteUInt16(m_nBattleRebornCount);
  w.WriteUInt16(m_nNormalDiamondItems);
  w.WriteUInt16(m_nLargeDiamondItems);
  WriteList(w, m_arrEquipInfo);
}

// ---- 17 ------------------------------------------------------------------------------
void CRespFirstRewardInfo::ReadFromStream(CustomBinaryReader& r) {
  m_strProductId = r.ReadString();
  m_strRewardinfo = r.ReadString();
}
void CRespFirstRewardInfo::WriteToStream(CustomBinaryWriter& w) {
  w.Write(m_strProductId);
  w.Write(m_strRewardinfo);
}

bool CRespFirstRewardInfo::IsValid() {
  parsed_.clear();
  if (m_strProductId.empty() || m_strRewardinfo.empty()) return false;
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
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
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
    if (parts.size() != 3) continue;
    const DropEntry entry{ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2])};
    if (entry.type != 0 && entry.id != 0 && entry.count != 0) list.push_back(entry);
  }
  return list;
}

}  // namespace GameProtocol
