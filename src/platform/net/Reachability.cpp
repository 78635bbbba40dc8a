#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> g_override{-1};

}  // namespace

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
  g_override = value ? static_cast<int>(*value) : -1;
}

NetworkReachability Reachability::Current() {
  int fixed = g_override.load();
  if (fixed >= 0) return static_cast<NetworkReachability>(fixed);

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

}  // namespace engine
