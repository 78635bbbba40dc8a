// RoutineRunner: the routines and delayed calls of one component, stepped by
// the engine's routine passes and stopped together when the component stops
// being enabled and active.
#pragma once

namespace engine {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(Component* owner) : owner_(owner) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // One pass; returns whether anything is left to run.
  bool Tick(bool endOfFrame);
  void StopAll();
  bool Empty() const;

 private:
  Component* owner_;
};

}  // namespace engine
