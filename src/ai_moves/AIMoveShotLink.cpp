// The shot link's defaults, made through the bullet pools, and their reset
// with the engine.
#include "ai_moves/AIMoveShotLink.h"

#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

namespace {

// Builds the two default hooks and hands them out through one shared, changeable set. Get() fills
// that set on its first call, so those who call a hook and those who replace one act on the same
// object; Reset() writes freshly made defaults over it and is also entered by name in the engine's
// reset registry. Both hooks take their bullet from the pool and stop there when it gives null.
AIMoveShotLink::Hooks Defaults() {
  AIMoveShotLink::Hooks h;
  h.CreateAimedBullet = engine::StandIn("ai_moves/AIMoveShotLink.h:CreateAimedBullet",
                                        [](EntityBase* e, int32_t id, engine::Vector3 at, EntityBase* target) {
                                          BulletBase* b = BulletPools::Bullet().CreateBullet(e, id, at, 0);
                                          if (b == nullptr) return;
                                          b->transform()->SetRotation(engine::Quaternion::Identity());
                                          b->SetTarget(target, 1);
                                        });
  h.CreateHeldBullet = engine::StandIn("ai_moves/AIMoveShotLink.h:CreateHeldBullet", [](EntityBase* e, int32_t id) {
    if (e == nullptr) return;
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, id);
    if (b == nullptr) return;
    b->SetBulletAttribute(BulletTransmit(e, id, true, 0));
    auto* body = dynamic_cast<BodyMask*>(e->m_Body.Get());
    engine::Transform* hand = body != nullptr ? body->LeftWeapon : nullptr;
    // With another body type, or no left-weapon node, the bullet is still made and has its shot
    // record, but it keeps its own place instead of following the hand.
    if (hand != nullptr) GameTools::SetParentNormal(b->transform(), hand);
  });
  return h;
}

// Only the address of Reset() is taken here, so registering does not build the hooks.
const engine::ResetRegistry::Entry kReset("ai_moves.AIMoveShotLink", &AIMoveShotLink::Reset);

}  // namespace

AIMoveShotLink::Hooks& AIMoveShotLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// The set is assigned in place, so a reference kept from Get() stays valid and sees the defaults
// again.
void AIMoveShotLink::Reset() { Get() = Defaults(); }
