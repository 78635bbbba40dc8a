// Walking volleys, timed debuffs and buffs, and buffs laid by attacks.
#include "skills/effects/SkillAlone1037_1102.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityParts.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "platform/tween/Tween.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Character_Char.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1037);
SKILLS_REGISTER_CLASS(SkillAlone1079);
SKILLS_REGISTER_CLASS(SkillAlone1082);
SKILLS_REGISTER_CLASS(SkillAlone1094);
SKILLS_REGISTER_CLASS(SkillAlone1098);
SKILLS_REGISTER_CLASS(SkillAlone1102);

using Zek::Util::Updater;

namespace {

engine::SequencePtr Repeating(Zek::Util::SequencePool& pool, float interval, std::function<void()> callback) {
  engine::SequencePtr seq = pool.Get();
  seq->AppendInterval(interval);
  seq->AppendCallback(std::move(callback));
  seq->SetLoops(-1, engine::LoopType::Restart);
  return seq;
}

bool Slowed(EntityBase* target) {
  return target != nullptr && target->m_EntityData && target->m_Data != nullptr &&
         target->m_EntityData->attribute->MoveSpeed.ValueLong() < target->m_Data->Speed;
}

}  // namespace

// ---- Walking volleys --------------------------------------------------------------------------------

SkillAlone1037::~SkillAlone1037() {
  if (hooked_) Updater::RemoveUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) || delaytime <= 0) return;
  hooked_ = true;
  Updater::AddUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnUpdate(float dt) {
  if (m_Entity == nullptr || !m_Entity->m_MoveCtrl || !m_Entity->m_MoveCtrl->IsMoving()) return;
  auto* aim = dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get());
  if (aim == nullptr) return;
  time += dt;
  while (time >= delaytime) {
    time -= delaytime;
    ++index;
    const float a = aim->GetCurrentAngle();
    const engine::Vector3 at = m_Entity->position() + engine::Vector3{0, 1, 0};
    for (float yaw : {a - 45, a, a + 45}) BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, yaw);
  }
}

// ---- Timed ---------------------------------------------------------------------------------------------

SkillAlone1079::~SkillAlone1079() { seq_.Clear(); }

void SkillAlone1079::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, debuffid)) return;
  Repeating(seq_, 1.0f, [this] {
    EntityManager* registry = SkillHelper::Registry();
    if (registry == nullptr) return;
    // A copy: a debuff may end an entity and change the list.
    const std::vector<engine::Ref<EntityBase>> live = registry->GetEntities();
    for (const engine::Ref<EntityBase>& e : live)
      if (EntityBase* one = e.Get()) GameLogic::SendBuff(one, m_Entity, debuffid, {});
  });
}

void SkillAlone1079::OnUninstall() { seq_.Clear(); }

SkillAlone1082::~SkillAlone1082() { mSeqPool.Clear(); }

void SkillAlone1082::OnInstall() {
  const int32_t id = m_SkillData != nullptr ? m_SkillData->SkillID : 0;
  const size_t count = m_SkillData != nullptr ? m_SkillData->Args.size() : 0;
  if (count != 2) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args.length:{} != 2", id, count));
    return;
  }
  const float seconds = SkillHelper::ArgFloat(*SkillArg(0), std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(seconds)) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args[0] is not a float type.", id));
    return;
  }
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t buff = SkillHelper::ArgInt(*SkillArg(1), kBad);
  if (buff == kBad) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args[1] is not a int type.", id));
    return;
  }
  time = seconds;
  buffid = buff;
  Repeating(mSeqPool, time, [this] { GameLogic::SendBuff(m_Entity, buffid, {}); });
}

void SkillAlone1082::OnUninstall() { mSeqPool.Clear(); }

// ---- Attack riders ---------------------------------------------------------------------------------

void SkillAlone1094::InFrailty() {
  if (EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr)
    GameLogic::SendBuff(target, m_Entity, kBuff, {});
}

void SkillAlone1098::OnInstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1098::OnAttack});
}

void SkillAlone1098::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1098::OnAttack});
}

void SkillAlone1098::OnAttack() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (Slowed(target)) GameLogic::SendBuff(target, m_Entity, kBuff, {});
}

void SkillAlone1102::OnInstall() {
  index = 0.75f;
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Add({this, &SkillAlone1102::OnHitTarget});
}

void SkillAlone1102::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &SkillAlone1102::OnHitTarget});
}

void SkillAlone1102::OnHitTarget() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || !target->m_EntityData) return;
  if (target->m_EntityData->GetHPPercent() > index) GameLogic::SendBuff(m_Entity, m_Entity, kBuff, {});
}
