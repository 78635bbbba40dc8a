// The spinning rings launched after a volley, and the homing shell fired at
// install.
#include "skills/effects/SkillAlone1162_2024.h"

#include <cmath>
#include <optional>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1162);
SKILLS_REGISTER_CLASS(SkillAlone1169);
SKILLS_REGISTER_CLASS(SkillAlone2024);

// ---- Spinning rings ---------------------------------------------------------------------------

void SkillAloneFullFire::OnInstall() {
  // A null argument leaves the field's default standing: 0.8 for the ratio, 0.5 for the chance.
  if (const std::string* a = SkillArg(0)) hitratio = SkillHelper::ArgFloat(*a, hitratio);
  if (const std::string* a = SkillArg(1)) rate = SkillHelper::ArgFloat(*a, rate);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAloneFullFire::FireOnce});
  hooked_ = true;
}

void SkillAloneFullFire::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAloneFullFire::FireOnce});
}

// The rest is counted from the last launch, not the last volley, and a failed roll does not
// restart it, so the very next volley may roll again.
void SkillAloneFullFire::FireOnce() {
  const float now = engine::Time::time();
  if (now - lastExcuteTime < kRest) return;
  const float more = m_Entity->m_EntityData ? m_Entity->m_EntityData->GetTagPercent("FullFireRate") : 0.0f;
  // Launches when the roll is below the sum: rate 0.5 with a tag of 0.2 passes for rolls under
  // 0.7.
  if (GameLogic::RandomFloat(0, 1) >= rate + more) return;
  // Stamped before Launch, so the rest of kRest seconds runs even if no ring comes out of the
  // pool.
  lastExcuteTime = now;
  Launch();
}

void SkillAloneFullFire::Launch() {
  if (!m_Entity->m_EntityData) return;
  engine::Transform* owner = m_Entity->transform();
  BulletHelper::CreateBulletFxWithRotation(m_Entity, fxId, owner->position(), owner->rotation(), owner);
  BulletBase* ring = BulletPools::Bullet().CreateBullet(m_Entity, bulletId, owner->position(), 0);
  if (ring == nullptr) return;
  const float ratio = hitratio + m_Entity->m_EntityData->GetTagPercent("FullFireDamage");
  const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  // Rounded up to a whole number: ratio 0.8 of base attack 101 is 80.8, stored as 81.
  ring->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(ratio * base)));
  Prepare(ring);
  // The ring goes round with the owner, a little above its feet.
  engine::Transform* t = ring->transform();
  // The ring stays a child of the owner, which is what makes it travel along. The local place is
  // set after the move because it is measured in the owner's space and replaces the world position
  // given at creation.
  t->SetParent(owner, false);
  t->SetLocalPosition(engine::Vector3(0, 1, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
}

// Runs after the attack is set and before the ring is hung on the owner; only the element differs
// from the plain ring.
void SkillAlone1169::Prepare(BulletBase* ring) { ring->mBulletTransmit.SetHitStructElement(EElementType::eIce); }

// ---- Homing shell -----------------------------------------------------------------------------

void SkillAlone2024::OnInstall() {
  // Nothing is hooked, so there is no uninstall to match; each install fires one more shell.
  if (m_Entity == nullptr) return;
  EntityManager* entities = SkillHelper::Registry();
  std::optional<std::vector<EntityBase*>> found;
  if (entities != nullptr) found = entities->GetRandomEntitiesInCamera(m_Entity, 99, 1, false);
  BodyMaskBase* body = m_Entity->m_Body.Get();
  engine::Transform* node = body != nullptr ? body->LeftBullet() : m_Entity->transform();
  const engine::Vector3 from = node->position();
  // A missing registry, an empty optional and an empty list all end here as a null target.
  EntityBase* target = found && !found->empty() ? found->front() : nullptr;
  if (target == nullptr) {
    // With nobody to aim at, the shell leaves along the owner's own yaw.
    BulletPools::Bullet().CreateBullet(m_Entity, kShell, from, m_Entity->transform()->eulerAngles().y);
    return;
  }
  BulletPools::Bullet().CreateBulletAdvance(m_Entity, target, kShell, from, target->transform()->position(), true);
}
