#include "save/protocol/ProtocolRequests.h"

#include <stdexcept>

namespace GameProtocol {

using Json = nlohmann::ordered_json;

namespace {

// A present key of the wrong type throws (the queue restore catches it); a
// missing key leaves the field as it is.
template <class T>
void Field(const Json& in, const char* key, T& out) {
  if (auto it = in.find(key); it != in.end()) it->get_to(out);
}

template <class T>
void Items(const Json& in, const char* key, std::vector<T>& out) {
  auto it = in.find(key);
  if (it == in.end() || it->is_null()) return;
  out.clear();
  for (const auto& element : *it) {
    T item;
    if (!item.FromJson(element)) throw std::invalid_argument("bad record");
    out.push_back(std::move(item));
  }
}

template <class T>
Json ItemsJson(const std::vector<T>& list) {
  Json array = Json::array();
  for (const auto& item : list) {
    Json one;
    item.ToJson(one);
    array.push_back(std::move(one));
  }
  return array;
}

void ItemJson(Json& out, const char* key, const CEquipmentItem& item) {
  Json one;
  item.ToJson(one);
  out[key] = std::move(one);
}

void ItemField(const Json& in, const char* key, CEquipmentItem& item) {
  if (auto it = in.find(key); it != in.end() && !item.FromJson(*it)) {
    throw std::invalid_argument("bad record");
  }
}

// The classes that also store their type number in the queue file.
void TypeJson(Json& out, uint16_t type) { out["GetMsgType"] = type; }

}  // namespace

// ---- 4 -----------------------------------------------------------------------------
void CReqAnnonceMailList::OnReadFromStream(CustomBinaryReader& r) { m_nLastMailID = r.ReadUInt32(); }
void CReqAnnonceMailList::OnWriteToStream(CustomBinaryWriter& w) { w.WriteUInt32(m_nLastMailID); }
void CReqAnnonceMailList::ToJson(Json& out) const {
  out["m_nLastMailID"] = m_nLastMailID;
  TypeJson(out, GetMsgType());
}
bool CReqAnnonceMailList::FromJson(const Json& in) {
  Field(in, "m_nLastMailID", m_nLastMailID);
  return true;
}

// ---- 7 -----------------------------------------------------------------------------
void CReqItemPacket::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nPacketType = r.ReadUInt16();
  m_nFromType = r.ReadUInt16();
  m_nExtraInfo = r.ReadUInt32();
  m_nCoinAmount = r.ReadUInt32();
  m_nDiamondAmount = r.ReadUInt32();
  m_nLife = r.ReadUInt16();
  m_nExperince = r.ReadUInt16();
  arrayEquipItems = ReadList<CEquipmentItem>(r);
  m_nNormalDiamondItem = r.ReadUInt16();
  m_nLargeDiamondItem = r.ReadUInt16();
  m_nRebornCount = r.ReadUInt16();
}
void CReqItemPacket::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt16(m_nPacketType);
  w.WriteUInt16(m_nFromType);
  w.WriteUInt32(m_nExtraInfo);
  w.WriteUInt32(m_nCoinAmount);
  w.WriteUInt32(m_nDiamondAmount);
  w.WriteUInt16(m_nLife);
  w.WriteUInt16(m_nExperince);
  WriteList(w, arrayEquipItems);
  w.WriteUInt16(m_nNormalDiamondItem);
  w.WriteUInt16(m_nLargeDiamondItem);
  w.WriteUInt16(m_nRebornCount);
}
void CReqItemPacket::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nPacketType"] = m_nPacketType;
  out["m_nFromType"] = m_nFromType;
  out["m_nExtraInfo"] = m_nExtraInfo;
  out["m_nCoinAmount"] = m_nCoinAmount;
  out["m_nDiamondAmount"] = m_nDiamondAmount;
  out["m_nLife"] = m_nLife;
  out["m_nExperince"] = m_nExperince;
  out["arrayEquipItems"] = ItemsJson(arrayEquipItems);
  out["m_nNormalDiamondItem"] = m_nNormalDiamondItem;
  out["m_nLargeDiamondItem"] = m_nLargeDiamondItem;
  out["m_nRebornCount"] = m_nRebornCount;
}
bool CReqItemPacket::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nPacketType", m_nPacketType);
  Field(in, "m_nFromType", m_nFromType);
  Field(in, "m_nExtraInfo", m_nExtraInfo);
  Field(in, "m_nCoinAmount", m_nCoinAmount);
  Field(in, "m_nDiamondAmount", m_nDiamondAmount);
  Field(in, "m_nLife", m_nLife);
  Field(in, "m_nExperince", m_nExperince);
  Items(in, "arrayEquipItems", arrayEquipItems);
  Field(in, "m_nNormalDiamondItem", m_nNormalDiamondItem);
  Field(in, "m_nLargeDiamondItem", m_nLargeDiamondItem);
  Field(in, "m_nRebornCount", m_nRebornCount);
  return true;
}

// ---- 8, 12, 17 (no fields) ---------------------------------------------------------------
void CUserLoginPacket::ToJson(Json& out) const { TypeJson(out, GetMsgType()); }
bool CUserLoginPacket::FromJson(const Json&) { return true; }
void CTruncateUser::ToJson(Json& out) const { TypeJson(out, GetMsgType()); }
bool CTruncateUser::FromJson(const Json&) { return true; }
void CQueryFirstRewardInfoPacket::ToJson(Json& out) const { TypeJson(out, GetMsgType()); }
bool CQueryFirstRewardInfoPacket::FromJson(const Json&) { return true; }

// ---- 9 -----------------------------------------------------------------------------
void CItemUpgarde::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nRowID = r.ReadUInt64();
  m_nCoins = r.ReadUInt32();
  m_nDiamonds = r.ReadUInt32();
  arrayItems = ReadList<CMaterialItem>(r);
}
void CItemUpgarde::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt64(m_nRowID);
  w.WriteUInt32(m_nCoins);
  w.WriteUInt32(m_nDiamonds);
  WriteList(w, arrayItems);
}
void CItemUpgarde::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nRowID"] = m_nRowID;
  out["m_nCoins"] = m_nCoins;
  out["m_nDiamonds"] = m_nDiamonds;
  out["arrayItems"] = ItemsJson(arrayItems);
  TypeJson(out, GetMsgType());
}
bool CItemUpgarde::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nRowID", m_nRowID);
  Field(in, "m_nCoins", m_nCoins);
  Field(in, "m_nDiamonds", m_nDiamonds);
  Items(in, "arrayItems", arrayItems);
  return true;
}

// ---- 10 ----------------------------------------------------------------------------
void CDiamondToCoin::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nCoins = r.ReadUInt32();
  m_nDiamonds = r.ReadUInt32();
}
void CDiamondToCoin::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt32(m_nCoins);
  w.WriteUInt32(m_nDiamonds);
}
void CDiamondToCoin::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nCoins"] = m_nCoins;
  out["m_nDiamonds"] = m_nDiamonds;
  TypeJson(out, GetMsgType());
}
bool CDiamondToCoin::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nCoins", m_nCoins);
  Field(in, "m_nDiamonds", m_nDiamonds);
  return true;
}

// ---- 11 ----------------------------------------------------------------------------
void CEquipTrans::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_stEquipItem.ReadFromStream(r);
  m_nCoins = r.ReadUInt16();
  m_nDiamonds = r.ReadUInt16();
  m_nType = r.ReadByte();
}
void CEquipTrans::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  m_stEquipItem.WriteToStream(w);
  w.WriteUInt16(m_nCoins);
  w.WriteUInt16(m_nDiamonds);
  w.WriteByte(m_nType);
}
void CEquipTrans::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  ItemJson(out, "m_stEquipItem", m_stEquipItem);
  out["m_nCoins"] = m_nCoins;
  out["m_nDiamonds"] = m_nDiamonds;
  out["m_nType"] = m_nType;
  TypeJson(out, GetMsgType());
}
bool CEquipTrans::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  ItemField(in, "m_stEquipItem", m_stEquipItem);
  Field(in, "m_nCoins", m_nCoins);
  Field(in, "m_nDiamonds", m_nDiamonds);
  Field(in, "m_nType", m_nType);
  return true;
}

// ---- 13 ----------------------------------------------------------------------------
void CLifeTransPacket::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nMaterial = r.ReadUInt16();
  m_nType = r.ReadByte();
}
void CLifeTransPacket::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt16(m_nMaterial);
  w.WriteByte(m_nType);
}
void CLifeTransPacket::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nMaterial"] = m_nMaterial;
  out["m_nType"] = m_nType;
}
bool CLifeTransPacket::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nMaterial", m_nMaterial);
  Field(in, "m_nType", m_nType);
  return true;
}

// ---- 14 ----------------------------------------------------------------------------
void CReqObtainTreasure::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nCoin = r.ReadUInt32();
  m_stTreasureItems.ReadFromStream(r);
}
void CReqObtainTreasure::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt32(m_nCoin);
  m_stTreasureItems.WriteToStream(w);
}
void CReqObtainTreasure::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nCoin"] = m_nCoin;
  ItemJson(out, "m_stTreasureItems", m_stTreasureItems);
  TypeJson(out, GetMsgType());
}
bool CReqObtainTreasure::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nCoin", m_nCoin);
  ItemField(in, "m_stTreasureItems", m_stTreasureItems);
  return true;
}

// ---- 15 ----------------------------------------------------------------------------
void CInAppPurchase::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_nPlatformIndex = r.ReadUInt16();
  m_nProductID = r.ReadString();
  m_strReceiptData = r.ReadString();
}
void CInAppPurchase::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  w.WriteUInt16(m_nPlatformIndex);
  w.Write(m_nProductID);
  w.Write(m_strReceiptData);
}
void CInAppPurchase::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_nPlatformIndex"] = m_nPlatformIndex;
  out["m_nProductID"] = m_nProductID;
  out["m_strReceiptData"] = m_strReceiptData;
}
bool CInAppPurchase::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Field(in, "m_nPlatformIndex", m_nPlatformIndex);
  Field(in, "m_nProductID", m_nProductID);
  Field(in, "m_strReceiptData", m_strReceiptData);
  return true;
}

// ---- 16 ----------------------------------------------------------------------------
void CQueryIAPInfo::OnReadFromStream(CustomBinaryReader& r) {
  m_nPlatformIndex = r.ReadUInt16();
  m_strProductID = r.ReadString();
  const uint16_t count = r.ReadUInt16();
  m_arrSHA256 = r.ReadBytes(count);
}
void CQueryIAPInfo::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt16(m_nPlatformIndex);
  w.Write(m_strProductID);
  w.WriteCount(m_arrSHA256.size());
  if (m_arrSHA256.size() <= 0xFFFF) w.WriteBytes(m_arrSHA256);
}
void CQueryIAPInfo::ToJson(Json& out) const {
  out["m_nPlatformIndex"] = m_nPlatformIndex;
  out["m_strProductID"] = m_strProductID;
  out["m_arrSHA256"] = m_arrSHA256;
  TypeJson(out, GetMsgType());
}
bool CQueryIAPInfo::FromJson(const Json& in) {
  Field(in, "m_nPlatformIndex", m_nPlatformIndex);
  Field(in, "m_strProductID", m_strProductID);
  Field(in, "m_arrSHA256", m_arrSHA256);
  return true;
}

// ---- 18 ----------------------------------------------------------------------------
void CEquipCompositeTrans::OnReadFromStream(CustomBinaryReader& r) {
  m_nTransID = r.ReadUInt32();
  m_arrCompositeInfo = ReadList<CEquipmentItem>(r);
}
void CEquipCompositeTrans::OnWriteToStream(CustomBinaryWriter& w) {
  w.WriteUInt32(m_nTransID);
  WriteList(w, m_arrCompositeInfo);
}
void CEquipCompositeTrans::ToJson(Json& out) const {
  out["m_nTransID"] = m_nTransID;
  out["m_arrCompositeInfo"] = ItemsJson(m_arrCompositeInfo);
  TypeJson(out, GetMsgType());
}
bool CEquipCompositeTrans::FromJson(const Json& in) {
  Field(in, "m_nTransID", m_nTransID);
  Items(in, "m_arrCompositeInfo", m_arrCompositeInfo);
  return true;
}

// ---- 19 ----------------------------------------------------------------------------
void CReqSyncGameSystemMask::OnReadFromStream(CustomBinaryReader& r) { m_syncMsg.ReadFromStream(r); }
void CReqSyncGameSystemMask::OnWriteToStream(CustomBinaryWriter& w) { m_syncMsg.WriteToStream(w); }
void CReqSyncGameSystemMask::ToJson(Json& out) const {
  out["m_syncMsg"] = Json{{"m_nStatusCode", m_syncMsg.m_nStatusCode}, {"m_strInfo", m_syncMsg.m_strInfo}};
  TypeJson(out, GetMsgType());
}
bool CReqSyncGameSystemMask::FromJson(const Json& in) {
  if (auto it = in.find("m_syncMsg"); it != in.end()) {
    Field(*it, "m_nStatusCode", m_syncMsg.m_nStatusCode);
    Field(*it, "m_strInfo", m_syncMsg.m_strInfo);
  }
  return true;
}

std::unique_ptr<CProtocolBase> CreateRequest(uint16_t type) {
  switch (type) {
    case MessageType::MSG_REQ_MAIL_LIST:
      return std::make_unique<CReqAnnonceMailList>();
    case MessageType::MSG_REQ_ITEM_PACKET:
      return std::make_unique<CReqItemPacket>();
    case MessageType::MSG_REQ_USER_LOGIN:
      return std::make_unique<CUserLoginPacket>();
    case MessageType::MSG_REQ_ITEM_UPGRADE:
      return std::make_unique<CItemUpgarde>();
    case MessageType::MSG_REQ_DIAMOND_TO_COIN:
      return std::make_unique<CDiamondToCoin>();
    case MessageType::MSG_REQ_EQUIP_TRANS:
      return std::make_unique<CEquipTrans>();
    case MessageType::MSG_REQ_TRUNCATE_USER:
      return std::make_unique<CTruncateUser>();
    case MessageType::MSG_REQ_LIFE_TRANS:
      return std::make_unique<CLifeTransPacket>();
    case MessageType::MSG_REQ_OBTAIN_TREASURE:
      return std::make_unique<CReqObtainTreasure>();
    case MessageType::MSG_REQ_APP_IN_PURCHASE:
      return std::make_unique<CInAppPurchase>();
    case MessageType::MSG_QUERY_IN_APP_PURCHASE:
      return std::make_unique<CQueryIAPInfo>();
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO:
      return std::make_unique<CQueryFirstRewardInfoPacket>();
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS:
      return std::make_unique<CEquipCompositeTrans>();
    case MessageType::MSG_SYNC_GAME_SYSTEM_MASK:
      return std::make_unique<CReqSyncGameSystemMask>();
    default:
      return nullptr;
  }
}

}  // namespace GameProtocol
