// The request sender against a local HTTPS server: reply classes by type,
// staggered attempts and their common expiry on the engine's fixed clock,
// re-sends of malformed replies, gzipped replies, transport failures, the
// busy indicator, offline and test-mode answers. Also the reply reader's
// refusals of bad bytes, which change nothing in the save.
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "NetFixture.h"
#include "save/net/HTTPSendClient.h"
#include "save/net/ReplyReader.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

// Passing 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of its own shorter
// wrapper. compressBound allows only for the zlib wrapper, so the 32 extra bytes cover the
// difference and a single deflate call with Z_FINISH can complete the stream. The buffer is then
// cut to total_out, so no padding follows the trailer.
std::string Gzip(const std::string& plain) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(compressBound(static_cast<uLong>(plain.size())) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  zs.avail_in = static_cast<uInt>(plain.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// The body starts with the same two fields as Common, a status and an info string, and the item
// list follows. The default type 7 answers CReqItemPacket; the trade case passes 11 with the same
// body and expects the same reply class.
std::string ItemReply(uint16_t status, std::vector<CEquipmentItem> items, uint16_t type = 7) {
  return NetFixture::Packet(type, [&](CustomBinaryWriter& w) {
    w.WriteUInt16(status);
    w.Write("");
    WriteList(w, items);
  });
}

CEquipmentItem Item(uint32_t id) {
  CEquipmentItem item;
  item.m_nUniqueID = "uid" + std::to_string(id);
  item.m_nEquipID = id;
  item.m_nLevel = 1;
  item.m_nFragment = 1;
  return item;
}

class NetManagerTest : public NetFixture {};

// Each row sends one request with the default eCache type and checks four results together: the
// response, its common record, the queue and the bag. A refused common status leaves the request
// queued with one try, while an item reply with status 8 is not queued and its item never reaches
// the bag.
TEST_F(NetManagerTest, EachReplyClassByType) {
  const std::string login = Packet(8, [](CustomBinaryWriter& w) {
    CRespUserLoginPacket reply;
    reply.m_nCoins = 500;
    reply.m_strUserAccessToken = "tok";
    reply.WriteToStream(w);
  });
  // The value -1 means that nothing is expected, so the loop tests for >= 0. The row with status
  // 0xFFFF therefore still expects a record, holding 65535, because the status is compared as an
  // unsigned 16-bit number.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<CProtocolBase>()> request;
    std::string reply;
    bool success;
    const char* dataClass;  // nullptr: no data after IsSuccess
    int errorStatus;        // -1: no common record
    int queuedTries;        // -1: not queued
    std::size_t bagged;
  };
  // The two short rows end inside the class body. The cut item reply still yields a common record
  // with status 0, since the status stands before the list, yet the response is no success,
  // carries no data and is not queued.
  const Case cases[] = {
      {"login reply", [] { return std::make_shared<CUserLoginPacket>(); }, login, true,
       "GameProtocol::CRespUserLoginPacket", -1, -1, 0},
      {"item grant, common status 1", [] { return std::make_shared<CReqItemPacket>(); }, Common(1), true, nullptr, 1,
       -1, 0},
      {"item grant, common status 8", [] { return std::make_shared<CReqItemPacket>(); }, Common(8), false, nullptr, 8,
       1, 0},
      {"item grant, negative status", [] { return std::make_shared<CReqItemPacket>(); }, Common(0xFFFF), false, nullptr,
       0xFFFF, 1, 0},
      {"item reply, status 0", [] { return std::make_shared<CReqItemPacket>(); }, ItemReply(0, {Item(3), Item(4)}),
       true, "GameProtocol::CRespItemPacket", 0, -1, 2},
      {"item reply, status 8", [] { return std::make_shared<CReqItemPacket>(); }, ItemReply(8, {Item(3)}), false,
       nullptr, 8, -1, 0},
      {"equipment trade answered by an item reply", [] { return std::make_shared<CEquipTrans>(); },
       ItemReply(0, {Item(9)}, 11), true, "GameProtocol::CRespItemPacket", 0, -1, 1},
      {"diamonds to coins", [] { return std::make_shared<CDiamondToCoin>(); },
       Packet(10, [](CustomBinaryWriter& w) { w.WriteUInt32(7), w.WriteUInt32(8); }), true,
       "GameProtocol::CRespDimaonToCoin", -1, -1, 0},
      {"mail list read as its own class", [] { return std::make_shared<CReqAnnonceMailList>(); },
       Packet(4, [](CustomBinaryWriter& w) { w.WriteUInt16(0); }), true, "GameProtocol::CRespMailList", -1, -1, 0},
      {"first reward", [] { return std::make_shared<CQueryFirstRewardInfoPacket>(); },
       Packet(17, [](CustomBinaryWriter& w) { w.Write("p"), w.Write("[\"1,2,3\"]"); }), true,
       "GameProtocol::CRespFirstRewardInfo", -1, -1, 0},
      {"a type with no reply class", [] { return std::make_shared<CTruncateUser>(); },
       Packet(12, [](CustomBinaryWriter&) {}), false, nullptr, -1, 1, 0},
      {"short item reply", [] { return std::make_shared<CReqItemPacket>(); }, ItemReply(0, {Item(3)}).substr(0, 14),
       false, nullptr, 0, -1, 0},
      {"short login reply", [] { return std::make_shared<CUserLoginPacket>(); }, login.substr(0, 20), false, nullptr,
       -1, -1, 0},
  };
  // GoogleTest also calls SetUp before the body and TearDown after it, so both must bear being run
  // twice in a row. When an ASSERT leaves the loop early, that last TearDown does the cleaning.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::string reply = c.reply;
    // A short reply keeps a consistent length field so that it reaches the
    // class reader.
    if (reply.size() >= 5) {
      // The frame header takes 5 bytes, with the length in bytes 3 and 4, low byte first. The item
      // reply cut to 14 bytes gets length 9, stored as 09 00; without this the frame check would
      // refuse it before the class reader saw it.
      const auto length = static_cast<uint16_t>(reply.size() - 5);
      reply[3] = static_cast<char>(length & 0xFF);
      reply[4] = static_cast<char>(length >> 8);
    }
    // The handler holds its own copy of the bytes, as it answers on the server's thread.
    server->SetHandler([reply](const ProtocolTestServer::Seen&) { return Ok(reply); });
    Send(c.request());
    ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
    NetResponse& r = responses.front();
    EXPECT_EQ(r.IsSuccess(), c.success);
    if (c.dataClass != nullptr) {
      ASSERT_NE(r.data, nullptr);
      EXPECT_EQ(r.data->ClassName(), c.dataClass);
    } else {
      EXPECT_EQ(r.data, nullptr);
    }
    if (c.errorStatus >= 0) {
      ASSERT_NE(r.error, nullptr);
      EXPECT_EQ(r.error->m_nStatusCode, c.errorStatus);
    } else {
      EXPECT_EQ(r.error, nullptr);
    }
    // The condition is never true, so exactly three more frames run. They give the queue time to
    // settle and a second answer the chance to show up before the counts are checked.
    Pump([] { return false; }, 3);
    const auto queue = Queue();
    if (c.queuedTries >= 0) {
      ASSERT_EQ(queue.size(), 1u);
      EXPECT_EQ(queue[0]->trycount, c.queuedTries);
    } else {
      EXPECT_TRUE(queue.empty());
    }
    EXPECT_EQ(bag.size(), c.bagged);
    EXPECT_EQ(responses.size(), 1u);
    TearDown();
  }
}

// The server holds both requests open, so only the engine's clock can end the send. With the
// default two attempts spaced 10 s apart, the starts fall at 0 and 10 s and the one answer at 20
// s.
TEST_F(NetManagerTest, AttemptsStartAtZeroAndTenAndAllExpireAtTwenty) {
  server->SetHandler([](const ProtocolTestServer::Seen&) { return ProtocolTestServer::Reply{200, "", {}, true}; });
  const double begin = engine::Time::realtimeAsDouble();
  Send(std::make_shared<CReqItemPacket>());
  auto* client = NetManager::NetNode()->GetComponent<HTTPSendClient>();
  ASSERT_NE(client, nullptr);
  // Fifteen seconds lies between the second start and the expiry: both start times are recorded
  // and no answer has come yet. The client must be read here, because its component is gone from
  // the node once the send has ended.
  PumpFor(15);
  ASSERT_EQ(client->starttimes.size(), 2u);
  EXPECT_NEAR(client->starttimes[0] - begin, 0.0, 0.05);
  EXPECT_NEAR(client->starttimes[1] - begin, 10.0, 0.05);
  EXPECT_TRUE(responses.empty());
  // 2000 frames are about 33 s of engine time, well beyond the 5 s left. The tolerance of 0.05 s
  // used for the times is three frames.
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }, 2000));
  EXPECT_NEAR(answeredAt[0] - begin, 20.0, 0.05);
  EXPECT_TRUE(responses[0].IsTimeOut());
  // Engine seconds pass much faster than real ones here, so the test waits for the server's thread
  // to have counted both requests before it reads hits().
  EXPECT_TRUE(server->WaitForHits(2));
  EXPECT_EQ(server->hits(), 2);
  // The held replies are let go only after the expiry. The following second shows that a late
  // reply brings no second answer.
  server->ReleaseHeld();
  PumpFor(1);
  EXPECT_EQ(responses.size(), 1u);
  const auto queue = Queue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0]->trycount, 1);  // a time-out counts as a failure
  EXPECT_EQ(NetManager::NetNode()->GetComponent<HTTPSendClient>(), nullptr);
}

// Both held requests get a valid reply at about 12 s, when the second attempt is running. The
// callback must still run only once, and no timer may fire it again later.
TEST_F(NetManagerTest, AReplyDuringTheSecondAttemptEndsTheSendOnce) {
  server->SetHandler([](const ProtocolTestServer::Seen&) {
    return ProtocolTestServer::Reply{200, Common(0), {}, true};
  });
  const double begin = engine::Time::realtimeAsDouble();
  Send(std::make_shared<CTruncateUser>());
  PumpFor(12);
  EXPECT_TRUE(server->WaitForHits(2));
  EXPECT_EQ(server->hits(), 2);
  server->ReleaseHeld();
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  // An answer before 14 s must come from the released reply, since the common expiry would not
  // answer until 20 s.
  EXPECT_LT(answeredAt[0] - begin, 14.0);
  // Ten more seconds carry the clock past 20 s, so a timer left running or the other attempt's
  // reply would appear as a second response.
  PumpFor(10);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].IsSuccess());
  EXPECT_EQ(NetManager::NetNode()->GetComponent<HTTPSendClient>(), nullptr);
}

TEST_F(NetManagerTest, MalformedRepliesAreResentUpToTheLimit) {
  struct Case {
    const char* what;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  // A well-formed packet with only its first byte changed, so that nothing but the tag can cause
  // the refusal.
  std::string wrongTag = Common(0);
  wrongTag[0] = 0x0C;
  const Case cases[] = {
      {"first byte 0x0C", wrongTag, {}},
      {"unexpected type", Packet(9, [](CustomBinaryWriter& w) { w.WriteUInt16(0); }), {}},
      {"garbage gzip", "not gzip at all", {{"Tervo", "pelmora_zip"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    server->SetHandler([&c](const ProtocolTestServer::Seen&) {
      return ProtocolTestServer::Reply{200, c.body, c.headers, false};
    });
    // One attempt with a long expiry, so that every re-send belongs to it
    // however long the local round trips take.
    Send(std::make_shared<CReqItemPacket>(), SendType::eCache, 1, 600);
    // Each re-send waits longer than the one before: 0.5 s, 1 s, 2 s, 4 s,
    // then 5 s (each at least half of it; the round trips come on top).
    std::vector<double> sentAt;
    // 20000 frames are about 333 s, less than the 600 s expiry, so the empty answer must come from
    // the re-send limit and not from the clock. The hit count is sampled before the end is tested,
    // which records the last send as well.
    ASSERT_TRUE(Pump(
        [&] {
          if (server->hits() > static_cast<int>(sentAt.size())) sentAt.push_back(engine::Time::realtimeAsDouble());
          return !responses.empty();
        },
        20000));
    EXPECT_TRUE(responses[0].IsTimeOut());
    // One first send and ten re-sends. All eleven refusals together raise the queued request's try
    // count by only one.
    ASSERT_EQ(sentAt.size(), 11u);
    for (std::size_t i = 1; i < sentAt.size(); ++i) {
      // The wait doubles from 0.5 s and is capped at 5 s: i = 4 gives 4 s, and i = 5 would give 8
      // s but is held at 5 s. Only a lower bound is checked, half the wait less 0.05 s, so i = 4
      // must show at least 1.95 s.
      const double wait = std::min(5.0, 0.5 * static_cast<double>(1 << (i - 1)));
      EXPECT_GE(sentAt[i] - sentAt[i - 1], 0.5 * wait - 0.05) << i;
    }
    int malformed = 0;
    for (const auto& line : log.lines) malformed += line.text.find("malformed reply") != std::string::npos;
    EXPECT_EQ(malformed, 11);
    EXPECT_EQ(server->hits(), 11);
    const auto queue = Queue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->trycount, 1);
    EXPECT_TRUE(bag.empty());
    EXPECT_TRUE(log.Contains("malformed reply"));
    TearDown();
  }
}

// Only the exact value pelmora_zip turns inflating on. A single hit in each case shows that the
// reply was accepted the first time, since a malformed one would have been sent for again.
TEST_F(NetManagerTest, GzippedRepliesAreInflatedOnlyWhenTheServerSaysSo) {
  const std::string reply = ItemReply(0, {Item(5)});
  struct Case {
    const char* what;
    std::string body;
    std::string tervo;
  };
  const Case cases[] = {
      {"gzipped", Gzip(reply), "pelmora_zip"},
      {"plain with another Tervo value", reply, "zip"},
      {"plain without the header", reply, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    server->SetHandler([&c](const ProtocolTestServer::Seen&) {
      ProtocolTestServer::Reply r{200, c.body, {}, false};
      // An empty value leaves the header out altogether instead of sending it empty.
      if (!c.tervo.empty()) r.headers["Tervo"] = c.tervo;
      return r;
    });
    Send(std::make_shared<CReqItemPacket>());
    ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
    EXPECT_TRUE(responses[0].IsSuccess());
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].m_nEquipID, 5u);
    EXPECT_EQ(server->hits(), 1);
    TearDown();
  }
}

// The body is a valid success packet, so the failure can come only from HTTP status 500; the body
// must not be read as a reply.
TEST_F(NetManagerTest, TransportFailuresAnswerEmptyAndQueueCounted) {
  server->SetHandler([](const ProtocolTestServer::Seen&) {
    return ProtocolTestServer::Reply{500, Common(0), {}, false};
  });
  Send(std::make_shared<CReqItemPacket>(), SendType::eCacheForce);
  // No frame has run yet, so the indicator has to be raised within the send call itself. The two
  // frames after the answer let it drop back to 0.
  EXPECT_EQ(busy, 1);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_TRUE(responses[0].IsTimeOut());
  EXPECT_EQ(tips, std::vector<int>{3001});
  Pump([] { return false; }, 2);
  EXPECT_EQ(busy, 0);
  ASSERT_EQ(Queue().size(), 1u);
  // A failed send is a failure like any other: it counts toward the limit.
  EXPECT_EQ(Queue()[0]->trycount, 1);

  // A send type that does not cache leaves the queue alone and shows no tip.
  responses.clear();
  // Clearing the tips keeps the earlier 3001 from hiding a new tip. The queue still holds the
  // first request, so its expected size stays 1.
  tips.clear();
  Send(std::make_shared<CReqItemPacket>(), SendType::eUDP);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(Queue().size(), 1u);
}

// No frame is pumped anywhere in this test, so each answer must arrive before SendInternal
// returns. The parts build on one another: the queue grows from 1 to 2 and must then stay at 2.
TEST_F(NetManagerTest, OfflineTestModeAndTheLocalSendAnswerAtOnce) {
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  Send(std::make_shared<CReqItemPacket>(), SendType::eCacheForce);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].IsSuccess());
  EXPECT_EQ(tips, std::vector<int>{3001});
  EXPECT_EQ(Queue().size(), 1u);
  EXPECT_EQ(server->hits(), 0);

  // With a server set the three-argument send goes to it too: offline it is
  // answered at once and its caching request waits in the queue.
  responses.clear();
  NetManager::SendInternal(std::make_shared<CReqItemPacket>(), SendType::eCache,
                           [this](NetResponse& r) { responses.push_back(r); });
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].IsTimeOut());
  EXPECT_EQ(Queue().size(), 2u);
  EXPECT_EQ(server->hits(), 0);

  // Without one it never reaches the network and queues nothing.
  responses.clear();
  NetConfig::HttpPath.clear();
  NetManager::SendInternal(std::make_shared<CReqItemPacket>(), SendType::eCache,
                           [this](NetResponse& r) { responses.push_back(r); });
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].IsTimeOut());
  EXPECT_EQ(Queue().size(), 2u);

  responses.clear();
  // The network is still unreachable and the server path empty, so a success can come only from
  // test mode. This part stands last because a skip ends the body, and the earlier checks have run
  // by then.
  if (!NetConfig::SetTestMode(true)) GTEST_SKIP() << "release build: no test switch";
  Send(std::make_shared<CReqItemPacket>());
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_TRUE(responses[0].IsSuccess());
  EXPECT_EQ(server->hits(), 0);
}

// Malformed covers bytes that fail before any class is read: bad framing, size or compression.
// Each refusal must also give a reason in why.
TEST_F(NetManagerTest, ReplyReaderRejectsBadBytes) {
  // The length field still states the old body size, so the added byte makes the packet one too
  // long. The next string is cut to 8 bytes, leaving 3 body bytes where its field states more.
  std::string longer = Common(0) + "x";
  std::string shorter = Common(0, "abc").substr(0, 8);
  // A 16-bit length can state at most 65535 bytes, so a body of 70000 can never match its field.
  std::string oversized = Packet(7, [](CustomBinaryWriter&) {}) + std::string(70000, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    bool gzipped;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"shorter than a header", std::string("\x0D\x07\x00", 3), false},
      {"body longer than its length", longer, false},
      {"body shorter than its length", shorter, false},
      {"oversized", oversized, false},
      {"garbage gzip", "\x1F\x8B garbage", true},
      {"gzip of a packet cut short", Gzip(Common(0)).substr(0, 10), true},
      {"gzip of a packet with bytes after it", Gzip(Common(0)) + "zz", true},
      {"empty gzip", "", true},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    const ReplyOutcome outcome = ReplyReader::Read(7, bytes, c.gzipped);
    EXPECT_EQ(outcome.kind, ReplyOutcome::Kind::Malformed) << c.what;
    EXPECT_FALSE(outcome.why.empty()) << c.what;
  }
  // A gzip bomb stops at the packet limit.
  std::vector<uint8_t> out;
  // One mebibyte of zeros packs into about a kilobyte, so the size of the input gives no warning
  // and the limit has to act on the inflated output.
  const std::string bomb = Gzip(std::string(1 << 20, '\0'));
  EXPECT_FALSE(ReplyReader::Depress(std::vector<uint8_t>(bomb.begin(), bomb.end()), out));
  // Trailing bytes inside a consistent length are a read failure.
  std::string trailing = ItemReply(0, {Item(1)}) + "zz";
  // Only the low length byte is rewritten, which is enough while the body stays under 256 bytes.
  // The frame is now consistent, so the two extra bytes are found only when the class reader has
  // finished, which gives ReadFailed instead of Malformed.
  trailing[3] = static_cast<char>(trailing.size() - 5);
  const std::vector<uint8_t> t(trailing.begin(), trailing.end());
  const ReplyOutcome outcome = ReplyReader::Read(7, t, false);
  EXPECT_EQ(outcome.kind, ReplyOutcome::Kind::ReadFailed);
}

// The expected digest is computed here with OpenSSL, independently of the client. The stamp enters
// as decimal text, so 12 becomes the characters 1 and 2, and the packet follows as raw bytes,
// giving 7 bytes of input.
TEST_F(NetManagerTest, SignatureIsSha256OfSaltStampAndPacket) {
  NetConfig::ShaKey() = "ABC";
  HTTPSendClient* client = NetManager::NetNode()->AddComponent<HTTPSendClient>();
  const std::vector<uint8_t> packet{0x0D, 0x01};
  // SHA-256 of the bytes "ABC" "12" 0D 01.
  unsigned char digest[32];
  const std::string input = std::string("ABC12") + "\x0D\x01";
  unsigned int len = 0;
  EVP_Digest(input.data(), input.size(), digest, &len, EVP_sha256(), nullptr);
  std::string hex;
  // Two upper-case digits for each byte, zero-padded, so 0x0D becomes 0D and 32 bytes always give
  // 64 characters. The comparison is case-sensitive.
  for (unsigned char b : digest) hex += fmt::format("{:02X}", b);
  EXPECT_EQ(client->GetSHA256(12, packet), hex);
  EXPECT_EQ(hex.size(), 64u);
}

}  // namespace
}  // namespace Zek::Net::test
