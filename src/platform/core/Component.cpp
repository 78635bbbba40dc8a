/*
 * Keeps a component's enabled flag and passes its routines and delayed calls to a RoutineRunner
 * that is created on first use. Starting either one first goes through CanRun, then registers the
 * component with the Engine through WatchRoutines. Stopping, cancelling and querying never create
 * a runner; without one there is nothing to do.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"

namespace engine {

Component::Component() = default;
// Defined here because the header only forward-declares RoutineRunner, and destroying the
// unique_ptr needs the complete type.
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // A component marked isTransform_ cannot be switched, and setting the current value again does
  // not reach the engine.
  if (isTransform_ || enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ != nullptr) Engine::Instance().RefreshComponent(this);
}

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return gameObject_ != nullptr ? gameObject_->name() : kNone;
}

namespace {
bool CanRun(const Component* c, const char* what) {
  // The second test admits a component that is not yet marked live although it is enabled on an
  // active object, provided neither is being destroyed.
  if (c->isActiveAndEnabled() || (c->enabled() && c->gameObject() != nullptr && c->gameObject()->activeInHierarchy() &&
                                  c->IsAlive() && !c->gameObject()->IsDestroyRequested())) {
    return true;
  }
  Log::Warning(std::string(what) + " refused: the component on '" + c->name() + "' is not enabled and active");
  return false;
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine || !CanRun(this, "StartRoutine")) return {};
  RoutineHandle handle;
  // Start runs the routine up to its first wait, so it may already be finished here; an empty
  // runner is then not watched.
  Engine::Instance().Guarded("StartRoutine", [&] { handle = EnsureRoutines().Start(std::move(routine)); });
  // The routine may have disabled or destroyed its own component.
  if (IsAlive() && !destroyed_ && routines_ != nullptr && !routines_->Empty()) Engine::Instance().WatchRoutines(this);
  return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
  if (routines_ != nullptr) routines_->Stop(handle);
}

void Component::StopAllRoutines() {
  // Delayed calls are kept: CancelInvoke stops those.
  if (routines_ != nullptr) routines_->StopRoutines();
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  if (!CanRun(this, "Invoke")) return;
  // The negative rate marks a single call. InvokeRepeating clamps its rate to 0 or more, so a rate
  // of -2 still repeats, as 0.
  EnsureRoutines().Invoke(std::move(name), delay, -1.0f, std::move(call));
  Engine::Instance().WatchRoutines(this);
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  if (!CanRun(this, "InvokeRepeating")) return;
  EnsureRoutines().Invoke(std::move(name), delay, std::max(0.0f, rate), std::move(call));
  Engine::Instance().WatchRoutines(this);
}

void Component::CancelInvoke(std::string_view name) {
  if (routines_ != nullptr) routines_->CancelInvoke(name);
}

void Component::CancelInvoke() {
  if (routines_ != nullptr) routines_->CancelInvokes();
}

bool Component::IsInvoking(std::string_view name) const { return routines_ != nullptr && routines_->IsInvoking(name); }
bool Component::IsInvoking() const { return routines_ != nullptr && routines_->IsInvoking(); }

RoutineRunner& Component::EnsureRoutines() {
  if (routines_ == nullptr) routines_ = std::make_unique<RoutineRunner>(this);
  return *routines_;
}

}  // namespace engine
