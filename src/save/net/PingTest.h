// Measures the delay to a fixed address over and over from the moment the
// component starts and writes it to the debug log: up to ten looks 0.3 s
// apart, then a 1 s pause, forever. An unanswered ping counts as 999 ms.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/net/Ping.h"

namespace Zek::Net {

class PingTest : public engine::Component {
 public:
  // The address pinged (numeric); a setting, empty by default.
  static inline std::string DefaultIP;
  // The port the engine's ping connects to.
  static inline int Port = 80;

  std::string IP = DefaultIP;
  std::unique_ptr<engine::Ping> ping;
  float delayTime = 0;

  void Start() override;

 private:
  engine::Routine PingLoop();
};

}  // namespace Zek::Net
