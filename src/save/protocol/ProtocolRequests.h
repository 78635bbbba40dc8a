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

class CReqAnnonceMailList : public Request<CReqAnnonceMailList> {
 public:
  uint32_t m_nLastMailID = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_MAIL_LIST; }
  std::string ClassName() const override { return "GameProtocol::CReqAnnonceMailList"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nLastMailID", self.m_nLastMailID);
  }
};

// Item grant: currencies, keys, experience, boxes and equipment records.
class CReqItemPacket : public Request<CReqItemPacket> {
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
  static constexpr bool kTypeInQueue = false;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nPacketType", self.m_nPacketType);
    visit("m_nFromType", self.m_nFromType);
    visit("m_nExtraInfo", self.m_nExtraInfo);
    visit("m_nCoinAmount", self.m_nCoinAmount);
    visit("m_nDiamondAmount", self.m_nDiamondAmount);
    visit("m_nLife", self.m_nLife);
    visit("m_nExperince", self.m_nExperince);
    visit("arrayEquipItems", self.arrayEquipItems);
    visit("m_nNormalDiamondItem", self.m_nNormalDiamondItem);
    visit("m_nLargeDiamondItem", self.m_nLargeDiamondItem);
    visit("m_nRebornCount", self.m_nRebornCount);
  }
};

class CUserLoginPacket : public Request<CUserLoginPacket> {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_USER_LOGIN; }
  std::string ClassName() const override { return "GameProtocol::CUserLoginPacket"; }
  static constexpr bool kTypeInQueue = true;
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class CItemUpgarde : public Request<CItemUpgarde> {
 public:
  uint32_t m_nTransID = 0;
  uint64_t m_nRowID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  std::vector<CMaterialItem> arrayItems;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_ITEM_UPGRADE; }
  std::string ClassName() const override { return "GameProtocol::CItemUpgarde"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nRowID", self.m_nRowID);
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamonds", self.m_nDiamonds);
    visit("arrayItems", self.arrayItems);
  }
};

class CDiamondToCoin : public Request<CDiamondToCoin> {
 public:
  uint32_t m_nTransID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_DIAMOND_TO_COIN; }
  std::string ClassName() const override { return "GameProtocol::CDiamondToCoin"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamonds", self.m_nDiamonds);
  }
};

// Equipment trade: one record (no count), its price and the trade kind.
class CEquipTrans : public Request<CEquipTrans> {
 public:
  uint32_t m_nTransID = 0;
  CEquipmentItem m_stEquipItem;
  uint16_t m_nCoins = 0;
  uint16_t m_nDiamonds = 0;
  uint8_t m_nType = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_EQUIP_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CEquipTrans"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_stEquipItem", self.m_stEquipItem);
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamonds", self.m_nDiamonds);
    visit("m_nType", self.m_nType);
  }
};

class CTruncateUser : public Request<CTruncateUser> {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_TRUNCATE_USER; }
  std::string ClassName() const override { return "GameProtocol::CTruncateUser"; }
  static constexpr bool kTypeInQueue = true;
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

// Key, potion and revive exchange.
class CLifeTransPacket : public Request<CLifeTransPacket> {
 public:
  uint32_t m_nTransID = 0;
  uint16_t m_nMaterial = 0;
  uint8_t m_nType = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_LIFE_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CLifeTransPacket"; }
  static constexpr bool kTypeInQueue = false;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nMaterial", self.m_nMaterial);
    visit("m_nType", self.m_nType);
  }
};

class CReqObtainTreasure : public Request<CReqObtainTreasure> {
 public:
  uint32_t m_nTransID = 0;
  uint32_t m_nCoin = 0;
  CEquipmentItem m_stTreasureItems;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_OBTAIN_TREASURE; }
  std::string ClassName() const override { return "GameProtocol::CReqObtainTreasure"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nCoin", self.m_nCoin);
    visit("m_stTreasureItems", self.m_stTreasureItems);
  }
};

// Store purchase with its receipt.
class CInAppPurchase : public Request<CInAppPurchase> {
 public:
  uint32_t m_nTransID = 0;
  uint16_t m_nPlatformIndex = 0;
  std::string m_nProductID;
  std::string m_strReceiptData;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_APP_IN_PURCHASE; }
  std::string ClassName() const override { return "GameProtocol::CInAppPurchase"; }
  static constexpr bool kTypeInQueue = false;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_nPlatformIndex", self.m_nPlatformIndex);
    visit("m_nProductID", self.m_nProductID);
    visit("m_strReceiptData", self.m_strReceiptData);
  }
};

// Purchase query with the receipt hash as a byte block. The block's count is
// a u16 both ways, like every other count of the protocol.
class CQueryIAPInfo : public Request<CQueryIAPInfo> {
 public:
  uint16_t m_nPlatformIndex = 0;
  std::string m_strProductID;
  std::vector<uint8_t> m_arrSHA256;

  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_IN_APP_PURCHASE; }
  std::string ClassName() const override { return "GameProtocol::CQueryIAPInfo"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nPlatformIndex", self.m_nPlatformIndex);
    visit("m_strProductID", self.m_strProductID);
    visit("m_arrSHA256", self.m_arrSHA256);
  }
};

class CQueryFirstRewardInfoPacket : public Request<CQueryFirstRewardInfoPacket> {
 public:
  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_FIRST_REWARD_INFO; }
  std::string ClassName() const override { return "GameProtocol::CQueryFirstRewardInfoPacket"; }
  static constexpr bool kTypeInQueue = true;
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

// Equipment combine: the records that take part.
class CEquipCompositeTrans : public Request<CEquipCompositeTrans> {
 public:
  uint32_t m_nTransID = 0;
  std::vector<CEquipmentItem> m_arrCompositeInfo;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS; }
  std::string ClassName() const override { return "GameProtocol::CEquipCompositeTrans"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nTransID", self.m_nTransID);
    visit("m_arrCompositeInfo", self.m_arrCompositeInfo);
  }
};

// System-open sync: the opened system's index in the status field, an empty
// text in the info field.
class CReqSyncGameSystemMask : public Request<CReqSyncGameSystemMask> {
 public:
  CCommonRespMsg m_syncMsg;

  uint16_t GetMsgType() const override { return MessageType::MSG_SYNC_GAME_SYSTEM_MASK; }
  std::string ClassName() const override { return "GameProtocol::CReqSyncGameSystemMask"; }
  static constexpr bool kTypeInQueue = true;
  // The fields after the head, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_syncMsg", fields::Merge(self.m_syncMsg));
  }
};

// A new request of the given type; nothing for a type with no request class.
std::unique_ptr<CProtocolBase> CreateRequest(uint16_t type);

}  // namespace GameProtocol
