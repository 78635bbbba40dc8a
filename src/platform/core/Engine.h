// Engine: owns every game object and drives the frame. The order of a frame
// is written once, in Step:
//   time advance; Start of components enabled since the last frame; fixed
//   steps (components' FixedUpdate, systems' FixedStep) as often as scaled time
//   allows; Start of components enabled during the fixed steps; components'
//   Update, systems' Update; routines and delayed calls; components'
//   LateUpdate, systems' LateUpdate; end-of-frame routines; destroy sweep;
//   a scene load asked during the frame; systems' EndOfFrame; Render; quit.
// A component enabled (or made) after the second Start pass gets its Start
// at the next frame's first Start pass, before its first FixedUpdate or
// Update. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/PhaseList.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Where the frame loop is; Idle between frames.
enum class FramePhase : std::uint8_t {
  Idle,
  FixedStep,
  Start,
  Update,
  Routines,
  LateUpdate,
  EndOfFrameRoutines,
  DestroySweep,
  SceneLoad,
  EndOfFrame,
  Render,
};

class Engine {
 public:
  // The headless runner, tests and benchmarks step frames of this length.
  static constexpr float kFixedFrame = 1.0f / 60.0f;

  static Engine& Instance();

  // One frame of kFixedFrame seconds.
  void Step() { Step(kFixedFrame); }
  // One frame of `realDelta` seconds of real time (clamped to
  // Time::maximumDeltaTime for the game clocks). Refused inside a frame.
  void Step(float realDelta);
  // Destroys every object at once (their OnDisable/OnDestroy run), drops
  // pending destroys and scene loads, and resets the clock, the application
  // state and the scenes' active index. Systems stay registered and get
  // OnReset; then the functions of ResetRegistry run. Refused inside a frame.
  void Reset();

  // Systems run in the order of their slots, then of registration. Not
  // owned. Registering a system twice is a programmer's mistake.
  void AddSystem(EngineSystem* system, SystemSlot slot = SystemSlot::Default) {
    AddSystem(system, static_cast<int>(slot));
  }
  // Owned by the engine until removed or the run ends; returns the system.
  EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system, SystemSlot slot = SystemSlot::Default) {
    return AddSystem(std::move(system), static_cast<int>(slot));
  }
  // The same at a position of its own among the slots' values (tests).
  void AddSystem(EngineSystem* system, int order);
  EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system, int order);
  // Safe during a frame: a removed system is not called again.
  void RemoveSystem(EngineSystem* system);

  bool inFrame() const { return phase_ != FramePhase::Idle; }
  FramePhase phase() const { return phase_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Runs `call` and reports whatever it throws as an exception log line
  // (text = the exception's message, stack = where it was called).
  template <class F>
  void Guarded(const char* where, F&& call) noexcept;

  // Life-cycle plumbing for GameObject, Component and Transform.
  Ref<GameObject> CreateObject(std::string name);
  void RefreshActive(GameObject* object);
  void RefreshComponent(Component* component);
  void RequestDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void WatchRoutines(Component* component);
  void ReportHookException(const Component* component, const char* hook, const char* what) noexcept;

 private:
  struct SystemEntry {
    EngineSystem* system;
    int order;
    std::unique_ptr<EngineSystem> owned;
  };
  struct DelayedDestroy {
    Ref<Object> object;
    double due;
  };
  friend class GameObject;
  friend class SceneManager;

  Engine();

  void AdvanceTime(float realDelta);
  void RunStarts();
  void RunPass(PhaseList& list, void (Component::*hook)(), const char* hookName);
  void RunRoutines(bool endOfFrame);
  template <class F>
  void ForEachSystem(F&& call);
  void Sweep();
  void DestroyObject(GameObject* root);
  void DestroyComponent(Component* component);
  void MarkTree(GameObject* object);
  void DisableTree(GameObject* object);
  void DestroyHooksTree(GameObject* object);
  void ReleaseTree(GameObject* object);
  void Deactivate(Component* component);
  void RemoveFromPasses(Component* component);
  void FreeGraveyard();
  void CompactSystems();
  void SetActiveSceneIndex(int index) { activeSceneIndex_ = index; }

  FramePhase phase_ = FramePhase::Idle;
  int callDepth_ = 0;
  std::vector<GameObject*> objects_;    // owned
  std::vector<GameObject*> graveyard_;  // owned, freed when nothing walks them
  std::vector<GameObject*> freeing_;    // the graveyard batch being freed
  bool freeingGraveyard_ = false;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Ref<GameObject>> needsCompaction_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<SystemEntry> systems_;
  std::vector<std::unique_ptr<EngineSystem>> graveyardSystems_;
  bool systemsHoles_ = false;
  int activeSceneIndex_ = 0;
  int systemsWalking_ = 0;
  PhaseList fixed_{Phase::Fixed};
  PhaseList update_{Phase::Update};
  PhaseList late_{Phase::Late};
  PhaseList starting_{Phase::Start};
  PhaseList routines_{Phase::Routines};
};

template <class F>
void Engine::Guarded(const char* where, F&& call) noexcept {
  ++callDepth_;
  try {
    call();
  } catch (const std::exception& e) {
    ReportHookException(nullptr, where, e.what());
  } catch (...) {
    ReportHookException(nullptr, where, "unknown exception");
  }
  --callDepth_;
}

}  // namespace engine
