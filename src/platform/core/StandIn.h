// StandIn: the defaults of the links between layers, counted. A link's
// default is wrapped as StandIn("link/Header.h:Hook", default); each call of
// the default is counted under that name, and so is every hook that still
// holds it, so that a run can tell which stand-ins answered and which hooks
// were never filled (a filled hook drops the default, which then neither
// answers nor is held).
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <utility>

namespace engine {

class StandIns {
 public:
  struct Slot {
    std::atomic<int> calls{0};
    // Copies of the default alive in hooks (and anywhere else they were copied).
    std::atomic<int> held{0};
  };
  // The slot of `name`, made at its first use; it lives as long as the
  // process.
  static Slot& SlotOf(const char* name);
  // The defaults that answered since the last reset, with their calls.
  static std::map<std::string, int> Counts();
  // The defaults some hook still holds, with the number of copies.
  static std::map<std::string, int> Held();
  static void Clear();
};

namespace detail {
// Counts itself as held while it lives, copies included.
class StandInHold {
 public:
  explicit StandInHold(std::atomic<int>* held) : held_(held) { held_->fetch_add(1, std::memory_order_relaxed); }
  StandInHold(const StandInHold& other) : held_(other.held_) { held_->fetch_add(1, std::memory_order_relaxed); }
  StandInHold& operator=(const StandInHold&) = delete;
  ~StandInHold() { held_->fetch_sub(1, std::memory_order_relaxed); }

 private:
  std::atomic<int>* held_;
};
}  // namespace detail

template <class F>
auto StandIn(const char* name, F fn) {
  StandIns::Slot* slot = &StandIns::SlotOf(name);
  return [slot, hold = detail::StandInHold(&slot->held), fn = std::move(fn)](auto&&... args) -> decltype(auto) {
    slot->calls.fetch_add(1, std::memory_order_relaxed);
    return fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
