#include "platform/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Sums of frame steps are compared to fixed steps and waits with this slack,
// so that six 1/60 s frames make exactly five 0.02 s fixed steps.
constexpr double kClockSlack = 1e-9;

std::string TypeName(const void* object, const std::type_info& type) {
  if (object == nullptr) return "?";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Calls one life-cycle hook of `c` one call deeper; what it throws is
// reported under the hook's name and the frame carries on.
void CallHook(Engine& engine, int& callDepth, Component* c, void (Component::*hook)(), const char* hookName) noexcept {
  ++callDepth;
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    engine.ReportHookException(c, hookName, e.what());
  } catch (...) {
    engine.ReportHookException(c, hookName, "unknown exception");
  }
  --callDepth;
}

}  // namespace

EngineSystem::~EngineSystem() {
  if (registered_) Engine::Instance().RemoveSystem(this);
}

Engine& Engine::Instance() {
  // Never destroyed: objects' destructors must not run after the statics
  // they use are gone at exit.
  static Engine* engine = new Engine;
  return *engine;
}

Engine::Engine() = default;

// ---------------------------------------------------------------- the frame

void Engine::Step(float realDelta) {
  if (inFrame()) {
    Log::Error("Engine.Step called from inside a frame; ignored");
    return;
  }
  if (!std::isfinite(realDelta) || realDelta < 0) {
    Log::Error("Engine.Step: bad frame delta " + std::to_string(realDelta) + ", using 0");
    realDelta = 0;
  }
  auto& clock = detail::TimeData();

  // 1. Time advances.
  AdvanceTime(realDelta);

  // 2. Components enabled since the last pass start before their first
  //    fixed step or update.
  phase_ = FramePhase::Start;
  RunStarts();

  // 3. As many fixed steps as scaled time allows: components' FixedUpdate,
  //    then systems' FixedStep.
  const double fixedStep = clock.fixedDeltaTime;
  while (clock.fixedAccumulator + kClockSlack >= fixedStep) {
    clock.fixedAccumulator -= fixedStep;
    clock.fixedTime += fixedStep;
    clock.inFixedStep = true;
    phase_ = FramePhase::FixedStep;
    RunPass(fixed_, &Component::FixedUpdate, "FixedUpdate");
    ForEachSystem([&](EngineSystem* s) { s->FixedStep(clock.fixedDeltaTime); });
    clock.inFixedStep = false;
  }

  // 4. Start for components enabled during the fixed steps. Components
  //    enabled later in this frame start at the next frame's start pass.
  phase_ = FramePhase::Start;
  RunStarts();

  // 5. Components' Update, then systems' Update.
  phase_ = FramePhase::Update;
  RunPass(update_, &Component::Update, "Update");
  ForEachSystem([&](EngineSystem* s) { s->Update(clock.deltaTime); });

  // 6. Routines and delayed calls.
  phase_ = FramePhase::Routines;
  RunRoutines(false);

  // 7. Components' LateUpdate, then systems' LateUpdate.
  phase_ = FramePhase::LateUpdate;
  RunPass(late_, &Component::LateUpdate, "LateUpdate");
  ForEachSystem([&](EngineSystem* s) { s->LateUpdate(clock.deltaTime); });

  // 8. Routines waiting for the end of the frame.
  phase_ = FramePhase::EndOfFrameRoutines;
  RunRoutines(true);

  // 9. Destroy sweep: OnDisable, OnDestroy, handles turn null.
  phase_ = FramePhase::DestroySweep;
  Sweep();

  // 10. A scene load asked during the frame, then a sweep of what its
  //     builder and hooks destroyed.
  phase_ = FramePhase::SceneLoad;
  SceneManager::RunPendingLoad();
  phase_ = FramePhase::DestroySweep;
  Sweep();

  // 11. Systems' EndOfFrame, then Render.
  phase_ = FramePhase::EndOfFrame;
  ForEachSystem([&](EngineSystem* s) { s->EndOfFrame(); });
  phase_ = FramePhase::Render;
  ForEachSystem([&](EngineSystem* s) { s->Render(); });

  // 12. The quit hooks, when a quit was asked during the frame.
  Application::DispatchQuitIfRequested();

  phase_ = FramePhase::Idle;
  FreeGraveyard();
  fixed_.Compact();
  update_.Compact();
  late_.Compact();
  routines_.Compact();
  CompactSystems();
}

void Engine::AdvanceTime(float realDelta) {
  auto& clock = detail::TimeData();
  float frame = std::min(realDelta, clock.maximumDeltaTime);
  clock.frameCount++;
  clock.realtime += realDelta;
  clock.unscaledDeltaTime = frame;
  clock.unscaledTime += frame;
  clock.deltaTime = frame * clock.timeScale;
  clock.smoothDeltaTime = clock.frameCount == 1
                              ? clock.deltaTime
                              : clock.smoothDeltaTime + (clock.deltaTime - clock.smoothDeltaTime) * 0.2f;
  clock.time += clock.deltaTime;
  clock.fixedAccumulator += clock.deltaTime;
}

void Engine::RunStarts() {
  // The list grows while it is walked: components made in a Start also
  // start in this pass.
  starting_.BeginWalk();
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* c = starting_[i];
    if (c == nullptr) continue;
    starting_.Remove(c);
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    CallHook(*this, callDepth_, c, &Component::Start, "Start");
    if (c->live_) {
      if (c->phaseMask_ & 1) fixed_.Add(c);
      if (c->phaseMask_ & 2) update_.Add(c);
      if (c->phaseMask_ & 4) late_.Add(c);
    }
  }
  starting_.EndWalk();
  starting_.Compact();
}

void Engine::RunPass(PhaseList& list, void (Component::*hook)(), const char* hookName) {
  // Components added during the pass (re-enabled ones) wait for the next.
  list.BeginWalk();
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c == nullptr) continue;
    CallHook(*this, callDepth_, c, hook, hookName);
  }
  list.EndWalk();
}

void Engine::RunRoutines(bool endOfFrame) {
  routines_.BeginWalk();
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    Component* c = routines_[i];
    if (c == nullptr || c->routines_ == nullptr) continue;
    ++callDepth_;
    bool more = c->routines_->Tick(endOfFrame);
    --callDepth_;
    if (!more) routines_.Remove(c);
  }
  routines_.EndWalk();
}

void Engine::WatchRoutines(Component* component) { routines_.Add(component); }

template <class F>
void Engine::ForEachSystem(F&& call) {
  ++systemsWalking_;
  for (std::size_t i = 0, n = systems_.size(); i < n; ++i) {
    EngineSystem* s = systems_[i].system;
    if (s == nullptr) continue;
    Guarded("EngineSystem", [&] { call(s); });
  }
  --systemsWalking_;
}

void Engine::ReportHookException(const Component* component, const char* hook, const char* what) noexcept {
  try {
    std::string stack = "at ";
    if (component != nullptr) {
      stack += TypeName(component, typeid(*component));
      stack += ".";
      stack += hook;
      if (component->gameObject() != nullptr) stack += " on '" + component->gameObject()->name() + "'";
    } else {
      stack += hook;
    }
    Log::Exception(what, stack);
  } catch (...) {
    // Out of memory while reporting: nothing better to do than carry on.
  }
}

// ------------------------------------------------------------------ systems

void Engine::AddSystem(EngineSystem* system, int order) {
  if (system == nullptr) return;
  ENGINE_ASSERT(!system->registered_, "Engine.AddSystem: system already registered");
  if (system->registered_) return;
  system->registered_ = true;
  SystemEntry entry{system, order, nullptr};
  // Stable by order; a system added during a frame joins at its place but is
  // first called in the next pass that reaches it.
  auto at = std::upper_bound(systems_.begin(), systems_.end(), order,
                             [](int o, const SystemEntry& e) { return e.system != nullptr && o < e.order; });
  if (systemsWalking_ > 0) {
    systems_.push_back(std::move(entry));
  } else {
    systems_.insert(at, std::move(entry));
  }
}

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
  EngineSystem* raw = system.get();
  if (raw == nullptr || raw->registered_) return raw;
  AddSystem(raw, order);
  for (auto& e : systems_) {
    if (e.system == raw) e.owned = std::move(system);
  }
  return raw;
}

void Engine::RemoveSystem(EngineSystem* system) {
  for (auto& e : systems_) {
    if (e.system != system || system == nullptr) continue;
    system->registered_ = false;
    e.system = nullptr;
    systemsHoles_ = true;
    if (e.owned != nullptr) {
      // Deleting the system from inside its own call would pull the floor from under it.
      if (systemsWalking_ > 0 || inFrame()) {
        graveyardSystems_.push_back(std::move(e.owned));
      } else {
        e.owned.reset();
      }
    }
  }
  if (systemsWalking_ == 0) CompactSystems();
}

void Engine::CompactSystems() {
  if (!systemsHoles_ || systemsWalking_ > 0) return;
  systems_.erase(
      std::remove_if(systems_.begin(), systems_.end(), [](const SystemEntry& e) { return e.system == nullptr; }),
      systems_.end());
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
  systemsHoles_ = false;
  graveyardSystems_.clear();
}

// ---------------------------------------------------------------- objects

Ref<GameObject> Engine::CreateObject(std::string name) {
  auto* object = new GameObject(std::move(name));
  object->sceneIndex_ = activeSceneIndex_;
  object->engineIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(object);
  auto* transform = new Transform();
  object->transform_ = transform;
  object->Attach(std::unique_ptr<Component>(transform), 0);
  RefreshActive(object);
  return Ref<GameObject>(object);
}

void Engine::RefreshActive(GameObject* object) {
  if (object == nullptr) return;
  Transform* parent = object->transform_->parent();
  bool active = object->activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
  if (active == object->activeInHierarchy_) return;
  object->activeInHierarchy_ = active;
  // Hooks may add or remove components and children: walk by index and
  // re-check the bounds; every step is idempotent.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    if (Component* c = object->components_[i].get()) RefreshComponent(c);
  }
  Transform* t = object->transform_;
  for (std::size_t i = 0; i < t->childCount(); ++i) RefreshActive(t->GetChild(i)->gameObject());
}

void Engine::RefreshComponent(Component* c) {
  if (c == nullptr || c->destroyed_) return;
  GameObject* object = c->gameObject_;
  if (object->activeInHierarchy_ && !c->awoken_ && !object->destroying_) {
    c->awoken_ = true;
    if (!c->isTransform_) {
      CallHook(*this, callDepth_, c, &Component::Awake, "Awake");
    }
    if (c->destroyed_) return;
  }
  bool shouldLive = c->enabled_ && c->awoken_ && object->activeInHierarchy_ && !object->destroying_;
  if (shouldLive && !c->live_) {
    c->live_ = true;
    if (c->isTransform_) return;
    CallHook(*this, callDepth_, c, &Component::OnEnable, "OnEnable");
    if (!c->live_) return;  // disabled again from inside OnEnable
    if (!c->started_) {
      starting_.Add(c);
    } else {
      if (c->phaseMask_ & 1) fixed_.Add(c);
      if (c->phaseMask_ & 2) update_.Add(c);
      if (c->phaseMask_ & 4) late_.Add(c);
    }
  } else if (!shouldLive && c->live_) {
    Deactivate(c);
  }
}

void Engine::Deactivate(Component* c) {
  c->live_ = false;
  if (c->isTransform_) return;
  RemoveFromPasses(c);
  if (c->routines_ != nullptr) c->routines_->StopAll();
  CallHook(*this, callDepth_, c, &Component::OnDisable, "OnDisable");
}

void Engine::RemoveFromPasses(Component* c) {
  fixed_.Remove(c);
  update_.Remove(c);
  late_.Remove(c);
  starting_.Remove(c);
}

// ---------------------------------------------------------------- destroy

void Engine::RequestDestroy(Object* object, float delay) {
  if (object == nullptr || !object->IsAlive()) return;
  if (auto* c = dynamic_cast<Component*>(object); c != nullptr && c->isTransform_) {
    Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject instead ('" + c->gameObject()->name() +
               "')");
    return;
  }
  if (std::isfinite(delay) && delay > 0) {
    delayedDestroy_.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
    return;
  }
  if (object->destroyRequested_) return;
  object->destroyRequested_ = true;
  pendingDestroy_.push_back(Ref<Object>(object));
}

void Engine::DestroyNow(Object* object) {
  if (object == nullptr || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->isTransform_) {
      Log::Error("DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject instead ('" +
                 c->gameObject()->name() + "')");
      return;
    }
    DestroyComponent(c);
  }
  if (!inFrame() && callDepth_ == 0) FreeGraveyard();
}

void Engine::Sweep() {
  const double now = Time::timeAsDouble();
  if (!delayedDestroy_.empty()) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < delayedDestroy_.size(); ++i) {
      DelayedDestroy entry = delayedDestroy_[i];
      if (entry.object == nullptr) continue;
      if (now + kClockSlack >= entry.due) {
        RequestDestroy(entry.object.Get(), 0);
      } else {
        delayedDestroy_[out++] = entry;
      }
    }
    delayedDestroy_.resize(out);
  }
  // OnDestroy may ask for more destroys: they are swept in this same pass.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* object = pendingDestroy_[i].Get();
    if (object != nullptr) DestroyNow(object);
  }
  pendingDestroy_.clear();
}

void Engine::DestroyObject(GameObject* root) {
  if (root->destroying_) return;
  // The whole subtree is marked first so no hook can re-enable part of it.
  MarkTree(root);
  DisableTree(root);
  DestroyHooksTree(root);
  root->transform_->Unlink();
  ReleaseTree(root);
}

void Engine::MarkTree(GameObject* object) {
  object->destroying_ = true;
  object->destroyRequested_ = true;
  Transform* t = object->transform_;
  for (std::size_t i = 0; i < t->childCount(); ++i) MarkTree(t->GetChild(i)->gameObject());
}

void Engine::DisableTree(GameObject* object) {
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c != nullptr && c->live_) Deactivate(c);
  }
  Transform* t = object->transform_;
  for (std::size_t i = 0; i < t->childCount(); ++i) DisableTree(t->GetChild(i)->gameObject());
}

void Engine::DestroyHooksTree(GameObject* object) {
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c == nullptr || c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_ && !c->isTransform_) {
      CallHook(*this, callDepth_, c, &Component::OnDestroy, "OnDestroy");
    }
    if (c->routines_ != nullptr) c->routines_->StopAll();
  }
  Transform* t = object->transform_;
  for (std::size_t i = 0; i < t->childCount(); ++i) DestroyHooksTree(t->GetChild(i)->gameObject());
}

void Engine::ReleaseTree(GameObject* object) {
  for (auto& c : object->components_) {
    if (c == nullptr) continue;
    RemoveFromPasses(c.get());
    routines_.Remove(c.get());
    c->ReleaseHandle();
  }
  Transform* t = object->transform_;
  for (std::size_t i = 0; i < t->childCount(); ++i) ReleaseTree(t->GetChild(i)->gameObject());
  object->ReleaseHandle();
  // Swap-remove from the live list.
  auto index = static_cast<std::size_t>(object->engineIndex_);
  if (index < objects_.size() && objects_[index] == object) {
    objects_[index] = objects_.back();
    objects_[index]->engineIndex_ = static_cast<int>(index);
    objects_.pop_back();
  }
  object->engineIndex_ = -1;
  graveyard_.push_back(object);
}

void Engine::DestroyComponent(Component* c) {
  if (c->destroyed_) return;
  c->destroyRequested_ = true;
  if (c->live_) Deactivate(c);
  c->destroyed_ = true;
  if (c->awoken_) {
    CallHook(*this, callDepth_, c, &Component::OnDestroy, "OnDestroy");
  }
  if (c->routines_ != nullptr) c->routines_->StopAll();
  RemoveFromPasses(c);
  routines_.Remove(c);
  c->ReleaseHandle();
  GameObject* object = c->gameObject_;
  // The slot stays (empty) until no one walks the component list.
  for (auto& slot : object->components_) {
    if (slot.get() == c) {
      componentGraveyard_.push_back(std::move(slot));
      needsCompaction_.push_back(Ref<GameObject>(object));
      break;
    }
  }
}

void Engine::FreeGraveyard() {
  for (auto& ref : needsCompaction_) {
    if (GameObject* o = ref.Get()) {
      auto& list = o->components_;
      list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
  }
  needsCompaction_.clear();
  componentGraveyard_.clear();
  // Freeing can in principle run destructors that destroy more; loop. The
  // batch is a kept list, so both lists keep their room from frame to frame
  // and a frame's destroys take no new storage. A call from inside one of
  // those destructors leaves the new dead to the loop already running.
  if (freeingGraveyard_) return;
  freeingGraveyard_ = true;
  while (!graveyard_.empty()) {
    freeing_.swap(graveyard_);
    for (GameObject* o : freeing_) delete o;
    freeing_.clear();
  }
  freeingGraveyard_ = false;
}

// ------------------------------------------------------------------ reset

void Engine::Reset() {
  if (inFrame()) {
    Log::Error("Engine.Reset called from inside a frame; ignored");
    return;
  }
  // OnDestroy may create objects; a few rounds catch those, and a hook that
  // keeps making new ones cannot hold the reset forever.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* o : objects_) {
      if (o->transform_->parent() == nullptr) roots.emplace_back(o);
    }
    for (auto& r : roots) {
      if (GameObject* o = r.Get()) DestroyObject(o);
    }
  }
  if (!objects_.empty()) {
    Log::Error("Engine.Reset: objects kept being created while destroying; freeing " + std::to_string(objects_.size()) +
               " without hooks");
    std::vector<GameObject*> rest;
    rest.swap(objects_);
    for (GameObject* o : rest) {
      for (auto& c : o->components_) {
        if (c != nullptr) c->ReleaseHandle();
      }
      o->ReleaseHandle();
      graveyard_.push_back(o);
    }
  }
  pendingDestroy_.clear();
  delayedDestroy_.clear();
  // Emptied before the memory goes: the fallback above leaves entries in them.
  fixed_.Clear();
  update_.Clear();
  late_.Clear();
  starting_.Clear();
  routines_.Clear();
  FreeGraveyard();
  detail::TimeData() = detail::TimeState{};
  activeSceneIndex_ = 0;
  SceneManager::ResetState();
  Application::ResetState();
  // Walked like a frame pass: a system may remove itself or add another from
  // its OnReset (an owned one removed here is freed by CompactSystems).
  ++systemsWalking_;
  for (std::size_t i = 0, n = systems_.size(); i < n; ++i) {
    EngineSystem* s = systems_[i].system;
    if (s != nullptr) Guarded("EngineSystem.OnReset", [&] { s->OnReset(); });
  }
  --systemsWalking_;
  CompactSystems();
  ResetRegistry::RunAll();
}

}  // namespace engine
