// Each request lists its fields once for the wire and the queue file: every
// request type, with every field set, gives the same bytes and the same JSON
// as it always has (golden texts), reads its bytes and its JSON back to
// itself, and keeps the queue file's reading rules (a missing key keeps the
// field, a value of the wrong kind is refused, a record's missing keys are
// its defaults, a long unique id is cut on reading).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace GameProtocol {
namespace {

using Json = nlohmann::ordered_json;

// Every field of a default message's queue form given a value of its own:
// numbers count up, texts are "t<n>", lists of records hold two records.
void Fill(Json& value, const std::string& key, int& n) {
  if (value.is_number()) {
    value = (n++ * 37 + 11) % 251;
  } else if (value.is_string()) {
    value = "t" + std::to_string(n++);
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (it.key() != "GetMsgType") Fill(it.value(), it.key(), n);
  } else if (value.is_array()) {
    if (key == "m_arrSHA256") {
      value = Json::array({n++, 0, 255, 7});
      return;
    }
    Json record;
    if (key == "arrayItems") {
      CMaterialItem{}.ToJson(record);
    } else {
      CEquipmentItem{}.ToJson(record);
    }
    for (int i = 0; i < 2; ++i) {
      Json one = record;
      Fill(one, "", n);
      value.push_back(one);
    }
  }
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  char two[3];
  for (uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}

const uint16_t kTypes[] = {
    MessageType::MSG_REQ_MAIL_LIST,
    MessageType::MSG_REQ_ITEM_PACKET,
    MessageType::MSG_REQ_USER_LOGIN,
    MessageType::MSG_REQ_ITEM_UPGRADE,
    MessageType::MSG_REQ_DIAMOND_TO_COIN,
    MessageType::MSG_REQ_EQUIP_TRANS,
    MessageType::MSG_REQ_TRUNCATE_USER,
    MessageType::MSG_REQ_LIFE_TRANS,
    MessageType::MSG_REQ_OBTAIN_TREASURE,
    MessageType::MSG_REQ_APP_IN_PURCHASE,
    MessageType::MSG_QUERY_IN_APP_PURCHASE,
    MessageType::MSG_QUERY_FIRST_REWARD_INFO,
    MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS,
    MessageType::MSG_SYNC_GAME_SYSTEM_MASK,
};

class PacketFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Instance().Reset(); }
  void TearDown() override { engine::Engine::Instance().Reset(); }

  // A message of that type with every field and the head set.
  static std::unique_ptr<CProtocolBase> Filled(uint16_t type) {
    std::unique_ptr<CProtocolBase> message = CreateRequest(type);
    Json json;
    message->ToJson(json);
    int n = type;
    Fill(json, "", n);
    EXPECT_TRUE(message->FromJson(json));
    message->m_strUserID("user");
    message->m_nSoftVersion(321);
    message->m_strDeviceID("device");
    message->m_strAccessToken("42");
    return message;
  }
};

// Golden: the bytes and the queue-file JSON of every request with every
// field set, as they were before the requests listed their fields once.
TEST_F(PacketFieldsTest, EveryRequestKeepsItsBytesAndItsJson) {
  struct Golden {
    uint16_t type;
    const char* packet;
    const char* json;
  };
  const Golden goldens[] = {
      {4, "0d0400180004007573657241010600646576696365020034329f000000", R"({"m_nLastMailID":159,"GetMsgType":4})"},
      {7,
       "0d0700660004007573657241010600646576696365020034321300000038005d0082000000a7000000cc000000f1001b"
       "000200030074313565000000000000008a000000af000000d400000003007432302300000000000000480000006d0000"
       "0092000000b700dc000600",
       R"({"m_nTransID":19,"m_nPacketType":56,"m_nFromType":93,"m_nExtraInfo":130,"m_nCoinAmount":167,"m_nDiamondAmount":204,"m_nLife":241,"m_nExperince":27,"arrayEquipItems":[{"m_nUniqueID":"t15","m_nRowID":101,"m_nEquipID":138,"m_nLevel":175,"m_nFragment":212},{"m_nUniqueID":"t20","m_nRowID":35,"m_nEquipID":72,"m_nLevel":109,"m_nFragment":146}],"m_nNormalDiamondItem":183,"m_nLargeDiamondItem":220,"m_nRebornCount":6})"},
      {8, "0d080014000400757365724101060064657669636502003432", R"({"GetMsgType":8})"},
      {9,
       "0d09003a0004007573657241010600646576696365020034325d0000008200000000000000a7000000cc0000000200f1"
       "0000001b0000004000000065000000",
       R"({"m_nTransID":93,"m_nRowID":130,"m_nCoins":167,"m_nDiamonds":204,"arrayItems":[{"m_nEquipID":241,"m_nMaterial":27},{"m_nEquipID":64,"m_nMaterial":101}],"GetMsgType":9})"},
      {10, "0d0a002000040075736572410106006465766963650200343282000000a7000000cc000000",
       R"({"m_nTransID":130,"m_nCoins":167,"m_nDiamonds":204,"GetMsgType":10})"},
      {11,
       "0d0b0036000400757365724101060064657669636502003432a70000000300743132f1000000000000001b0000004000"
       "0000650000008a00af00d4",
       R"({"m_nTransID":167,"m_stEquipItem":{"m_nUniqueID":"t12","m_nRowID":241,"m_nEquipID":27,"m_nLevel":64,"m_nFragment":101},"m_nCoins":138,"m_nDiamonds":175,"m_nType":212,"GetMsgType":11})"},
      {12, "0d0c0014000400757365724101060064657669636502003432", R"({"GetMsgType":12})"},
      {13, "0d0d001b000400757365724101060064657669636502003432f10000001b0040",
       R"({"m_nTransID":241,"m_nMaterial":27,"m_nType":64})"},
      {14,
       "0d0e00350004007573657241010600646576696365020034321b0000004000000003007431368a00000000000000af00"
       "0000d4000000f9000000",
       R"({"m_nTransID":27,"m_nCoin":64,"m_stTreasureItems":{"m_nUniqueID":"t16","m_nRowID":138,"m_nEquipID":175,"m_nLevel":212,"m_nFragment":249},"GetMsgType":14})"},
      {15, "0d0f002400040075736572410106006465766963650200343240000000650003007431370300743138",
       R"({"m_nTransID":64,"m_nPlatformIndex":101,"m_nProductID":"t17","m_strReceiptData":"t18"})"},
      {16, "0d1000210004007573657241010600646576696365020034326500030074313704001200ff07",
       R"({"m_nPlatformIndex":101,"m_strProductID":"t17","m_arrSHA256":[18,0,255,7],"GetMsgType":16})"},
      {17, "0d110014000400757365724101060064657669636502003432", R"({"GetMsgType":17})"},
      {18,
       "0d12004c000400757365724101060064657669636502003432af00000002000300743139f90000000000000023000000"
       "480000006d0000000300743234b700000000000000dc000000060000002b000000",
       R"({"m_nTransID":175,"m_arrCompositeInfo":[{"m_nUniqueID":"t19","m_nRowID":249,"m_nEquipID":35,"m_nLevel":72,"m_nFragment":109},{"m_nUniqueID":"t24","m_nRowID":183,"m_nEquipID":220,"m_nLevel":6,"m_nFragment":43}],"GetMsgType":18})"},
      {19, "0d13001b000400757365724101060064657669636502003432d4000300743230",
       R"({"m_syncMsg":{"m_nStatusCode":212,"m_strInfo":"t20"},"GetMsgType":19})"},
  };
  ASSERT_EQ(std::size(goldens), std::size(kTypes));
  for (const Golden& g : goldens) {
    SCOPED_TRACE(g.type);
    auto message = Filled(g.type);
    const std::vector<uint8_t> packet = message->buildPacket();
    EXPECT_EQ(Hex(packet), g.packet);
    Json json;
    message->ToJson(json);
    EXPECT_EQ(json.dump(), g.json);

    // The bytes read back give the same message.
    auto fromBytes = CreateRequest(g.type);
    CustomBinaryReader reader(std::span<const uint8_t>(packet).subspan(PacketHeader::kSize));
    fromBytes->ReadFromStream(reader);
    Json again;
    fromBytes->ToJson(again);
    EXPECT_EQ(again.dump(), g.json);
    EXPECT_EQ(Hex(fromBytes->buildPacket()), g.packet);

    // So does the JSON, with the head set as before.
    auto fromJson = CreateRequest(g.type);
    ASSERT_TRUE(fromJson->FromJson(Json::parse(g.json)));
    fromJson->m_strUserID("user");
    fromJson->m_nSoftVersion(321);
    fromJson->m_strDeviceID("device");
    fromJson->m_strAccessToken("42");
    EXPECT_EQ(Hex(fromJson->buildPacket()), g.packet);
  }
}

// The queue file's reading rules.
TEST_F(PacketFieldsTest, QueueFormReadsAsItAlwaysHas) {
  // A missing key keeps the field; a null list keeps the list.
  CReqItemPacket item;
  item.m_nCoinAmount = 5;
  item.arrayEquipItems.resize(1);
  ASSERT_TRUE(item.FromJson(Json::parse(R"({"m_nTransID":3,"arrayEquipItems":null})")));
  EXPECT_EQ(item.m_nTransID, 3u);
  EXPECT_EQ(item.m_nCoinAmount, 5u);
  EXPECT_EQ(item.arrayEquipItems.size(), 1u);
  ASSERT_TRUE(item.FromJson(Json::parse(R"({"m_nTransID":4294967295})")));
  EXPECT_EQ(item.m_nTransID, 4294967295u);

  // A value of the wrong kind, or a record that is not one, is refused (the
  // queue's restore catches it and keeps the entry aside).
  // A number the field cannot hold whole is of the wrong kind too.
  for (const char* bad :
       {R"({"m_nTransID":"three"})", R"({"arrayEquipItems":[5]})", R"({"arrayEquipItems":[{"m_nLevel":"high"}]})",
        R"({"m_nLife":[1]})", R"({"m_nTransID":1e300})", R"({"m_nTransID":1180591620717411303424})",
        R"({"m_nTransID":4294967296})", R"({"m_nTransID":-1})", R"({"m_nTransID":3.5})", R"({"m_nTransID":true})",
        R"({"arrayEquipItems":[{"m_nLevel":-7}]})"}) {
    SCOPED_TRACE(bad);
    CReqItemPacket fresh;
    EXPECT_ANY_THROW(fresh.FromJson(Json::parse(bad)));
  }
  CEquipTrans trade;
  EXPECT_ANY_THROW(trade.FromJson(Json::parse(R"({"m_stEquipItem":7})")));

  // A record's missing keys are its defaults; the sync message's missing
  // keys keep their values.
  trade.m_stEquipItem.m_nLevel = 9;
  ASSERT_TRUE(trade.FromJson(Json::parse(R"({"m_stEquipItem":{"m_nUniqueID":"a"}})")));
  EXPECT_EQ(trade.m_stEquipItem.m_nUniqueID, "a");
  EXPECT_EQ(trade.m_stEquipItem.m_nLevel, 0u);
  CReqSyncGameSystemMask sync;
  sync.m_syncMsg.m_strInfo = "keep";
  ASSERT_TRUE(sync.FromJson(Json::parse(R"({"m_syncMsg":{"m_nStatusCode":3}})")));
  EXPECT_EQ(sync.m_syncMsg.m_nStatusCode, 3);
  EXPECT_EQ(sync.m_syncMsg.m_strInfo, "keep");

  // A record stands alone: not an object is no record.
  CEquipmentItem record;
  EXPECT_FALSE(record.FromJson(Json::array()));
}

CEquipmentItem Record(uint32_t n) {
  CEquipmentItem item;
  item.m_nUniqueID = "e" + std::to_string(n);
  item.m_nRowID = 0x0102030405060708ull + n;
  item.m_nEquipID = 1000 + n;
  item.m_nLevel = n;
  item.m_nFragment = 2 * n;
  return item;
}

std::shared_ptr<IProtocol> ReplyReaderFor(uint16_t type) {
  switch (type) {
    case MessageType::MSG_RESP_MAIL_LIST:
      return std::make_shared<CRespMailList>();
    case MessageType::MSG_REQ_USER_LOGIN:
      return std::make_shared<CRespUserLoginPacket>();
    case MessageType::MSG_REQ_DIAMOND_TO_COIN:
      return std::make_shared<CRespDimaonToCoin>();
    case MessageType::MSG_REQ_APP_IN_PURCHASE:
      return std::make_shared<CRespInAppPurchase>();
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO:
      return std::make_shared<CRespFirstRewardInfo>();
    case MessageType::MSG_REQ_ITEM_PACKET:
      return std::make_shared<CRespItemPacket>();
    default:
      return nullptr;
  }
}

// The replies with every field set.
std::vector<std::shared_ptr<IProtocol>> FilledReplies() {
  auto mails = std::make_shared<CRespMailList>();
  for (uint32_t i = 1; i <= 2; ++i) {
    CMailInfo mail;
    mail.m_nMailID = 70 + i;
    mail.m_strTitle = "title" + std::to_string(i);
    mail.m_strContent = "content";
    mail.m_nMailType = 2;
    mail.m_i64PubTime = 1700000000000ull + i;
    mail.m_nCoins = 5;
    mail.m_nDiamond = 6;
    mails->mailList.push_back(mail);
  }
  auto login = std::make_shared<CRespUserLoginPacket>();
  login->m_arrayEquipData = {Record(1), Record(2)};
  login->m_arrayRestoreData = {CRestoreItem{-3, 9, 123456789ull}};
  login->m_arrayTimestampData = {CTimestampItem{11}, CTimestampItem{22}};
  login->m_nTransID = 0x01020304;
  login->m_nCoins = 500;
  login->m_nDiamonds = 60;
  login->m_nMaxLayer = 7;
  login->m_nLayerBoxID = 8;
  login->m_nLevel = 9;
  login->m_nExperince = 1234;
  login->m_nTreasureRandomCount = 3;
  login->m_nBattleRebornCount = 2;
  login->m_strUserAccessToken = "token";
  login->m_nUserRawId = 0xA0B0C0D0E0F00102ull;
  login->m_nExtraNormalDiamondItem = 4;
  login->m_nExtraLargeDiamondItem = 5;
  login->m_nGameSystemMask = -2;
  auto coins = std::make_shared<CRespDimaonToCoin>();
  coins->m_nCoins = 77;
  coins->m_nDiamonds = 88;
  auto purchase = std::make_shared<CRespInAppPurchase>();
  purchase->m_strIAPTransID = "iap";
  purchase->m_nTotalCoins = 1;
  purchase->m_nTotalDiamonds = 2;
  purchase->m_nBattleRebornCount = 3;
  purchase->m_nNormalDiamondItems = 4;
  purchase->m_nLargeDiamondItems = 5;
  purchase->m_arrEquipInfo = {Record(3)};
  auto reward = std::make_shared<CRespFirstRewardInfo>();
  reward->m_strProductId = "p";
  reward->m_strRewardinfo = R"(["1,2,3"])";
  auto item = std::make_shared<CRespItemPacket>();
  item->m_commMsg = CCommonRespMsg{};
  item->m_commMsg->m_nStatusCode = 1;
  item->m_commMsg->m_strInfo = "ok";
  item->m_arrayEquipItems = {Record(4), Record(5)};
  return {mails, login, coins, purchase, reward, item};
}

// Golden: the replies' bytes, as they were before the replies listed their
// fields once; each reads its bytes back to itself.
TEST_F(PacketFieldsTest, EveryReplyKeepsItsBytes) {
  const char* goldens[] = {
      "0d0500480002004700000006007469746c65310700636f6e74656e7402000168e5cf8b01000005000600480000000600"
      "7469746c65320700636f6e74656e7402000268e5cf8b01000005000600",
      "0d080089000200020065310907060504030201e90300000100000002000000020065320a07060504030201ea03000002"
      "000000040000000100fdff090015cd5b070000000002000b00000000000000160000000000000004030201f40100003c"
      "000000070008000900d20400000300000002000500746f6b656e0201f0e0d0c0b0a004000500feffffffffffffff",
      "0d0a0008004d00000058000000",
      "0d0f002d00030069617001000000020000000300040005000100020065330b07060504030201eb030000030000000600"
      "0000",
      "0d11000e0001007009005b22312c322c33225d",
      "0d07003800010002006f6b0200020065340c07060504030201ec0300000400000008000000020065350d070605040302"
      "01ed030000050000000a000000",
  };
  const auto replies = FilledReplies();
  ASSERT_EQ(replies.size(), std::size(goldens));
  for (size_t i = 0; i < replies.size(); ++i) {
    SCOPED_TRACE(replies[i]->ClassName());
    const std::vector<uint8_t> packet = replies[i]->buildPacket();
    EXPECT_EQ(Hex(packet), goldens[i]);
    auto back = ReplyReaderFor(replies[i]->GetMsgType());
    ASSERT_NE(back, nullptr);
    CustomBinaryReader reader(std::span<const uint8_t>(packet).subspan(PacketHeader::kSize));
    back->ReadFromStream(reader);
    EXPECT_EQ(Hex(back->buildPacket()), goldens[i]);
  }
}

TEST_F(PacketFieldsTest, ALongUniqueIdIsCutOnReading) {
  CEquipmentItem item;
  item.m_nUniqueID = std::string(50, 'u');
  item.m_nLevel = 4;
  const std::vector<uint8_t> body = FramePacket(0, [&](CustomBinaryWriter& w) { item.WriteToStream(w); });
  CustomBinaryReader reader(std::span<const uint8_t>(body).subspan(PacketHeader::kSize));
  CEquipmentItem back;
  back.ReadFromStream(reader);
  EXPECT_EQ(back.m_nUniqueID, std::string(CEquipmentItem::kMaxUniqueIdLength, 'u'));
  EXPECT_EQ(back.m_nLevel, 4u);
}

}  // namespace
}  // namespace GameProtocol
