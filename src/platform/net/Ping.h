// Measures the round trip to a host without ICMP (which needs privileges):
// a non-blocking TCP connect to address:port. The ping is done when the
// connection is established; its time is the kernel's measured round trip of
// that handshake in milliseconds. A refused, unreachable or failed connect
// never completes, as an unanswered echo would not. Polled, never blocking.
#pragma once

#include <chrono>
#include <string>

namespace engine {

class Ping {
 public:
  // `address` is a numeric IPv4 or IPv6 address (no name look-up, which could
  // block). The connect starts at once.
  explicit Ping(std::string address, int port = 80);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  bool isDone();
  // Milliseconds once done, -1 before.
  int time();
  const std::string& ip() const { return address_; }

 private:
  void Advance();
  void Stop(const std::string& why);

  std::string address_;
  int port_;
  int socket_ = -1;
  bool done_ = false;
  int time_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
