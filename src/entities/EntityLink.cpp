/*
 * Builds the default set of entity hooks, holds the one set in use and puts the defaults back.
 * Get() creates that set on its first call and returns it by reference, so a subsystem installs
 * itself by assigning to its members. Reset() writes fresh defaults over the same set, and the
 * registry entry at the end has the engine call it on a reset.
 */
#include "entities/EntityLink.h"

#include "entities/EBattleAction.h"
#include "entities/EntityBase.h"
#include "entities/HitStruct.h"
#include "entities/SelfAttributeData.h"
#include "framework/links/GameLogic.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

EntityLink::Hooks Defaults() {
  EntityLink::Hooks h;
  h.MakeAnimator = engine::StandIn("entities/EntityLink.h:MakeAnimator",
                                   [](EntityBase&) { return std::unique_ptr<EntityAnimator>(); });
  h.MakeSkill = engine::StandIn("entities/EntityLink.h:MakeSkill", [] { return std::make_unique<EntitySkill>(); });
  // The weapon type is local to this lambda, so callers can reach it only through the EntityWeapon
  // pointer.
  h.MakePlainWeapon = engine::StandIn("entities/EntityLink.h:MakePlainWeapon", []() -> std::unique_ptr<EntityWeapon> {
    struct PlainWeapon : EntityWeapon {
      void UnInstall() override {}
    };
    return std::make_unique<PlainWeapon>();
  });
  h.ThunderLine = engine::StandIn("entities/EntityLink.h:ThunderLine", [](EntityBase&, EntityBase&) {});
  h.PlayEffect = engine::StandIn("entities/EntityLink.h:PlayEffect", [](EntityBase&, int32_t) {});
  h.PlayBattleSpecial = engine::StandIn("entities/EntityLink.h:PlayBattleSpecial", [](int32_t, engine::Vector3) {});
  h.GetPoolByName = engine::StandIn("entities/EntityLink.h:GetPoolByName",
                                    [](std::string_view) { return engine::Ref<engine::GameObject>(); });
  h.MapEffectGet = engine::StandIn("entities/EntityLink.h:MapEffectGet",
                                   [](std::string_view) { return engine::Ref<engine::GameObject>(); });
  h.EffectGet = engine::StandIn("entities/EntityLink.h:EffectGet",
                                [](std::string_view) { return engine::Ref<engine::GameObject>(); });
  h.EffectCache = engine::StandIn("entities/EntityLink.h:EffectCache",
                                  [](engine::Ref<engine::GameObject> object) { engine::Destroy(object); });
  h.FireMeteorite = engine::StandIn("entities/EntityLink.h:FireMeteorite", [](EntityBase&, int32_t, int64_t) {});
  return h;
}

}  // namespace

// A function-local static is built on first use, so the hooks are ready even for a caller that
// runs during static initialisation.
EntityLink::Hooks& EntityLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns in place: a reference kept from Get() stays valid but loses what was installed through
// it.
void EntityLink::Reset() { Get() = Defaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kEntityLinkReset("entities.EntityLink", &EntityLink::Reset);
}  // namespace
