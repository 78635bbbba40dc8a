// Reachability and the TCP ping, against 127.0.0.1 only.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "NetPump.h"
#include "TlsTestServer.h"
#include "platform/core/Log.h"
#include "platform/net/Ping.h"
#include "platform/net/Reachability.h"

namespace engine {
namespace {

TEST(ReachabilityTest, OverrideWinsAndTheScanAnswersAKnownValue) {
  for (auto value : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                     NetworkReachability::ReachableViaLocalAreaNetwork}) {
    Reachability::SetOverride(value);
    EXPECT_EQ(Reachability::Current(), value);
  }
  // Clears the override, which would otherwise outlast this test, and makes Current scan the
  // machine instead.
  Reachability::SetOverride(std::nullopt);
  NetworkReachability scanned = Reachability::Current();
  // The answer depends on the interfaces of the machine that runs the test, so either value
  // passes. A scan is not expected to report the carrier network.
  EXPECT_TRUE(scanned == NetworkReachability::NotReachable ||
              scanned == NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
}

// A port on 127.0.0.1 that nothing listens on: bound, then closed.
int FreePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  // The port stays 0 from the initialisation above, which asks the system to pick a free one.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    close(s);
    return 0;
  }
  socklen_t len = sizeof(addr);
  // Only the system knows which port it picked, so it is read back before the socket is closed.
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  close(s);
  return ntohs(addr.sin_port);
}

TEST(PingTest, AnswersWithATimeOnlyWhenTheHostAnswers) {
  Log::SetConsole(false);
  int warnings = 0;
  int id = Log::AddListener([&](const std::string&, const std::string&, LogKind kind) {
    if (kind == LogKind::Warning) ++warnings;
  });
  test::TlsTestServer server;

  Ping answered("127.0.0.1", server.port());
  EXPECT_TRUE(test::PumpUntil([&] { return answered.isDone(); }, 500));
  EXPECT_GE(answered.time(), 0);
  EXPECT_LT(answered.time(), 1000);
  EXPECT_EQ(answered.ip(), "127.0.0.1");

  struct Case {
    const char* address;
    int port;
  };
  // A port without a listener, a host name in place of a numeric address, and port 0. Each leaves
  // the ping undone with a time of -1 and logs exactly one warning.
  const Case silent[] = {{"127.0.0.1", FreePort()}, {"localhost", 80}, {"127.0.0.1", 0}};
  for (const Case& c : silent) {
    SCOPED_TRACE(c.address);
    warnings = 0;
    Ping ping(c.address, c.port);
    // The pump returns false only after all 50 frames, at least 50 * 2 ms = 100 ms, so a late
    // answer within that time would be noticed.
    EXPECT_FALSE(test::PumpUntil([&] { return ping.isDone(); }, 50));
    EXPECT_EQ(ping.time(), -1);
    EXPECT_EQ(warnings, 1);
  }
  // The listener writes to a local counter, so it is removed before the test returns.
  Log::RemoveListener(id);
  Log::SetConsole(true);
}

}  // namespace
}  // namespace engine
