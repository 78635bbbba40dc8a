// A one-shot ping with a callback: the delay in milliseconds, or -1 without
// network or without an answer in time. One at a time, on a kept host object
// that goes when the answer is given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/net/Ping.h"

namespace Zek::Net {

class ServicePing : public engine::Component {
 public:
  using Callback = std::function<void(int32_t)>;

  // The build's fixed ping address (numeric) and port; settings, the address
  // empty by default.
  static inline std::string PingAddress;
  static inline int PingPort = 80;

  // Starts a ping unless the callback is missing, `address` is empty or a
  // ping is running. `address` is only tested for being non-empty: the ping
  // goes to PingAddress.
  static void CreatePing(const std::string& address, Callback callback);

  static int32_t Timeout() { return s_timeout; }
  static void SetTimeout(int32_t seconds) {
    if (seconds > 0) s_timeout = seconds;
  }
  static bool IsRunning() { return s_servicePing != nullptr; }

  // Back to the start state (tests).
  static void Reset();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PingRoutine();
  void Answer(int32_t ms);

  static inline std::string s_ip;
  static inline Callback s_callback;
  static inline ServicePing* s_servicePing = nullptr;
  static inline int32_t s_timeout = 2;

  std::unique_ptr<engine::Ping> ping_;
  bool answered_ = false;
};

}  // namespace Zek::Net
