// How the device reaches the network: none, carrier data or a local network.
// On Linux a network interface other than loopback that is up and has an
// address counts as a local network; the scan is made again only when the
// system reports a change. Tests and tools may fix the answer.
#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability : int {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Reachability {
 public:
  static NetworkReachability Current();
  // A fixed answer in place of the interface scan; nullopt goes back to it.
  static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
