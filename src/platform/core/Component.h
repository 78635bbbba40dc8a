// Component: behaviour attached to a GameObject. The engine calls its hooks in
// the order written in Engine::Step; a component owns its routines and its
// delayed calls, and both stop when it is disabled or destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class RoutineRunner;

// The per-frame passes a component can take part in.
enum class Phase : std::uint8_t { Fixed = 0, Update, Late, Start, Routines, Count };

class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Life cycle, called by the engine only. Awake runs once, when the object
  // is first active in the hierarchy (at once on creation if it is); OnEnable
  // each time the component becomes enabled and active; Start once, before
  // the first FixedUpdate or Update; OnDisable when it stops being enabled and
  // active (also before OnDestroy); OnDestroy once, for awoken components.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Before a renderer of this object is drawn for a camera (Camera::current).
  virtual void OnWillRenderObject() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (OnEnable has run).
  bool isActiveAndEnabled() const { return live_; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  // Shortcuts to the same calls on gameObject(); defined in GameObject.h.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines (see Routine.h), run first up to their first wait. Refused with a
  // warning unless the component is enabled and its object active; all stop
  // when it is disabled, deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls by name on scaled time, fired at the routine pass once the
  // delay has passed (a delay of 0: this frame's pass, or the next one's if
  // it is already over). Same refusal and stop rules as routines.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // The running routines and delayed calls, created on first use.
  RoutineRunner* routines() const { return routines_.get(); }
  RoutineRunner& EnsureRoutines();

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineRunner;
  friend class PhaseList;
  friend class Transform;

  GameObject* gameObject_ = nullptr;
  std::unique_ptr<RoutineRunner> routines_;
  int phaseIndex_[static_cast<int>(Phase::Count)] = {-1, -1, -1, -1, -1};
  int updateGroup_ = 0;           // its update group, as the update pass last looked it up
  std::uint8_t phaseMask_ = 0x7;  // which of Fixed/Update/Late it takes part in
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable has run and OnDisable not yet
  bool destroyed_ = false;  // OnDestroy has run or is running
  bool isTransform_ = false;
};

}  // namespace engine

// The component templates need the whole GameObject.
#include "platform/core/GameObject.h"  // IWYU pragma: export
