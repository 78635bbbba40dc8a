// The unsent-request queue: its file and restore after a restart, the try
// limit, sending one entry at a time and never during a run, rotation of
// failing entries, account changes and the binding of entries to the player
// who made them.
#include <fstream>

#include "NetFixture.h"
#include "framework/links/GameLogic.h"
#include "save/net/HTTPSendClient.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

std::shared_ptr<NetCacheOne> Entry(std::shared_ptr<CProtocolBase> request, int tries = 0) {
  auto entry = std::make_shared<NetCacheOne>();
  entry->sendcode = request->GetMsgType();
  entry->trycount = tries;
  entry->owner = request->m_strUserID();
  entry->data = std::move(request);
  return entry;
}

std::shared_ptr<CReqItemPacket> Grant(uint32_t trans) {
  auto grant = std::make_shared<CReqItemPacket>();
  grant->m_nTransID = trans;
  grant->m_nCoinAmount = trans * 10;
  return grant;
}

// The transaction id of a request body as the server sees it.
uint32_t RequestQueueTestTransOf(const std::string& packet) {
  const std::vector<uint8_t> bytes(packet.begin(), packet.end());
  CustomBinaryReader reader(std::span<const uint8_t>(bytes).subspan(5));
  CReqItemPacket sent;
  sent.ReadFromStream(reader);
  return sent.m_nTransID;
}

class RequestQueueTest : public NetFixture {
 protected:
  void WriteFile(uint64_t id, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / NetCaches::GetFileName(id)) << text;
  }
  std::string ReadFile(uint64_t id) { return NetSaveLink::Get().ReadFile(NetCaches::GetFileName(id)); }
  // A fresh start of the app: the queue is read again from its files.
  // The engine reset puts every Link back to its defaults; the player and
  // device a test chose are the same after the restart.
  void Restart() {
    auto uuid = NetSaveLink::Get().GetUUID;
    const std::string user = NetSaveLink::defaultUserID;
    const uint64_t serverUser = NetSaveLink::defaultServerUserID;
    engine::Engine::Instance().Reset();
    InstallLinks();
    NetSaveLink::Get().GetUUID = uuid;
    NetSaveLink::defaultUserID = user;
    NetSaveLink::defaultServerUserID = serverUser;
    NetManager::Reset();
  }
};

TEST_F(RequestQueueTest, FileNamesAndRestoreAfterARestart) {
  EXPECT_EQ(NetCaches::GetFileName(42), "42-netcache.txt");
  NetCaches& queue = NetManager::mNetCache();
  queue.Add(Entry(Grant(1)), true);
  auto life = std::make_shared<CLifeTransPacket>();
  life->m_nTransID = 2;
  life->m_nMaterial = 3;
  life->m_nType = 5;
  queue.Add(Entry(life), true);
  auto combine = std::make_shared<CEquipCompositeTrans>();
  combine->m_nTransID = 3;
  combine->m_arrCompositeInfo.resize(2);
  combine->m_arrCompositeInfo[1].m_nEquipID = 1001;
  queue.Add(Entry(combine), false);
  const std::string stored = ReadFile(42);
  EXPECT_NE(stored.find("\"serveruserid\":42"), std::string::npos);
  EXPECT_NE(stored.find("\"m_nCoinAmount\":10"), std::string::npos);

  Restart();
  const auto restored = Queue();
  ASSERT_EQ(restored.size(), 3u);
  EXPECT_EQ(restored[0]->sendcode, 7);
  EXPECT_EQ(restored[1]->sendcode, 13);
  EXPECT_EQ(restored[2]->sendcode, 18);
  for (const auto& entry : restored) EXPECT_EQ(entry->trycount, 0);  // tries start again
  EXPECT_EQ(std::static_pointer_cast<CReqItemPacket>(restored[0]->data)->m_nCoinAmount, 10u);
  EXPECT_EQ(std::static_pointer_cast<CLifeTransPacket>(restored[1]->data)->m_nType, 5);
  EXPECT_EQ(std::static_pointer_cast<CEquipCompositeTrans>(restored[2]->data)->m_arrCompositeInfo[1].m_nEquipID, 1001u);
  // A restored request fetches its head afresh, under its own player.
  EXPECT_EQ(restored[0]->data->m_strUserID(), "u1");
}

TEST_F(RequestQueueTest, DamagedFilesRestoreWhatComesBeforeTheDamage) {
  const struct {
    const char* what;
    std::string text;
    std::size_t kept;
  } cases[] = {
      {"not JSON", "{{{", 0},
      {"no list", "{\"serveruserid\":42}", 0},
      {"second entry damaged",
       "{\"mList\":[{\"sendcode\":7,\"trycount\":3,\"owner\":\"u1\",\"data\":{\"m_nTransID\":1}},"
       "{\"sendcode\":13,\"data\":{\"m_nType\":\"x\"}}]}",
       1},
      {"a type with no request class skipped",
       "{\"mList\":[{\"sendcode\":99,\"data\":{}},{\"sendcode\":12,\"owner\":\"u1\",\"data\":{}}]}", 1},
      {"types that are no 16-bit number skipped",
       "{\"mList\":[{\"sendcode\":9.4e27,\"data\":{}},{\"sendcode\":-1,\"data\":{}},{\"sendcode\":65548,"
       "\"data\":{}},{\"sendcode\":\"12\",\"data\":{}},{\"sendcode\":12,\"owner\":\"u1\",\"data\":{}}]}",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    WriteFile(42, c.text);
    EXPECT_EQ(Queue().size(), c.kept);
  }
}

// A damaged file keeps every entry that still reads, and the file itself is
// kept aside before the queue writes its list again.
TEST_F(RequestQueueTest, ADamagedFileKeepsItsReadableEntriesAndIsKeptAside) {
  const std::string one = "{\"sendcode\":7,\"trycount\":0,\"owner\":\"u1\",\"data\":{\"m_nTransID\":1}}";
  const std::string three =
      "{\"sendcode\":7,\"trycount\":0,\"owner\":\"u1\",\"data\":{\"m_nTransID\":3,\"m_nInfo\":\"}{\"}}";
  const struct {
    const char* what;
    std::string text;
    std::vector<uint32_t> kept;
  } cases[] = {
      {"damage between entries", "{\"serveruserid\":42,\"mList\":[" + one + ",{\"sendc#@!" + three + "]}", {1, 3}},
      {"cut short", "{\"serveruserid\":42,\"mList\":[" + one + "," + three + ",{\"sendcode\":7,\"da", {1, 3}},
      {"a bad entry between good ones",
       "{\"mList\":[" + one + ",{\"sendcode\":13,\"data\":{\"m_nType\":\"x\"}}," + three + "]}",
       {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    Restart();
    WriteFile(42, c.text);
    std::vector<uint32_t> kept;
    for (const auto& entry : Queue()) kept.push_back(std::static_pointer_cast<CReqItemPacket>(entry->data)->m_nTransID);
    EXPECT_EQ(kept, c.kept);
    std::ifstream aside(folder / (NetCaches::GetFileName(42) + ".bad"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);
    EXPECT_NE(ReadFile(42).find("\"m_nTransID\":3"), std::string::npos);
  }
}

// A caching send is stored before it goes out and leaves the file only once
// its reply has been applied.
TEST_F(RequestQueueTest, AFirstSendIsStoredBeforeItGoesOut) {
  server->SetHandler([](const ProtocolTestServer::Seen&) {
    return ProtocolTestServer::Reply{200, Common(0), {}, true};
  });
  Send(Grant(8), SendType::eCache);
  EXPECT_NE(ReadFile(42).find("\"m_nTransID\":8"), std::string::npos);
  ASSERT_TRUE(Pump([&] { return server->hits() == 1; }, 20000));
  // The resend step does not send it a second time while it is in flight.
  NetManager::mNetCache().Init();
  PumpFor(0.5);
  EXPECT_EQ(server->hits(), 1);
  EXPECT_NE(ReadFile(42).find("\"m_nTransID\":8"), std::string::npos);
  server->ReleaseHeld();
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }, 20000));
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(ReadFile(42).find("\"m_nTransID\":8"), std::string::npos);
}

// Before the player has a user id, its requests are bound to the device and
// kept across launches; once an id is set they are that player's.
TEST_F(RequestQueueTest, APlayerWithoutAnIdKeepsTheQueueAcrossLaunches) {
  NetSaveLink::defaultUserID = "";
  NetSaveLink::defaultServerUserID = 0;
  NetSaveLink::Get().GetUUID = [] { return std::string("device-7"); };
  server->Stop();
  Send(Grant(5), SendType::eCache, 1, 1);
  ASSERT_TRUE(Pump([&] { return !responses.empty(); }, 20000));
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0]->owner, "device:device-7");

  Restart();
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder / NetCaches::GetFileName(0)));

  // The player gets its ids: the entry moves to its queue under its user id.
  NetSaveLink::defaultUserID = "u5";
  NetSaveLink::defaultServerUserID = 42;
  Restart();
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0]->owner, "u5");
  EXPECT_EQ(Queue()[0]->data->m_strUserID(), "u5");
  EXPECT_NE(ReadFile(42).find("\"m_nTransID\":5"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / NetCaches::GetFileName(0)));
}

// A text that is not UTF-8 (an id from outside) must not stop the queue
// file being written nor throw out of the caller's frame.
TEST_F(RequestQueueTest, TextThatIsNotUtf8IsStillStored) {
  NetCaches& queue = NetManager::mNetCache();
  auto entry = Entry(Grant(4));
  entry->owner = "u1\xff";
  ASSERT_NO_THROW(queue.Add(entry, false));
  const std::string stored = ReadFile(42);
  EXPECT_NE(stored.find("\"m_nCoinAmount\":40"), std::string::npos);
  EXPECT_NE(stored.find("u1\xEF\xBF\xBD"), std::string::npos);
}

TEST_F(RequestQueueTest, TryLimit) {
  const struct {
    int tries;
    bool counted;
    int after;  // -1: dropped
  } cases[] = {{0, true, 1}, {20, true, 21}, {21, true, -1}, {21, false, -1}, {5, false, 5}};
  for (const auto& c : cases) {
    std::filesystem::remove_all(folder);
    Restart();
    auto entry = Entry(Grant(1), c.tries);
    NetManager::mNetCache().Add(entry, c.counted);
    if (c.after < 0) {
      EXPECT_TRUE(Queue().empty()) << c.tries;
      // Never silently: the drop names the request's type.
      EXPECT_TRUE(log.Contains("request of type 7 failed 22 times and is dropped")) << c.tries;
    } else {
      ASSERT_EQ(Queue().size(), 1u) << c.tries;
      EXPECT_EQ(Queue()[0]->trycount, c.after);
    }
  }
}

// However a queued send fails (an error status, a server error, a refused
// certificate), the failure counts toward the try limit and the entry waits
// longer before each new try: 1 s, 2 s, 4 s ... (each at least half of it;
// the round trips come on top), never the queue's 0.2 s step.
TEST_F(RequestQueueTest, EveryFailureCountsAndBacksOff) {
  const struct {
    const char* what;
    int status;
    bool refuseCertificate;
  } cases[] = {{"error status", 200, false}, {"server error", 500, false}, {"refused certificate", 200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.refuseCertificate) NetConfig::PinnedKeys = {"sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="};
    server->SetHandler([&c](const ProtocolTestServer::Seen&) {
      return ProtocolTestServer::Reply{c.status, Common(8), {}, false};
    });
    NetCaches& queue = NetManager::mNetCache();
    queue.Add(Entry(Grant(1)), false);
    queue.Init();
    // The engine time at which each try ended, and the entry's try count then.
    std::vector<double> ended;
    std::vector<int> counts;
    bool wasSending = false;
    ASSERT_TRUE(Pump(
        [&] {
          const auto list = Queue();
          const bool sending = !list.empty() && list[0]->sending;
          if (wasSending && !sending && !list.empty()) {
            ended.push_back(engine::Time::realtimeAsDouble());
            counts.push_back(list[0]->trycount);
          }
          wasSending = sending;
          return ended.size() >= 5;
        },
        100000));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    for (std::size_t i = 1; i < ended.size(); ++i) {
      const double wait = static_cast<double>(1 << (i - 1));
      EXPECT_GE(ended[i] - ended[i - 1], 0.5 * wait) << i;
    }
    if (c.refuseCertificate) {
      EXPECT_EQ(server->hits(), 0);
      NetConfig::PinnedKeys.clear();
    }
    TearDown();
  }
}

TEST_F(RequestQueueTest, SendsOneAtATimeNeverDuringARunAndRotatesFailures) {
  std::atomic<bool> fail{true};
  server->SetHandler([&fail](const ProtocolTestServer::Seen&) { return Ok(fail ? Common(8) : Common(0)); });
  NetCaches& queue = NetManager::mNetCache();
  queue.Add(Entry(Grant(1)), false);
  queue.Add(Entry(Grant(2)), false);
  queue.Init();

  Zek::link::GameLogic::SetInGame(true);
  PumpFor(2);
  EXPECT_EQ(server->hits(), 0);
  Zek::link::GameLogic::SetInGame(false);

  ASSERT_TRUE(Pump([&] { return server->hits() >= 4; }, 20000));
  const auto seen = server->Requests();
  std::vector<uint32_t> order;
  for (const auto& s : seen) order.push_back(RequestQueueTestTransOf(s.body));
  EXPECT_EQ(std::vector<uint32_t>(order.begin(), order.begin() + 4), (std::vector<uint32_t>{1, 2, 1, 2}));
  // Never two at once: no more than one send component at a time.
  EXPECT_LE(NetManager::NetNode()->GetComponents<HTTPSendClient>().size(), 1u);

  fail = false;
  ASSERT_TRUE(Pump([&] { return queue.IsEmpty() && queue.bCurrentSendOver; }, 20000));
  EXPECT_NE(ReadFile(42).find("\"mList\":[]"), std::string::npos);
}

TEST_F(RequestQueueTest, AnEntryStaysStoredWhileItIsInFlight) {
  server->SetHandler([](const ProtocolTestServer::Seen&) {
    return ProtocolTestServer::Reply{200, Common(0), {}, true};
  });
  NetCaches& queue = NetManager::mNetCache();
  queue.Add(Entry(Grant(7)), false);
  queue.Init();
  ASSERT_TRUE(Pump([&] { return server->hits() == 1; }, 20000));
  // Quitting now would not lose the request: it is still in the file.
  EXPECT_NE(ReadFile(42).find("\"m_nTransID\":7"), std::string::npos);
  server->ReleaseHeld();
  ASSERT_TRUE(Pump([&] { return queue.IsEmpty() && queue.bCurrentSendOver; }, 20000));
  EXPECT_EQ(ReadFile(42).find("\"m_nTransID\":7"), std::string::npos);
}

TEST_F(RequestQueueTest, AccountChangesAndEntriesOfOtherPlayers) {
  // Entries stored before the server assigned an id join the current
  // player's queue only when that player made them.
  WriteFile(0,
            "{\"serveruserid\":0,\"mList\":["
            "{\"sendcode\":7,\"trycount\":0,\"owner\":\"u1\",\"data\":{\"m_nTransID\":1}},"
            "{\"sendcode\":7,\"trycount\":0,\"owner\":\"intruder\",\"data\":{\"m_nTransID\":2}},"
            "{\"sendcode\":7,\"trycount\":0,\"data\":{\"m_nTransID\":3}}]}");
  const auto adopted = Queue();
  ASSERT_EQ(adopted.size(), 1u);
  EXPECT_EQ(std::static_pointer_cast<CReqItemPacket>(adopted[0]->data)->m_nTransID, 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / NetCaches::GetFileName(0)));
  EXPECT_TRUE(log.Contains("another player"));

  // A queue of id 0 adopts the new id at its first step without clearing.
  NetCaches& queue = NetManager::mNetCache();
  queue.serveruserid = 0;
  queue.OnUpdate();
  EXPECT_EQ(queue.serveruserid, 42u);
  EXPECT_EQ(queue.mList.size(), 1u);

  // A change of account takes the new user's stored list; an entry added at
  // that moment is dropped with the old list.
  WriteFile(77, "{\"serveruserid\":77,\"mList\":[{\"sendcode\":13,\"owner\":\"u1\",\"data\":{\"m_nTransID\":9}}]}");
  NetSaveLink::defaultServerUserID = 77;
  queue.Add(Entry(Grant(5)), true);
  ASSERT_EQ(queue.mList.size(), 1u);
  EXPECT_EQ(queue.mList[0]->sendcode, 13);
  EXPECT_EQ(queue.serveruserid, 77u);
}

}  // namespace
}  // namespace Zek::Net::test
