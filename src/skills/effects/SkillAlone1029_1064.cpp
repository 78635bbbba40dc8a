// Part bodies summoned by kills and the debuff around each corpse.
#include "skills/effects/SkillAlone1029_1064.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/EntityType.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

// 1033 adds no code of its own, so its kills are handled wholly by SkillAlonePartBase; 1034 and
// 1035 only change what happens to the part body.
SKILLS_REGISTER_CLASS(SkillAlone1033);
SKILLS_REGISTER_CLASS(SkillAlone1034);
SKILLS_REGISTER_CLASS(SkillAlone1035);
SKILLS_REGISTER_CLASS(SkillAlone1064);
SKILLS_REGISTER_CLASS(SkillAlone1029);

void SkillAlone1029::OnInstall() {
  if (m_Entity == nullptr || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, percent)) return;
  hooked_ = true;
  m_Entity->OnKillAction.Add({this, &SkillAlone1029::OnKillAction});
}

void SkillAlone1029::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnKillAction.Remove({this, &SkillAlone1029::OnKillAction});
  hooked_ = false;
}

void SkillAlone1029::OnKillAction(EntityBase* dead, engine::Vector3 direction) {
  if (dead == nullptr) return;
  // Angle in degrees from +z toward +x: a blow along +x gives 90, and a zero direction gives 0.
  const float base = std::atan2(direction.x, direction.z) * 180.0f / 3.14159265f;
  const engine::Vector3 p = dead->position();
  for (int k = 0; k < 8; ++k) {
    // Eight steps of 45 degrees close the circle; from base 90 the shots go at 90, 135 and so on
    // up to 405. The height is fixed at 1, whatever the corpse's own.
    BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet, {p.x, 1, p.z}, base + 45.0f * k);
    if (b == nullptr) continue;
    b->AddCantHit(dead);
    b->SetBulletAttribute(BulletTransmit(m_Entity, kBullet, true));
    // The ratio goes on last, to the record the bullet holds once SetBulletAttribute has run.
    b->mBulletTransmit.AddAttackRatio(percent);
  }
}

void SkillAlone1034::OnDeadAction(EntityBase* /*dead*/, EntityBase* partbody) {
  if (m_Entity == nullptr || partbody == nullptr) return;
  // Up to 2 units off the owner in x and z, at the owner's height; the corpse's place plays no
  // part. The body is placed before it starts to follow.
  const engine::Vector3 at =
      m_Entity->position() + engine::Vector3{GameLogic::Random(-2.0f, 2.0f), 0, GameLogic::Random(-2.0f, 2.0f)};
  partbody->SetPosition(at);
  m_Entity->AddRotateFollow(partbody);
}

void SkillAlone1035::OnDeadAction(EntityBase* dead, EntityBase* partbody) {
  if (dead != nullptr && partbody != nullptr) partbody->SetPosition(dead->position());
}

void SkillAlone1064::OnInstall() {
  const size_t count = m_SkillData != nullptr ? m_SkillData->Args.size() : 0;
  // The count is checked first because both arguments are dereferenced below.
  if (count < 2) {
    SkillHelper::ReportBug("SkillAlone1064", fmt::format("SkillAlone1064 m_SkillData.Args.Length = {}", count));
    return;
  }
  const float r = SkillHelper::ArgFloat(*SkillArg(0), std::numeric_limits<float>::quiet_NaN());
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t d = SkillHelper::ArgInt(*SkillArg(1), kBad);
  // NaN and the smallest int mark a failed parse, so 0 stays a usable value. range and debuffid
  // are set only when both arguments are good.
  if (std::isnan(r) || d == kBad || m_Entity == nullptr) return;
  range = r;
  debuffid = d;
  hooked_ = true;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone1064::DeadAction});
}

void SkillAlone1064::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone1064::DeadAction});
  hooked_ = false;
}

void SkillAlone1064::DeadAction(EntityBase* dead) {
  EntityManager* registry = SkillHelper::Registry();
  if (dead == nullptr || registry == nullptr) return;
  // Works on a copy of the list, so a buff that changes the registry's list cannot upset the loop.
  const std::vector<EntityBase*> around = registry->GetRoundEntities(*dead, range, false);
  for (EntityBase* e : around)
    if (e != nullptr && e != dead && e->Type() != EntityType::Hero) GameLogic::SendBuff(e, m_Entity, debuffid, {});
}
