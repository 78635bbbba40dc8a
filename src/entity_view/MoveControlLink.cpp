// Defaults of the move controllers' link.
#include "entity_view/MoveControlLink.h"

#include "entities/EntityBase.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/core/Time.h"

namespace {

// Holds the move controllers' hooks in one shared table, filled with the defaults on first use.
// Get() hands that table out by reference, so a hook replaced through it is what later callers
// run. An engine reset calls Reset(), which puts the full default set back.
MoveControlLink::Hooks Defaults() {
  MoveControlLink::Hooks h;
  h.HasRunHolder = engine::StandIn("entity_view/MoveControlLink.h:HasRunHolder", [] { return true; });
  h.SetRunning = engine::StandIn("entity_view/MoveControlLink.h:SetRunning", [] {});
  h.PlayWalk = engine::StandIn("entity_view/MoveControlLink.h:PlayWalk", [] {});
  h.StopWalk = engine::StandIn("entity_view/MoveControlLink.h:StopWalk", [] {});
  h.PlayerMove = engine::StandIn("entity_view/MoveControlLink.h:PlayerMove", [] {});
  h.DoMoveStart = engine::StandIn("entity_view/MoveControlLink.h:DoMoveStart", [](EntityBase&) {});
  h.DoMoving = engine::StandIn("entity_view/MoveControlLink.h:DoMoving", [](EntityBase&, const JoyData&) {});
  h.DoMoveEnd = engine::StandIn("entity_view/MoveControlLink.h:DoMoveEnd", [](EntityBase&) {});
  h.FootDirection = engine::StandIn("entity_view/MoveControlLink.h:FootDirection",
                                    [](EntityBase&) -> engine::GameObject* { return nullptr; });
  h.SelfMoveBy = engine::StandIn("entity_view/MoveControlLink.h:SelfMoveBy",
                                 [](EntityBase& e, engine::Vector3 step) { e.SelfMoveBy(step); });
  // The frame time is read at each call, not once when the table is built.
  h.SmoothDeltaTime =
      engine::StandIn("entity_view/MoveControlLink.h:SmoothDeltaTime", [] { return engine::Time::deltaTime(); });
  return h;
}

}  // namespace

MoveControlLink::Hooks& MoveControlLink::Get() {
  // Built on the first call, so code that runs during static initialisation can already use it.
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the existing table: references from Get() stay valid, but hooks installed earlier
// are gone until they are installed again.
void MoveControlLink::Reset() { Get() = Defaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kMoveControlLinkReset("entity_view.MoveControlLink", &MoveControlLink::Reset);
}  // namespace
