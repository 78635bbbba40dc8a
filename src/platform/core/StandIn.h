// StandIn: the defaults of the links between layers, counted. A link's
// default is wrapped as StandIn("link/Header.h:Hook", default), and each call
// of the default is counted under that name, so that a run can tell which
// stand-ins answered (a filled hook replaces the default and is not counted).
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <utility>

namespace engine {

class StandIns {
 public:
  // The counter of `name`, made at its first use; it lives as long as the
  // process.
  static std::atomic<int>& Slot(const char* name);
  // The defaults that answered since the last reset, with their calls.
  static std::map<std::string, int> Counts();
  static void Clear();
};

template <class F>
auto StandIn(const char* name, F fn) {
  std::atomic<int>* calls = &StandIns::Slot(name);
  return [calls, fn = std::move(fn)](auto&&... args) -> decltype(auto) {
    calls->fetch_add(1, std::memory_order_relaxed);
    return fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
