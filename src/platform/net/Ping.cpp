/*
 * Starts a non-blocking connect in the constructor and looks at its progress only when isDone or
 * time is called, as both go through Advance. An open socket_ means that the attempt is still
 * running. Success closes it with done_ set; failure closes it with done_ left false, so a failed
 * ping stays at time -1 and a caller that waits needs its own limit.
 */
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

Ping::Ping(std::string address, int port) : address_(std::move(address)), port_(port) {
  start_ = std::chrono::steady_clock::now();
  sockaddr_storage target{};
  socklen_t length = 0;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
  if (port_ <= 0 || port_ > 65535) {
    Stop("bad port " + std::to_string(port_));
    return;
  }
  if (inet_pton(AF_INET, address_.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port_));
    length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, address_.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port_));
    length = sizeof(sockaddr_in6);
  } else {
    Stop("not a numeric address");
    return;
  }
  socket_ = ::socket(target.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) {
    Stop(std::strerror(errno));
    return;
  }
  // EINPROGRESS is the usual answer of a non-blocking connect: the handshake goes on and Advance
  // picks up its outcome.
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&target), length) != 0 && errno != EINPROGRESS) {
    Stop(std::strerror(errno));
    return;
  }
  Advance();
}

Ping::~Ping() {
  if (socket_ >= 0) ::close(socket_);
}

void Ping::Stop(const std::string& why) {
  Log::Warning("Ping " + address_ + ":" + std::to_string(port_) + " gets no answer: " + why);
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

void Ping::Advance() {
  if (done_ || socket_ < 0) return;
  pollfd fd{socket_, POLLOUT, 0};
  // With a zero time-out poll returns at once; 0 means the connect is still pending.
  if (::poll(&fd, 1, 0) <= 0) return;
  // A socket also turns writable when its connect failed, so SO_ERROR has to tell the two apart.
  int error = 0;
  socklen_t len = sizeof(error);
  if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
  if (error != 0) {
    Stop(std::strerror(error));
    return;
  }
  // The kernel timed the handshake itself; the frame at which we noticed it
  // would only add up to a frame of delay.
  tcp_info info{};
  socklen_t infoLen = sizeof(info);
  if (::getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &info, &infoLen) == 0 && info.tcpi_rtt > 0) {
    // tcpi_rtt is in microseconds, and adding 500 rounds to the nearest millisecond: 12600 gives
    // 13, 400 gives 0.
    time_ = static_cast<int>((info.tcpi_rtt + 500) / 1000);
  } else {
    time_ = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
  }
  done_ = true;
  ::close(socket_);
  socket_ = -1;
}

bool Ping::isDone() {
  Advance();
  return done_;
}

int Ping::time() {
  Advance();
  return time_;
}

}  // namespace engine
