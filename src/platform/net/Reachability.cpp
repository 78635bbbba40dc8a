// Reachability: the interface scan, made again only when the kernel reports
// a change of links or addresses (a netlink route socket), so that asking
// every frame costs one non-blocking read and no allocation.
#include "platform/net/Reachability.h"

#include <errno.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {
namespace {

std::atomic<int> g_override{-1};

NetworkReachability Scan() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool lan = false;
  for (ifaddrs* it = list; it != nullptr && !lan; it = it->ifa_next) {
    if (it->ifa_addr == nullptr) continue;
    int family = it->ifa_addr->sa_family;
    bool up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
    lan = up && !(it->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return lan ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// The last scan's answer and the socket that tells when it went stale.
struct Watch {
  std::mutex mutex;
  int socket = -1;
  bool opened = false;  // the socket was tried (it may have failed)
  bool scanned = false;
  NetworkReachability answer = NetworkReachability::NotReachable;
  std::chrono::steady_clock::time_point scannedAt;
};

Watch& W() {
  static Watch watch;
  return watch;
}

int OpenWatch() {
  int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
  if (fd < 0) return -1;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads every pending change report; true if there was any, or if reports
// were lost (the socket's buffer ran over).
bool DrainChanges(int fd) {
  bool changed = false;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) {
      changed = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) changed = true;
    return changed;
  }
}

}  // namespace

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
  g_override = value ? static_cast<int>(*value) : -1;
}

NetworkReachability Reachability::Current() {
  int fixed = g_override.load();
  if (fixed >= 0) return static_cast<NetworkReachability>(fixed);

  Watch& w = W();
  std::lock_guard<std::mutex> lock(w.mutex);
  if (!w.opened) {
    // Listening starts before the first scan, so no change falls between.
    w.socket = OpenWatch();
    w.opened = true;
  }
  bool stale = !w.scanned;
  if (w.socket >= 0) {
    stale = DrainChanges(w.socket) || stale;
  } else {
    // No change reports to be had: the scan is trusted for a few seconds.
    constexpr std::chrono::seconds kTrusted{2};
    stale = stale || std::chrono::steady_clock::now() - w.scannedAt >= kTrusted;
  }
  if (stale) {
    w.answer = Scan();
    w.scanned = true;
    w.scannedAt = std::chrono::steady_clock::now();
  }
  return w.answer;
}

}  // namespace engine
