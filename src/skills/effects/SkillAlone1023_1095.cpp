// The fire burst and the slowing area left by kills, and the plain 1095.
#include "skills/effects/SkillAlone1023_1095.h"

#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1023);
SKILLS_REGISTER_CLASS(SkillAlone1032);
SKILLS_REGISTER_CLASS(SkillAlone1095);

void SkillAlone1023::OnInstall() {
  // Without a readable argument 0 no hook is made and kills do nothing, even though the explosion
  // takes its strength from the constants.
  if (m_Entity == nullptr || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, hitratio)) return;
  hooked_ = true;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone1023::DeadAction});
}

void SkillAlone1023::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone1023::DeadAction});
  // Cleared even when the owner is gone, so a repeated uninstall does nothing.
  hooked_ = false;
}

void SkillAlone1023::DeadAction(EntityBase* dead) {
  if (dead == nullptr) return;
  const engine::Vector3 at = dead->position();
  if (engine::GameObject* look = GameLogic::EffectGet("Game/SkillPrefab/" + ClassName()))
    look->transform()->SetPosition(at);
  // The look and the explosion do not depend on each other: if one cannot be made, the other still
  // appears. Fire is set on the finished bullet, and only when there is one.
  if (BulletBase* boom = BulletPools::Bullet().CreateBoomBullet(m_Entity, at, kDamageFactor, kBoomRange))
    boom->mBulletTransmit.SetHitStructElement(EElementType::eFire);
}

void SkillAlone1032::OnInstall() {
  if (m_Entity == nullptr) return;
  hooked_ = true;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone1032::DeadAction});
}

void SkillAlone1032::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone1032::DeadAction});
  hooked_ = false;
}

void SkillAlone1032::DeadAction(EntityBase* dead) {
  if (dead == nullptr) return;
  engine::GameObject* area = GameLogic::EffectGet("Game/SkillPrefab/" + ClassName());
  if (area == nullptr) return;
  area->transform()->SetPosition(dead->position());
  // The area already stands on the corpse when it is registered for the owner. Its argument list
  // is empty, unlike that of a contact component that reads a ratio from args.
  SkillAloneAttrGoodBase::Add(m_Entity, area, true, {});
}
