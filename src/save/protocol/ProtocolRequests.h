// The requests of the game-server protocol, one small class per message:
// the fields that follow the common head, in wire order, and their queue-file
// form. A family of small classes kept in one file pair.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/CProtocolBase.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolRecords.h"

namespace GameProtocol {

// Kind of an item grant (`CReqItemPacket::m_nPacketType`).
enum class eItemType : uint16_t {
  EBattleType = 1,
  ETimeType = 2,
  ELevelType = 3,
  ELayerType = 4,
  EDiamondType = 5,
  EMailType = 6,
  EDiamondToCoinType = 7,
  EItemUpgrade = 8,
  EEquipItemTrans = 9,
  EDiamondToLifeTrans = 10,
  ECoinToPotionTrans = 11,
  EDiamondToPotionTrans = 12,
  EObtainTreasureTrans = 13,
  EBuyDiamondsFromShop = 14,
  EFirstRewardFromShop = 15,
  EEquipCompositeTrans = 16,
  EGameHarvestType = 17,
  EAdGetLifeType = 18,
  EAdGetLuckyType = 19,
  EInvalidType = 20,
};

enum class eEquipTransType : uint8_t { ETransBuyType = 1, ETransSellType = 2, ETransInvalidType = 3 };

enum class eLifeTransType : uint8_t {
  ETransSpendLife = 1,
  ETransDiamondToLife = 2,
  ETransCoinToPotion = 3,
  ETransDiamondToPotion = 4,
  ETransDiamondToRevival = 5,
  EInvalidType = 6,
};

class CReqAnnonceMailList : public CProtocolBase {
 public:
  uint32_t m_nLastMailID = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_MAIL_LIST; }
  std::string ClassName() const override { return "GameProtocol::CReqAnnonceMailList"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Item grant: currencies, keys, experience, boxes and equipment records.
class CReqItemPacket : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint16_t m_nPacketType = 0;
  uint16_t m_nFromType = 0;
  uint32_t m_nExtraInfo = 0;
  uint32_t m_nCoinAmount = 0;
  uint32_t m_nDiamondAmount = 0;
  uint16_t m_nLife = 0;
  uint16_t m_nExperince = 0;
  std::vector<CEquipmentItem> arrayEquipItems;
  uint16_t m_nNormalDiamondItem = 0;
  uint16_t m_nLargeDiamondItem = 0;
  uint16_t m_nRebornCount = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_ITEM_PACKET; }
  std::string ClassName() const override { return "GameProtocol::CReqItemPacket"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

class CUserLoginPacket : public CProtocolBase {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_USER_LOGIN; }
  std::string ClassName() const override { return "GameProtocol::CUserLoginPacket"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader&) override {}
  void OnWriteToStream(CustomBinaryWriter&) override {}
};

class CItemUpgarde : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint64_t m_nRowID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  std::vector<CMaterialItem> arrayItems;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_ITEM_UPGRADE; }
  std::string ClassName() const override { return "GameProtocol::CItemUpgarde"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

class CDiamondToCoin : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_DIAMOND_TO_COIN; }
  std::string ClassName() const override { return "GameProtocol::CDiamondToCoin"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Equipment trade: one record (no count), its price and the trade kind.
class CEquipTrans : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  CEquipmentItem m_stEquipItem;
  uint16_t m_nCoins = 0;
  uint16_t m_nDiamonds = 0;
  uint8_t m_nType = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_EQUIP_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CEquipTrans"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

class CTruncateUser : public CProtocolBase {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_TRUNCATE_USER; }
  std::string ClassName() const override { return "GameProtocol::CTruncateUser"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader&) override {}
  void OnWriteToStream(CustomBinaryWriter&) override {}
};

// Key, potion and revive exchange.
class CLifeTransPacket : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint16_t m_nMaterial = 0;
  uint8_t m_nType = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_LIFE_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CLifeTransPacket"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

class CReqObtainTreasure : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint32_t m_nCoin = 0;
  CEquipmentItem m_stTreasureItems;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_OBTAIN_TREASURE; }
  std::string ClassName() const override { return "GameProtocol::CReqObtainTreasure"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Store purchase with its receipt.
class CInAppPurchase : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  uint16_t m_nPlatformIndex = 0;
  std::string m_nProductID;
  std::string m_strReceiptData;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_APP_IN_PURCHASE; }
  std::string ClassName() const override { return "GameProtocol::CInAppPurchase"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Purchase query with the receipt hash as a byte block. The block's count is
// a u16 both ways, like every other count of the protocol.
class CQueryIAPInfo : public CProtocolBase {
 public:
  uint16_t m_nPlatformIndex = 0;
  std::string m_strProductID;
  std::vector<uint8_t> m_arrSHA256;

  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_IN_APP_PURCHASE; }
  std::string ClassName() const override { return "GameProtocol::CQueryIAPInfo"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

class CQueryFirstRewardInfoPacket : public CProtocolBase {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_FIRST_REWARD_INFO; }
  std::string ClassName() const override { return "GameProtocol::CQueryFirstRewardInfoPacket"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader&) override {}
  void OnWriteToStream(CustomBinaryWriter&) override {}
};

// Equipment combine: the records that take part.
class CEquipCompositeTrans : public CProtocolBase {
 public:
  uint32_t m_nTransID = 0;
  std::vector<CEquipmentItem> m_arrCompositeInfo;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CEquipCompositeTrans"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// System-open sync: the opened system's index in the status field, an empty
// text in the info field.
class CReqSyncGameSystemMask : public CProtocolBase {
 public:
  CCommonRespMsg m_syncMsg;

  uint16_t GetMsgType() const override { return MessageType::MSG_SYNC_GAME_SYSTEM_MASK; }
  std::string ClassName() const override { return "GameProtocol::CReqSyncGameSystemMask"; }
  void ToJson(nlohmann::ordered_json& out) const override;
  bool FromJson(const nlohmann::ordered_json& in) override;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// A new request of the given type; nothing for a type with no request class.
std::unique_ptr<CProtocolBase> CreateRequest(uint16_t type);

}  // namespace GameProtocol
