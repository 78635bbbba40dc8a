// End to end against a real local HTTPS game server (cpp-httplib and OpenSSL,
// certificate made by the test): the server checks the signature of each
// PUT, a reply changes the save, a wrong pin is refused as a transport
// failure, and a server that stops in the middle of the queue and comes back
// receives every queued request exactly once.
#include <openssl/evp.h>

#include <algorithm>
#include <map>

#include "NetFixture.h"
#include "platform/net/PeerCertificate.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

std::string Sha256Hex(const std::string& bytes) {
  unsigned char digest[32];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 15]);
  }
  return out;
}

// What the server understands of an item grant: its transaction id and coins.
struct SeenGrant {
  uint32_t trans = 0;
  uint32_t coins = 0;
  bool ok = false;
};
SeenGrant ReadGrant(const std::string& body) {
  SeenGrant g;
  const std::vector<uint8_t> bytes(body.begin(), body.end());
  if (bytes.size() < 5 || bytes[0] != 0x0D) return g;
  try {
    CustomBinaryReader reader(std::span<const uint8_t>(bytes).subspan(5));
    CReqItemPacket sent;
    sent.ReadFromStream(reader);
    g = {sent.m_nTransID, sent.m_nCoinAmount, true};
  } catch (const StreamReadError&) {
  }
  return g;
}

class ServerEndToEndTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    pin = engine::PeerCertificate::FromPem(server->certificatePem())->publicKeyPin;
    NetConfig::PinnedKeys = {"sha256//BACKUPBACKUPBACKUPBACKUPBACKUPBACKUPBACKUP=", pin};
    const std::string key = NetConfig::ShaKey();
    // The game server: checks the signature, then grants the coins back as
    // one item whose equipment id is the transaction id.
    server->SetHandler([this, key](const ProtocolTestServer::Seen& seen) {
      const auto time = seen.headers.find("TervoTime");
      const auto check = seen.headers.find("TervoCheck");
      if (time == seen.headers.end() || check == seen.headers.end() ||
          Sha256Hex(key + time->second + seen.body) != check->second) {
        ++badSignatures;
        return Ok(Common(CCommonRespMsg::MSG_ARG_INVALID));
      }
      const SeenGrant grant = ReadGrant(seen.body);
      if (!grant.ok) return Ok(Common(CCommonRespMsg::MSG_FORMAT_ERROR));
      ++processed[grant.trans];
      CEquipmentItem item;
      item.m_nUniqueID = "srv" + std::to_string(grant.trans);
      item.m_nRowID = 1000 + grant.trans;
      item.m_nEquipID = grant.trans;
      item.m_nFragment = grant.coins;
      return Ok(Packet(7, [&](CustomBinaryWriter& w) {
        w.WriteUInt16(0);
        w.Write("");
        w.WriteUInt16(1);
        item.WriteToStream(w);
      }));
    });
  }

  std::shared_ptr<CReqItemPacket> NewGrant(uint32_t trans, uint32_t coins) {
    auto grant = std::make_shared<CReqItemPacket>();
    grant->m_nTransID = trans;
    grant->m_nCoinAmount = coins;
    return grant;
  }

  std::string pin;
  // Touched on the server's thread under its lock; read after the sends end.
  int badSignatures = 0;
  std::map<uint32_t, int> processed;
};

TEST_F(ServerEndToEndTest, SignedPutIsVerifiedAndItsReplyApplied) {
  Send(NewGrant(5, 250), SendType::eCacheForce);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_TRUE(responses[0].IsSuccess());
  EXPECT_EQ(badSignatures, 0);
  const auto seen = server->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "PUT");
  EXPECT_EQ(seen[0].path, "/game");
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].m_nRowID, 1005u);
  EXPECT_EQ(bag[0].m_nFragment, 250u);
  EXPECT_TRUE(Queue().empty());

  // A client with another salt is refused by the server, and nothing changes.
  responses.clear();
  NetConfig::ShaKey() = "0000000000000000000000000000000000000";
  Send(NewGrant(6, 1), SendType::eCache);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_FALSE(responses[0].IsSuccess());
  EXPECT_EQ(badSignatures, 1);
  EXPECT_EQ(bag.size(), 1u);
}

TEST_F(ServerEndToEndTest, AWrongPinIsATransportFailure) {
  NetConfig::PinnedKeys = {"sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="};
  Send(NewGrant(1, 10), SendType::eCacheForce);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_TRUE(responses[0].IsTimeOut());
  EXPECT_EQ(server->hits(), 0);
  EXPECT_EQ(tips, std::vector<int>{3001});
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0]->trycount, 1);
  EXPECT_TRUE(log.Contains("Certificate Info Verify Failed"));
  EXPECT_TRUE(bag.empty());
}

TEST_F(ServerEndToEndTest, ARedirectIsRefusedAndTheRequestKept) {
  // The pinned server answers with a redirect to its plain-text address: the
  // signed packet is not sent again, and the request stays queued.
  const std::string plain = "http" + server->Url("/game").substr(5);
  server->SetHandler([plain](const ProtocolTestServer::Seen&) {
    return ProtocolTestServer::Reply{307, "", {{"Location", plain}}, false};
  });
  Send(NewGrant(3, 30), SendType::eCache, 1, 10);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_FALSE(responses[0].IsSuccess());
  EXPECT_EQ(server->hits(), 1);
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_TRUE(bag.empty());

  // A plain address for the game server is refused while keys are pinned.
  responses.clear();
  NetConfig::HttpPath = plain;
  EXPECT_EQ(NetConfig::GetPath(7), "");
  Send(NewGrant(4, 40), SendType::eCache, 1, 10);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }));
  EXPECT_FALSE(responses[0].IsSuccess());
  EXPECT_EQ(server->hits(), 1);
  EXPECT_EQ(Queue().size(), 2u);
  EXPECT_TRUE(log.Contains("plain http address is refused"));
}

// Replies that must not count as answers: an endless body stops at the cap
// while it arrives, and a 200 whose transfer is cut off is a failure; the
// request stays queued either way.
TEST_F(ServerEndToEndTest, OversizedAndCutOffRepliesFailAndTheRequestIsKept) {
  struct Case {
    const char* name;
    ProtocolTestServer::Reply reply;
    const char* logged;
  };
  ProtocolTestServer::Reply endless;
  endless.stream = std::size_t{64} << 20;
  ProtocolTestServer::Reply cut;
  cut.body = Common(0);
  cut.cut = true;
  const Case cases[] = {{"64 MB endless reply", endless, "larger than 4194304 bytes"},
                        {"cut off after a 200", cut, "reply failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    server->SetHandler([&c](const ProtocolTestServer::Seen&) { return c.reply; });
    const double start = engine::Time::realtimeAsDouble();
    Send(NewGrant(9, 90), SendType::eCache, 1, 10);
    ASSERT_TRUE(Pump([&] { return !responses.empty(); }, 20000));
    EXPECT_LT(engine::Time::realtimeAsDouble() - start, 5.0);
    EXPECT_FALSE(responses[0].IsSuccess());
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0]->trycount, 1);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_TRUE(bag.empty());
  }
}

TEST_F(ServerEndToEndTest, AServerThatStopsMidQueueGetsEveryRequestOnce) {
  NetCaches& queue = NetManager::mNetCache();
  for (uint32_t trans = 1; trans <= 3; ++trans) {
    auto entry = std::make_shared<NetCacheOne>();
    auto grant = NewGrant(trans, trans * 100);
    entry->sendcode = 7;
    entry->owner = grant->m_strUserID();
    entry->data = grant;
    queue.Add(entry, false);
  }
  queue.Init();
  ASSERT_TRUE(Pump([&] { return server->hits() == 1 && queue.bCurrentSendOver; }, 20000));
  server->Stop();
  // Offline for the server: the queue keeps trying and keeps its entries.
  PumpFor(3);
  EXPECT_EQ(queue.mList.size(), 2u);
  server->Start();
  ASSERT_TRUE(Pump([&] { return queue.IsEmpty() && queue.bCurrentSendOver; }, 20000));
  EXPECT_EQ(processed, (std::map<uint32_t, int>{{1, 1}, {2, 1}, {3, 1}}));
  std::vector<uint32_t> granted;
  for (const auto& item : bag) granted.push_back(item.m_nEquipID);
  std::sort(granted.begin(), granted.end());
  EXPECT_EQ(granted, (std::vector<uint32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace Zek::Net::test
