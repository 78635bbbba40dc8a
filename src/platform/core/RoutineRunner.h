// RoutineRunner: the routines and delayed calls of one component, stepped by
// the engine's routine passes and stopped together when the component stops
// being enabled and active. A routine is never destroyed while it runs: a stop
// from inside marks it, and it is dropped when the runner is no longer busy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(Component* owner) : owner_(owner) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine);
  void Stop(RoutineHandle handle);
  void StopRoutines();
  // Routines and delayed calls.
  void StopAll();

  // A delayed call fires once `delay` scaled seconds have passed (at a
  // routine pass); a repeating one then every `rate` seconds, at most once
  // per pass. `rate` < 0 means once.
  void Invoke(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvokes();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;
  std::size_t routineCount() const;

  // One routine pass (or the end-of-frame pass); returns whether anything is
  // left to run.
  bool Tick(bool endOfFrame);
  bool Empty() const;

 private:
  struct Entry {
    std::uint32_t id;
    Routine::Handle handle;
    bool stopped;
  };
  struct Call {
    std::string name;
    double due;
    double rate;
    std::function<void()> call;
    bool cancelled;
  };

  // Resumes the routine as long as its waits are over; false once it ended.
  bool Advance(std::size_t index, bool endOfFrame);
  bool Ready(RoutineWait& wait, bool endOfFrame);
  void Report(const std::exception_ptr& error, const char* where);
  void Cleanup();

  Component* owner_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  std::uint32_t nextId_ = 1;
  int busy_ = 0;
};

}  // namespace engine
