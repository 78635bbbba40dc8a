/*
 * Runs an endless coroutine that makes a new ping each round, polls it and keeps the latest result
 * in delayTime.
 */
#include "save/net/PingTest.h"

#include <string>
#include "framework/startup/GameDebugger.h"

namespace Zek::Net {

void PingTest::Start() { StartRoutine(PingLoop()); }

engine::Routine PingTest::PingLoop() {
  constexpr int kLooks = 10;
  for (;;) {
    ping = std::make_unique<engine::Ping>(IP, Port);
    bool done = false;
    for (int look = 1; look <= kLooks; ++look) {
      if (ping->isDone()) {
        done = true;
        break;
      }
      // No wait follows the last look: ten looks have nine waits, so a silent ping is given up
      // after about 2.7 s.
      if (look < kLooks) co_await engine::WaitForSeconds(0.3f);
    }
    if (done) {
      delayTime = static_cast<float>(ping->time());
      ping.reset();
      GameDebugger::Log("Network delay : " + std::to_string(static_cast<int>(delayTime)) + "ms");
    } else {
      delayTime = 999;
      GameDebugger::Log("No network!");
      ping.reset();
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

}  // namespace Zek::Net
