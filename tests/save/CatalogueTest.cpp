// The message catalogue: each request and reply round-trips its fields in
// wire order, the field widths that are easy to get wrong, the login reply's
// indexed lists, the first-reward parsing, mail marks, status codes, the
// queue-file form of every request and the item-grant builder.
#include <gtest/gtest.h>

#include "framework/LogCapture.h"
#include "platform/core/Engine.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace GameProtocol {
namespace {

using Bytes = std::vector<uint8_t>;
using Zek::Net::NetSaveLink;

// Returns only a request's own fields, so the expected bytes below need not repeat the header and
// head. The head's 12 bytes are 2 + 2 for the text "u1", 2 for the number, 2 + 1 for "d" and 2 + 1
// for "7"; a longer user id or UUID in SetUp would shift this offset.
Bytes BodyOf(CProtocolBase& request) {
  const Bytes packet = request.buildPacket();
  return Bytes(packet.begin() + 5 + 12, packet.end());  // header, then the head "u1", 2, "d", "7"
}

// The ids and the UUID are fixed here because they are written into the head of each request;
// BodyOf relies on their lengths.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    NetSaveLink::defaultUserID = "u1";
    NetSaveLink::defaultServerUserID = 7;
    NetSaveLink::Get().GetUUID = [] { return std::string("d"); };
  }
  void TearDown() override { engine::Engine::Instance().Reset(); }
};

TEST_F(CatalogueTest, RequestFieldsInWireOrder) {
  CReqItemPacket grant;
  // Four different bytes make the low-byte-first order visible. In this packet the extra info,
  // coins and diamonds also take four bytes, while the types, life, experience, equipment count
  // and the last three fields take two.
  grant.m_nTransID = 0x01020304;
  grant.m_nPacketType = 5;
  grant.m_nFromType = 6;
  grant.m_nExtraInfo = 7;
  grant.m_nCoinAmount = 8;
  grant.m_nDiamondAmount = 9;
  grant.m_nLife = 10;
  grant.m_nExperince = 11;
  grant.m_nNormalDiamondItem = 12;
  grant.m_nLargeDiamondItem = 13;
  grant.m_nRebornCount = 14;
  // No equipment: the count 00 00 sits between the experience and the boxes.
  EXPECT_EQ(BodyOf(grant), (Bytes{0x04, 0x03, 0x02, 0x01, 5,  0, 6,  0, 7, 0, 0,  0, 8,  0, 0,  0,
                                  9,    0,    0,    0,    10, 0, 11, 0, 0, 0, 12, 0, 13, 0, 14, 0}));

  CEquipTrans trade;
  trade.m_nTransID = 1;
  trade.m_stEquipItem.m_nUniqueID = "a";
  trade.m_stEquipItem.m_nRowID = 2;
  // Coins and diamonds are two bytes wide here, unlike the four of the item grant, and the trade
  // type is a single byte at the end.
  trade.m_nCoins = 3;
  trade.m_nDiamonds = 4;
  trade.m_nType = static_cast<uint8_t>(eEquipTransType::ETransSellType);
  EXPECT_EQ(BodyOf(trade),
            (Bytes{1, 0, 0, 0, 1, 0, 'a', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 4, 0, 2}));

  CLifeTransPacket life;
  life.m_nTransID = 1;
  life.m_nMaterial = 2;
  life.m_nType = 3;
  EXPECT_EQ(BodyOf(life), (Bytes{1, 0, 0, 0, 2, 0, 3}));

  CQueryIAPInfo query;
  query.m_nPlatformIndex = 1;
  query.m_strProductID = "p";
  // The hash travels as a two-byte count followed by its raw bytes, the same shape as a text.
  query.m_arrSHA256 = {0xAA, 0xBB};
  EXPECT_EQ(BodyOf(query), (Bytes{1, 0, 1, 0, 'p', 2, 0, 0xAA, 0xBB}));

  CReqSyncGameSystemMask sync;
  sync.m_syncMsg.m_nStatusCode = 4;
  EXPECT_EQ(BodyOf(sync), (Bytes{4, 0, 0, 0}));
}

// Every request reads back what it wrote, head included.
TEST_F(CatalogueTest, EveryRequestRoundTripsOnTheWireAndInTheQueueFile) {
  for (uint16_t type = 0; type < 25; ++type) {
    auto request = CreateRequest(type);
    // Type numbers without a request give null and are skipped, so the range may have gaps.
    if (request == nullptr) continue;
    SCOPED_TRACE(request->ClassName());
    EXPECT_EQ(request->GetMsgType(), type);
    if (auto* grant = dynamic_cast<CReqItemPacket*>(request.get())) {
      grant->m_nTransID = 77;
      grant->arrayEquipItems.resize(2);
      // Only the second item is changed, so entries that were lost, swapped or merged would show
      // in the comparison.
      grant->arrayEquipItems[1].m_nEquipID = 1001;
    }
    const Bytes packet = request->buildPacket();
    ASSERT_GE(packet.size(), 5u);
    auto again = CreateRequest(type);
    // The reader starts behind the five header bytes, at the head, since ReadFromStream does not
    // expect the header.
    CustomBinaryReader reader(std::span<const uint8_t>(packet).subspan(5));
    again->ReadFromStream(reader);
    // Leftover bytes would mean a field that is written but never read. Building the packet again
    // then compares all wire fields at once, without naming them for each request type.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(again->buildPacket(), packet);

    nlohmann::ordered_json json;
    request->ToJson(json);
    auto restored = CreateRequest(type);
    ASSERT_TRUE(restored->FromJson(json));
    nlohmann::ordered_json back;
    restored->ToJson(back);
    EXPECT_EQ(back, json);
    // Types 7, 13 and 15 do not store their type number.
    const bool plain = type == 7 || type == 13 || type == 15;
    EXPECT_EQ(json.contains("GetMsgType"), !plain);
  }
}

TEST_F(CatalogueTest, RepliesRoundTripAndLoginListsAreIndexed) {
  CRespUserLoginPacket login;
  // The login lists are read by position: entry 0 of the timestamps is the server time and entry 1
  // the harvest time, so their order is part of the protocol.
  login.m_arrayTimestampData.resize(2);
  login.m_arrayTimestampData[0].m_i64Timestamp = 111;
  login.m_arrayTimestampData[1].m_i64Timestamp = 222;
  login.m_arrayRestoreData.resize(1);
  login.m_arrayRestoreData[0].m_nMin = -3;
  login.m_nGameSystemMask = -5;
  login.m_strUserAccessToken = "token";
  const Bytes packet = login.buildPacket();
  // Byte 0 is the header tag and byte 1 the low byte of the type number, which is enough for
  // numbers below 256.
  EXPECT_EQ(packet[1], 8);
  CRespUserLoginPacket read;
  CustomBinaryReader reader(std::span<const uint8_t>(packet).subspan(5));
  read.ReadFromStream(reader);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(read.GetServerTime(), 111u);
  EXPECT_EQ(read.GetHarvestTime(), 222u);
  // An index below zero or past the end gives 0 for a time and null for a restore record, so
  // callers of GetRestore have to check the pointer.
  EXPECT_EQ(read.GetTime(-1), 0u);
  EXPECT_EQ(read.GetTime(2), 0u);
  ASSERT_NE(read.GetRestore(0), nullptr);
  EXPECT_EQ(read.GetRestore(0)->m_nMin, -3);
  EXPECT_EQ(read.GetRestore(1), nullptr);
  EXPECT_EQ(read.GetRestore(-1), nullptr);
  EXPECT_EQ(read.m_nGameSystemMask, -5);
  // A reply with a shorter list must still be usable: without entry 1 the harvest time falls back
  // to 0.
  read.m_arrayTimestampData.resize(1);
  EXPECT_EQ(read.GetHarvestTime(), 0u);

  // Own type numbers of the reply packets.
  const std::pair<std::shared_ptr<IProtocol>, int> own[] = {
      {std::make_shared<CRespMailList>(), 5},         {std::make_shared<CRespItemPacket>(), 7},
      {std::make_shared<CRespDimaonToCoin>(), 10},    {std::make_shared<CRespInAppPurchase>(), 15},
      {std::make_shared<CRespFirstRewardInfo>(), 17}, {std::make_shared<CCommonRespMsg>(), 6},
  };
  for (const auto& [reply, type] : own) EXPECT_EQ(reply->buildPacket()[1], type) << reply->ClassName();
  // Records have no packet of their own.
  EXPECT_TRUE(CEquipmentItem().buildPacket().empty());
  // A bare record reports the largest 16-bit number as its type and builds an empty packet; it is
  // only written as part of another packet.
  EXPECT_EQ(CMaterialItem().GetMsgType(), 65535);
}

TEST_F(CatalogueTest, UniqueIdsAreCutTo37CharactersOnReading) {
  CEquipmentItem item;
  // Three characters over the limit, so the cut shows in the result.
  item.m_nUniqueID = std::string(40, 'x');
  CustomBinaryWriter w;
  item.WriteToStream(w);
  CEquipmentItem read;
  CustomBinaryReader r(w.data());
  read.ReadFromStream(r);
  EXPECT_EQ(read.m_nUniqueID, std::string(37, 'x'));
}

TEST_F(CatalogueTest, FirstRewardValidityAndList) {
  // Validity and list are checked separately because they differ: IsValid wants a product id and a
  // non-empty JSON array, while GetList also drops entries one by one. In the last case "1,2",
  // "1,x,5" and the empty text are skipped, and "2, 3 ,4" is read despite its spaces, so one entry
  // is left from four.
  const struct {
    const char* what;
    std::string product, info;
    bool valid;
    std::vector<DropEntry> list;
  } cases[] = {
      {"three texts", "p", "[\"1,2,100\",\"3,1001,1\",\"5,0,1\"]", true, {{1, 2, 100}, {3, 1001, 1}}},
      {"empty product id", "", "[\"1,2,3\"]", false, {}},
      {"empty info", "p", "", false, {}},
      {"not JSON", "p", "[1,2", false, {}},
      {"an object", "p", "{\"a\":1}", false, {}},
      {"empty array", "p", "[]", false, {}},
      {"two parts and a non-number", "p", "[\"1,2\",\"1,x,5\",\"\",\"2, 3 ,4\"]", true, {{2, 3, 4}}},
  };
  for (const auto& c : cases) {
    CRespFirstRewardInfo reply;
    reply.m_strProductId = c.product;
    reply.m_strRewardinfo = c.info;
    EXPECT_EQ(reply.IsValid(), c.valid) << c.what;
    EXPECT_EQ(reply.GetList(), c.list) << c.what;
  }
}

TEST_F(CatalogueTest, MailMarksAndStatusCodes) {
  CMailInfo mail;
  mail.m_nMailType = 2;
  mail.m_nCoins = 5;
  EXPECT_TRUE(mail.IsHaveReward());
  EXPECT_TRUE(mail.IsShowRed());
  mail.IsReaded = true;
  // Reading the mail is not enough to clear the mark while a reward waits; IsGot has to be set as
  // well.
  EXPECT_TRUE(mail.IsShowRed());  // reward not taken
  mail.IsGot = true;
  EXPECT_FALSE(mail.IsShowRed());
  mail.m_nMailType = 1;
  // The five coins are still in the mail, yet type 1 carries no reward: the type decides before
  // the amounts do.
  EXPECT_FALSE(mail.IsHaveReward());
  EXPECT_TRUE(mail.checkValid());
  mail.m_nMailType = 4;
  EXPECT_FALSE(mail.checkValid());

  const struct {
    int16_t status;
    bool success;
  } codes[] = {{CCommonRespMsg::MSG_RESPONSE_OK, true},
               {CCommonRespMsg::MSG_RESP_DATA_EXIST, true},
               {CCommonRespMsg::MSG_SELECT_DATA_FAILED, false},
               {CCommonRespMsg::MSG_IOS_IAP_RECEIPT_AUTHENTICATED_FAILED2, false},
               {CCommonRespMsg::MSG_FORMAT_ERROR, false},
               {CCommonRespMsg::MSG_PARSE_STRING_VALUE_FAILED, false}};
  for (const auto& c : codes) {
    CCommonRespMsg msg;
    // The codes are signed but the packet field is an unsigned 16-bit number, so a negative code
    // would arrive wrapped, -1 as 65535 for example.
    msg.m_nStatusCode = static_cast<uint16_t>(c.status);
    EXPECT_EQ(msg.IsSuccessStatus(), c.success) << c.status;
  }
  CCommonRespMsg msg;
  msg.m_nStatusCode = 8;
  EXPECT_EQ(msg.dump(), "MsgType: 6\r\nm_nStatusCode: 8");
}

TEST_F(CatalogueTest, ItemGrantFromADropList) {
  LogCapture log;
  std::vector<CEquipmentItem> bagged;
  NetSaveLink::Get().AddProp = [&](const CEquipmentItem& item) { bagged.push_back(item); };
  Zek::Net::ItemGrant grant;
  grant.gold = 300;
  // Keys go into the two-byte life field, whose largest value is 65535. Wrapping would leave 70000
  // - 65536 = 4464 and lose most of the grant.
  grant.key = 70000;
  grant.exp = 12;
  // Each pair is an equipment id and a count. The count becomes the item's fragment number, 5 for
  // the second, while its level is 1.
  grant.equips = {{1001, 1}, {2002, 5}};
  auto packet = Zek::Net::NetManager::GetItemPacket(&grant, true);
  EXPECT_EQ(packet->m_nTransID, 1u);
  EXPECT_EQ(packet->m_nCoinAmount, 300u);
  EXPECT_EQ(packet->m_nLife, 65535);  // held, not wrapped to 4464
  EXPECT_TRUE(log.Contains("held at 65535"));
  EXPECT_EQ(packet->m_nExperince, 12);
  ASSERT_EQ(packet->arrayEquipItems.size(), 2u);
  EXPECT_EQ(packet->arrayEquipItems[1].m_nEquipID, 2002u);
  EXPECT_EQ(packet->arrayEquipItems[1].m_nFragment, 5u);
  EXPECT_EQ(packet->arrayEquipItems[1].m_nLevel, 1u);
  // Items of one grant need different unique ids, because the bag tells its entries apart by them.
  EXPECT_NE(packet->arrayEquipItems[0].m_nUniqueID, packet->arrayEquipItems[1].m_nUniqueID);
  EXPECT_EQ(bagged.size(), 2u);
  EXPECT_EQ(packet->m_nPacketType, 0);

  // A null grant still gives a packet, without equipment, and takes the next transaction number, 2
  // after 1.
  auto empty = Zek::Net::NetManager::GetItemPacket(nullptr, false);
  EXPECT_EQ(empty->m_nTransID, 2u);
  EXPECT_TRUE(empty->arrayEquipItems.empty());
}

}  // namespace
}  // namespace GameProtocol
