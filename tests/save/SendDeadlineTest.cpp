// The send's one deadline against the local HTTPS server: every attempt and
// every re-send after a malformed reply ends when the whole send's time
// (attempts x spacing from its start) is up, each request is given only the
// time left, and a reply that comes later changes nothing.
#include <cmath>

#include "NetFixture.h"
#include "save/net/HTTPSendClient.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

class SendDeadlineTest : public NetFixture {
 protected:
  HTTPSendClient* Client() { return NetManager::NetNode()->GetComponent<HTTPSendClient>(); }
  // The time-out a request of attempt `index` was given: what was left of
  // the send when it went out.
  int GivenTimeout(int index) {
    HTTPSendClient* client = Client();
    if (client == nullptr || client->uwrlist.count(index) == 0 || !client->uwrlist[index]) return -1;
    return client->uwrlist[index]->timeout();
  }
  // After the deadline: one time-out answer, the request kept in the queue
  // with its failure counted, the attempts gone, and a held reply that comes
  // afterwards answers nothing more.
  void ExpectOneTimeOutKept(double answerAt) {
    ASSERT_TRUE(Pump([&] { return !responses.empty(); }, 4000));
    EXPECT_NEAR(answeredAt[0], answerAt, 0.05);
    EXPECT_TRUE(responses[0].IsTimeOut());
    EXPECT_EQ(Client(), nullptr);
    server->ReleaseHeld();
    PumpFor(1);
    EXPECT_EQ(responses.size(), 1u);
    const auto queue = Queue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->trycount, 1);
  }
};

// A server that never answers: the attempts start `spacing` apart, each is
// given the time left until the common deadline, and the send ends there
// once, whatever the number of attempts.
TEST_F(SendDeadlineTest, EveryAttemptEndsAtTheSendsOneDeadline) {
  struct Case {
    int attempts;
    int spacing;
  };
  for (const Case c : {Case{1, 4}, Case{2, 3}, Case{3, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.attempts << " attempts, " << c.spacing << " s apart");
    SetUp();
    server->SetHandler([](const ProtocolTestServer::Seen&) { return ProtocolTestServer::Reply{200, "", {}, true}; });
    const double begin = engine::Time::realtimeAsDouble();
    const double deadline = begin + c.attempts * c.spacing;
    Send(std::make_shared<CReqItemPacket>(), SendType::eCache, c.attempts, c.spacing);
    for (int i = 0; i < c.attempts; ++i) {
      ASSERT_TRUE(Pump([&] { return server->hits() == i + 1; }, 1000)) << "attempt " << i;
      const double sentAt = Client()->starttimes[i];
      EXPECT_NEAR(sentAt - begin, i * c.spacing, 0.05);
      EXPECT_EQ(GivenTimeout(i), static_cast<int>(std::ceil(deadline - sentAt))) << "attempt " << i;
    }
    ExpectOneTimeOutKept(deadline);
    EXPECT_EQ(server->hits(), c.attempts);
    TearDown();
  }
}

// A malformed reply that comes late is sent again, but the re-send gets only
// what is left of the send and ends with it: the deadline does not start
// over with each re-send.
TEST_F(SendDeadlineTest, AResendAfterAMalformedReplyKeepsTheDeadline) {
  std::string wrongTag = Common(0);
  wrongTag[0] = 0x0C;
  int requests = 0;
  server->SetHandler([&](const ProtocolTestServer::Seen&) {
    // The first reply is held until the test lets it go, and malformed;
    // every later one is held for good.
    return ++requests == 1 ? ProtocolTestServer::Reply{200, wrongTag, {}, true}
                           : ProtocolTestServer::Reply{200, "", {}, true};
  });
  const double begin = engine::Time::realtimeAsDouble();
  Send(std::make_shared<CReqItemPacket>(), SendType::eCache, 1, 4);
  PumpFor(2.5);
  ASSERT_EQ(server->hits(), 1);
  EXPECT_EQ(GivenTimeout(0), 4);
  server->ReleaseHeld();
  ASSERT_TRUE(Pump([&] { return server->hits() == 2; }));
  const double resentAt = Client()->starttimes[0];
  EXPECT_GT(resentAt - begin, 2.4);
  EXPECT_EQ(GivenTimeout(0), static_cast<int>(std::ceil(begin + 4 - resentAt)));
  EXPECT_LT(GivenTimeout(0), 4);
  EXPECT_TRUE(log.Contains("malformed reply"));
  ExpectOneTimeOutKept(begin + 4);
  EXPECT_EQ(server->hits(), 2);
}

}  // namespace
}  // namespace Zek::Net::test
