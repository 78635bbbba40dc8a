// The connectivity checks against 127.0.0.1: the repeating delay log with
// its "No network!" fallback, and the one-shot ping with its callback, its
// time-out, the no-network answer and the one-at-a-time rule, and the
// unsigned login exchange with a local test server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "NetFixture.h"
#include "framework/LogCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/Reachability.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "save/net/PingTest.h"
#include "save/net/Samples.h"
#include "save/net/ServicePing.h"

namespace Zek::Net::test {
namespace {

// A TCP port on 127.0.0.1 that completes handshakes (the kernel's backlog
// answers; nothing is accepted), or, when closed, one that refuses them.
class LoopbackPort {
 public:
  // Binding to port 0 lets the kernel pick a free port, so getsockname has to follow the bind to
  // learn the number. The refusing kind binds too and then closes its socket, which leaves a port
  // number that was free a moment ago and has no listener.
  explicit LoopbackPort(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (listening) {
      EXPECT_EQ(::listen(fd_, 16), 0);
    } else {
      ::close(fd_);
      // The descriptor number may be handed out again after the close, so it is forgotten here to
      // keep the destructor from closing someone else's.
      fd_ = -1;
    }
  }
  ~LoopbackPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  // The object owns its descriptor; a copy would close it a second time.
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The ping settings are static and outlive a test, so they are reset on both sides of each one.
// Reachability is overridden so that the results do not depend on the network of the machine
// running the tests.
class ConnectivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    ServicePing::Reset();
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    ServicePing::Reset();
    ServicePing::PingAddress.clear();
    PingTest::DefaultIP.clear();
    engine::Reachability::SetOverride(std::nullopt);
  }
  // Frames of 1/60 s; a short real pause each so loopback handshakes finish.
  static void Run(float seconds) {
    // Rounding keeps a product such as 0.3 x 60 from falling just under 18 and losing a frame.
    // Game time and real time are separate: 3.5 s are 210 frames but may take only about 42 ms of
    // sleeping.
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      engine::Engine::Instance().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  static int Lines(const LogCapture& log, const std::string& part) {
    int n = 0;
    // The comparison adds 0 or 1, so a line counts once even when it holds the text twice.
    for (const auto& line : log.lines) n += line.text.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(ConnectivityTest, PingTestLogsTheDelayOrNoNetworkEveryRound) {
  LoopbackPort open(true);
  LoopbackPort closed(false);
  const struct {
    const char* what;
    int port;
    float seconds;
    const char* line;
    // For the answering port, looks that succeed at once log at about 0, 1, 2 and 3 s, four lines
    // in 3.5 s; looks that need the second try log at about 0.3, 1.6 and 2.9 s, three lines. For
    // the refusing port a third line would come at about 10.1 s, after the 8.5 s have ended.
    int minRounds, maxRounds;  // rounds logged in that time
  } cases[] = {
      // A round answers at its first or second look (0.3 s later), then
      // pauses 1 s.
      {"answering", open.port(), 3.5f, "Network delay : ", 3, 4},
      // Ten looks 0.3 s apart (2.7 s) and the 1 s pause: the lines come at
      // about 2.7 s and 6.4 s.
      {"refusing", closed.port(), 8.5f, "No network!", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine::Instance().Reset();
    LogCapture log;
    PingTest::DefaultIP = "127.0.0.1";
    PingTest::Port = c.port;
    auto host = engine::GameObject::Create("PingTest");
    PingTest* test = host->AddComponent<PingTest>();
    Run(c.seconds);
    EXPECT_GE(Lines(log, c.line), c.minRounds);
    EXPECT_LE(Lines(log, c.line), c.maxRounds);
    if (c.port == closed.port()) {
      // 999 is the delay that stands for no answer, which is why the answering case below must
      // stay strictly under it.
      EXPECT_EQ(test->delayTime, 999.0f);
    }
    if (c.port == open.port()) {
      EXPECT_GE(test->delayTime, 0.0f);
      EXPECT_LT(test->delayTime, 999.0f);
      EXPECT_EQ(Lines(log, "No network!"), 0);
    }
  }
  // TearDown clears the address but not the port, so the port is put back here for later tests.
  PingTest::Port = 80;
}

TEST_F(ConnectivityTest, ServicePingAnswersOnceAndGoes) {
  LoopbackPort open(true);
  LoopbackPort closed(false);
  const struct {
    const char* what;
    int port;
    engine::NetworkReachability reach;
    bool answered;     // a time, not -1
    float answerWait;  // game seconds the answer may take
  } cases[] = {
      {"answering", open.port(), engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, 0.3f},
      {"carrier data", open.port(), engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, 0.3f},
      // 2 * 10 + 2 waits of 0.1 s.
      {"refusing", closed.port(), engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, 2.3f},
      {"no network", open.port(), engine::NetworkReachability::NotReachable, false, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine::Instance().Reset();
    // Needed in each pass, because a finished run leaves the time-out at 20 s. The refusing case
    // would then wait 20 x 10 + 2 = 202 times 0.1 s, far beyond the time given to it here.
    ServicePing::Reset();
    engine::Reachability::SetOverride(c.reach);
    ServicePing::PingAddress = "127.0.0.1";
    ServicePing::PingPort = c.port;
    std::vector<int32_t> first, second;
    ServicePing::CreatePing("any", [&](int32_t ms) { first.push_back(ms); });
    // The second request is dropped and not queued: its callback stays silent even after the first
    // has been answered.
    ServicePing::CreatePing("any", [&](int32_t ms) { second.push_back(ms); });  // ignored: one is running
    if (!c.answered && c.reach != engine::NetworkReachability::NotReachable) {
      // The refusing case is due after 22 waits, about 2.2 s, so nothing may have arrived at 2.0
      // s. The case without a network is left out, since it answers within a few frames.
      Run(2.0f);
      EXPECT_TRUE(first.empty()) << "answered before its time-out";
    }
    Run(c.answerWait);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    if (c.answered) {
      EXPECT_GE(first[0], 0);
    } else {
      EXPECT_EQ(first[0], -1);
    }
    // Some more frames let the finished ping go away and would reveal a second answer.
    Run(0.1f);
    EXPECT_FALSE(ServicePing::IsRunning());
    EXPECT_EQ(first.size(), 1u);
    // After a run the time-out is 20 s.
    EXPECT_EQ(ServicePing::Timeout(), 20);
  }
  ServicePing::PingPort = 80;
}

TEST_F(ConnectivityTest, ServicePingIgnoresBadRequestsAndTimeouts) {
  std::vector<int32_t> answers;
  // An empty name or a missing callback starts nothing, and the callback given with the empty name
  // is not called with -1 either.
  ServicePing::CreatePing("", [&](int32_t ms) { answers.push_back(ms); });
  ServicePing::CreatePing("any", nullptr);
  EXPECT_FALSE(ServicePing::IsRunning());
  for (int32_t bad : {0, -5}) {
    ServicePing::SetTimeout(bad);
    EXPECT_EQ(ServicePing::Timeout(), 2);
  }
  ServicePing::SetTimeout(7);
  EXPECT_EQ(ServicePing::Timeout(), 7);
  Run(0.1f);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace Zek::Net::test

namespace Zek::Net::test {
namespace {

// The host and port of Samples are static, so they are put back before the base fixture takes down
// its server.
class SamplesTest : public NetFixture {
 protected:
  void TearDown() override {
    Samples::TestHost.clear();
    Samples::TestPort = 4433;
    NetFixture::TearDown();
  }
  // The test server's port, from its address.
  int Port() const {
    // With an empty path the address ends in its port, so the text after the last colon is the
    // number; searching from the end passes over the colon of the scheme.
    const std::string url = server->Url("");
    return std::stoi(url.substr(url.rfind(':') + 1));
  }
};

TEST_F(SamplesTest, LoginExchangeIsPutUnsignedAndLoggedWithItsHeader) {
  server->SetHandler([](const ProtocolTestServer::Seen&) { return Ok(Common(1)); });
  Samples::TestHost = "127.0.0.1";
  Samples::TestPort = Port();
  auto host = engine::GameObject::Create("Samples");
  host->AddComponent<engine::RectTransform>();
  auto* button = host->AddComponent<engine::Button>();
  host->AddComponent<Samples>();
  // The click must come after this frame, since before Start has run the button has no handler to
  // invoke.
  engine::Engine::Instance().Step();  // Start hooks the button
  button->onClick().Invoke();
  ASSERT_TRUE(Pump([&] { return log.Contains("headerTag["); }));

  const auto seen = server->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "PUT");
  EXPECT_EQ(seen[0].headers.count("TervoCheck"), 0u);
  ASSERT_GE(seen[0].body.size(), 5u);
  EXPECT_EQ(static_cast<uint8_t>(seen[0].body[0]), 0x0D);
  // The type number is sent low byte first. The casts matter because char may be signed, and a
  // byte of 0x80 or more would otherwise spoil the combined value.
  EXPECT_EQ(static_cast<uint8_t>(seen[0].body[1]) | (static_cast<uint8_t>(seen[0].body[2]) << 8), 8);
  EXPECT_NE(seen[0].body.find(Samples::TestUserID), std::string::npos);
  EXPECT_TRUE(log.Contains("postUserLoginData[" + std::to_string(seen[0].body.size()) + ": 0D"));
  const std::string reply = Common(1);
  EXPECT_TRUE(log.Contains("loginResp[" + std::to_string(reply.size()) + "]: 0D0600"));
  // The tag 0x0D is logged in decimal as 13, and the length leaves out the five header bytes,
  // hence size - 5.
  EXPECT_TRUE(log.Contains("headerTag[13] code[6] len[" + std::to_string(reply.size() - 5) + "]"));
}

TEST_F(SamplesTest, WithoutATestHostNothingIsSent) {
  auto host = engine::GameObject::Create("Samples");
  auto* samples = host->AddComponent<Samples>();
  samples->Login();
  // The condition is never met, so the pump uses up its limit and gives a wrongly sent request the
  // chance to arrive before the hits are counted.
  Pump([] { return false; }, 30);
  EXPECT_EQ(server->hits(), 0);
  EXPECT_TRUE(log.Contains("no test host"));
}

}  // namespace
}  // namespace Zek::Net::test
