// Weapons 5391, 5394 and 5403 of elites 3043 and 3066.
#include "attacks/weapons/Weapon5391_5403.h"

#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty3043;
using engine::Vector3;

namespace {

// Fires three attacks through the WeaponBase helpers, each from a bullet node that ShooterNodes
// picks on the elite. The dash and the growing shot need a hatred target and do nothing without
// one, while the scatter runs from clip events. Its fan warning goes up at install and comes down
// after the queued shots or at uninstall. Tuning falls back to one shared set of defaults, so the
// reference handed out is never null.
const AIProperty3043& Weapon5391_5403Tuning(AIProperty3043* found) {
  static const AIProperty3043 defaults;
  return found != nullptr ? *found : defaults;
}

}  // namespace

// ---- 5391, the dash -----------------------------------------------------------------------------

void Weapon5391::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  const AIProperty3043& p = Weapon5391_5403Tuning(Property());
  SprintAttackWithDistance(ShooterNodes::Bullet(e, 0), true, target->position(), p.sprintDistance, p.sprintSpeed, true,
                           nullptr);
}

// ---- 5394, scatter under a fan warning ----------------------------------------------------------

void Weapon5394::OnInstall() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  const AIProperty3043& p = Weapon5391_5403Tuning(Property());
  e->updateTargetAdjustableFan(true, p.maxAngle, p.sk3_tipEdge, e->position(), ShooterNodes::Body(e)->eulerAngles());
}

void Weapon5394::OnInit() {
  // Copied into each binding, because this local is gone when the clip events fire. The entity is
  // looked up again at each event.
  auto flash = [this](int32_t fx) {
    EntityBase* e = m_Entity;
    if (e != nullptr) BulletHelper::CreateBulletFxWithRotation(e, fx, e->position(), ShooterNodes::Body(e)->rotation());
  };
  BindClip("FX01", [this, flash] {
    flash(6000026);
    Burst();
  });
  BindClip("FX02", [flash] { flash(6000027); });
  BindClip("FX03", [flash] { flash(6000028); });
}

// Nothing is fired here directly: shots and waits go on the action queue, and the hiding goes last
// so that the warning outlasts the final wait. A count of zero queues the hiding alone.
void Weapon5394::Burst() {
  const AIProperty3043& p = Weapon5391_5403Tuning(Property());
  for (int32_t i = 0; i < p.sk3_bulletCount; ++i) {
    action->AddActionDelegate([this] {
      const AIProperty3043& q = Weapon5391_5403Tuning(Property());
      // The tuned angle is the full width, so a maxAngle of 60 draws offsets from -30 to 30.
      if (engine::Transform* node = ShooterNodes::Bullet(m_Entity, 1))
        CreateBulletWithAngle(node->position(), GameLogic::Random(-q.maxAngle / 2, q.maxAngle / 2), false);
    });
    action->AddActionWait(p.sk3_fireFrequence);
  }
  action->AddActionDelegate([this] { HideFan(); });
}

void Weapon5394::HideFan() {
  if (m_Entity != nullptr) m_Entity->updateTargetAdjustableFan(false, 0, 1, Vector3{}, Vector3{});
}

// Takes the warning down for a burst cut short before its queued hiding ran.
void Weapon5394::OnUnInstall() { HideFan(); }

// ---- 5403, the growing shockwave ----------------------------------------------------------------

void Weapon5403::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  CreateBulletAdvance(ShooterNodes::Bullet(e, 0)->position(), target->position(), true, false);
}

WEAPONS_REGISTER_CLASS(Weapon5391)
WEAPONS_REGISTER_CLASS(Weapon5394)
WEAPONS_REGISTER_CLASS(Weapon5403)
