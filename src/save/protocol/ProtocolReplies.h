// The replies of the game server, read into these classes by request type
// (see CreateProtocol in the sender). Replies carry no head. A family of
// small classes kept in one file pair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/IProtocol.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolRecords.h"

namespace GameProtocol {

// Base of the replies: the packet builder with the class's own type number.
class CRespBase : public IProtocol {
 public:
  std::vector<uint8_t> buildPacket() override;
};

class CRespMailList : public CRespBase {
 public:
  std::vector<CMailInfo> mailList;

  uint16_t GetMsgType() const override { return MessageType::MSG_RESP_MAIL_LIST; }
  std::string ClassName() const override { return "GameProtocol::CRespMailList"; }
  // The reply's fields, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("mailList", self.mailList);
  }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
};

// Item reply: the common record, then the granted records. Its reading never
// throws: a short body is reported, the reply keeps what was read and
// `readFailed` is set. Nothing is applied to the save while reading; the
// sender applies an accepted reply afterwards.
class CRespItemPacket : public CRespBase {
 public:
  std::optional<CCommonRespMsg> m_commMsg;
  std::vector<CEquipmentItem> m_arrayEquipItems;
  bool readFailed = false;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_ITEM_PACKET; }
  std::string ClassName() const override { return "GameProtocol::CRespItemPacket"; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
};

class CRespUserLoginPacket : public CRespBase {
 public:
  std::vector<CEquipmentItem> m_arrayEquipData;
  std::vector<CRestoreItem> m_arrayRestoreData;
  std::vector<CTimestampItem> m_arrayTimestampData;
  uint32_t m_nTransID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  uint16_t m_nMaxLayer = 0;
  uint16_t m_nLayerBoxID = 0;
  uint16_t m_nLevel = 0;
  uint32_t m_nExperince = 0;
  uint32_t m_nTreasureRandomCount = 0;
  uint16_t m_nBattleRebornCount = 0;
  std::string m_strUserAccessToken;
  uint64_t m_nUserRawId = 0;
  uint16_t m_nExtraNormalDiamondItem = 0;
  uint16_t m_nExtraLargeDiamondItem = 0;
  int64_t m_nGameSystemMask = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_USER_LOGIN; }
  std::string ClassName() const override { return "GameProtocol::CRespUserLoginPacket"; }
  // The reply's fields, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_arrayEquipData", self.m_arrayEquipData);
    visit("m_arrayRestoreData", self.m_arrayRestoreData);
    visit("m_arrayTimestampData", self.m_arrayTimestampData);
    visit("m_nTransID", self.m_nTransID);
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamonds", self.m_nDiamonds);
    visit("m_nMaxLayer", self.m_nMaxLayer);
    visit("m_nLayerBoxID", self.m_nLayerBoxID);
    visit("m_nLevel", self.m_nLevel);
    visit("m_nExperince", self.m_nExperince);
    visit("m_nTreasureRandomCount", self.m_nTreasureRandomCount);
    visit("m_nBattleRebornCount", self.m_nBattleRebornCount);
    visit("m_strUserAccessToken", self.m_strUserAccessToken);
    visit("m_nUserRawId", self.m_nUserRawId);
    visit("m_nExtraNormalDiamondItem", self.m_nExtraNormalDiamondItem);
    visit("m_nExtraLargeDiamondItem", self.m_nExtraLargeDiamondItem);
    visit("m_nGameSystemMask", self.m_nGameSystemMask);
  }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;

  // The time stamp at `index`; 0 outside the list.
  uint64_t GetTime(int index) const;
  uint64_t GetServerTime() const { return GetTime(0); }
  uint64_t GetHarvestTime() const { return GetTime(1); }
  // The restore record at `index`; nullptr outside the list.
  const CRestoreItem* GetRestore(int index) const;
};

class CRespDimaonToCoin : public CRespBase {
 public:
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_DIAMOND_TO_COIN; }
  std::string ClassName() const override { return "GameProtocol::CRespDimaonToCoin"; }
  // The reply's fields, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamonds", self.m_nDiamonds);
  }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
};

class CRespInAppPurchase : public CRespBase {
 public:
  std::string m_strIAPTransID;
  uint32_t m_nTotalCoins = 0;
  uint32_t m_nTotalDiamonds = 0;
  uint16_t m_nBattleRebornCount = 0;
  uint16_t m_nNormalDiamondItems = 0;
  uint16_t m_nLargeDiamondItems = 0;
  std::vector<CEquipmentItem> m_arrEquipInfo;
  // Not on the wire.
  std::string product_id;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_APP_IN_PURCHASE; }
  std::string ClassName() const override { return "GameProtocol::CRespInAppPurchase"; }
  // The reply's fields, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_strIAPTransID", self.m_strIAPTransID);
    visit("m_nTotalCoins", self.m_nTotalCoins);
    visit("m_nTotalDiamonds", self.m_nTotalDiamonds);
    visit("m_nBattleRebornCount", self.m_nBattleRebornCount);
    visit("m_nNormalDiamondItems", self.m_nNormalDiamondItems);
    visit("m_nLargeDiamondItems", self.m_nLargeDiamondItems);
    visit("m_arrEquipInfo", self.m_arrEquipInfo);
  }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
};

// First-purchase reward: a product id and a JSON array of "type,id,count"
// texts.
class CRespFirstRewardInfo : public CRespBase {
 public:
  std::string m_strProductId;
  std::string m_strRewardinfo;

  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_FIRST_REWARD_INFO; }
  std::string ClassName() const override { return "GameProtocol::CRespFirstRewardInfo"; }
  // The reply's fields, in wire order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_strProductId", self.m_strProductId);
    visit("m_strRewardinfo", self.m_strRewardinfo);
  }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;

  // Parses the reward info again; true when both texts are present and the
  // info is a JSON array holding at least one text.
  bool IsValid();
  // The entries whose three parts are all non-zero numbers, in order.
  std::vector<DropEntry> GetList();

 private:
  std::vector<std::string> parsed_;
};

}  // namespace GameProtocol
