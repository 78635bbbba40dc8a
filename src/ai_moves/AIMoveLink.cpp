// The move link's defaults and their reset with the engine.
#include "ai_moves/AIMoveLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

// Holds one shared set of hooks, built on the first Get() and replaced by fresh defaults on
// Reset(). The reset assigns into the same object, so references from Get() stay valid while the
// hooks filled in are lost.
AIMoveLink::Hooks Defaults() {
  AIMoveLink::Hooks h;
  h.CreateBullet =
      engine::StandIn("ai_moves/AIMoveLink.h:CreateBullet", [](EntityBase*, int32_t, engine::Vector3, float) {});
  h.TipRedCircle =
      engine::StandIn("ai_moves/AIMoveLink.h:TipRedCircle", [](EntityBase*, engine::Vector3, float, float) {});
  return h;
}

const engine::ResetRegistry::Entry kReset("ai_moves.AIMoveLink", &AIMoveLink::Reset);

}  // namespace

AIMoveLink::Hooks& AIMoveLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void AIMoveLink::Reset() { Get() = Defaults(); }
