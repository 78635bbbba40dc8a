// Defaults of the move controllers' link.
#include "entity_view/MoveControlLink.h"

#include "entities/EntityBase.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"

namespace {

MoveControlLink::Hooks Defaults() {
  MoveControlLink::Hooks h;
  h.HasRunHolder = [] { return true; };
  h.SetRunning = [] {};
  h.PlayWalk = [] {};
  h.StopWalk = [] {};
  h.PlayerMove = [] {};
  h.DoMoveStart = [](EntityBase&) {};
  h.DoMoving = [](EntityBase&, const JoyData&) {};
  h.DoMoveEnd = [](EntityBase&) {};
  h.FootDirection = [](EntityBase&) -> engine::GameObject* { return nullptr; };
  h.SelfMoveBy = [](EntityBase& e, engine::Vector3 step) { e.SelfMoveBy(step); };
  h.SmoothDeltaTime = [] { return engine::Time::deltaTime(); };
  return h;
}

}  // namespace

MoveControlLink::Hooks& MoveControlLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void MoveControlLink::Reset() { Get() = Defaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kMoveControlLinkReset("entity_view.MoveControlLink", &MoveControlLink::Reset);
}  // namespace
