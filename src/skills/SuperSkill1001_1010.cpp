/*
 * Gives the numbered super skills their effects and registers each class so that
 * SuperSkillBase::Make can create it by name. Control arrives through UseSkill, which checks the
 * cool-down before it calls OnUseSkill. Bullets go through Shoot and buffs for the hero through
 * BuffHero, both of which do nothing without a hero. SuperSkill1004 and SuperSkill1005 also need
 * OnInit to run first, for the action queue and the heal amount.
 */
#include "skills/SuperSkill1001_1010.h"

#include <fmt/format.h>

#include <string>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "tables/generated/Skill_super.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {
// A class registered here needs a name of "SuperSkill" plus four digits: Make builds that name
// from the id, and Init reads the id back from the last four characters of ClassName().
#define SUPER_SKILL_REGISTER(Derived) ENGINE_REGISTER_CLASS(SuperSkillBase, Derived)
SUPER_SKILL_REGISTER(SuperSkill1001);
SUPER_SKILL_REGISTER(SuperSkill1002);
SUPER_SKILL_REGISTER(SuperSkill1003);
SUPER_SKILL_REGISTER(SuperSkill1004);
SUPER_SKILL_REGISTER(SuperSkill1005);
SUPER_SKILL_REGISTER(SuperSkill1006);
SUPER_SKILL_REGISTER(SuperSkill1007);
SUPER_SKILL_REGISTER(SuperSkill1008);
SUPER_SKILL_REGISTER(SuperSkill1009);
SUPER_SKILL_REGISTER(SuperSkill1010);
#undef SUPER_SKILL_REGISTER

constexpr int32_t kRingBullet = 8901;
constexpr int32_t kReboundBullet = 8902;
}  // namespace

// Returns null without a hero, so a caller that goes on to change the bullet must check the
// result. The height is added to a local position and does not move the hero.
BulletBase* SuperSkillNumbered::Shoot(int32_t bulletId, float heading) {
  if (m_Entity == nullptr) return nullptr;
  engine::Vector3 pos = m_Entity->position();
  pos.y += 1;
  return BulletPools::Bullet().CreateBullet(m_Entity, bulletId, pos, heading, false);
}

void SuperSkillNumbered::BuffHero(int32_t buffId) {
  if (m_Entity != nullptr) GameLogic::SendBuff(m_Entity, buffId, {});
}

void SuperSkill1001::OnUseSkill() {
  // Sixteen steps of 22.5 degrees make a full 360: the headings run from 0 to 337.5 and none
  // repeats.
  for (int i = 0; i < 16; ++i) Shoot(kRingBullet, 22.5f * static_cast<float>(i));
}

void SuperSkill1002::OnUseSkill() { BuffHero(1001); }

void SuperSkill1003::OnUseSkill() {
  EntityManager* registry = EntityManager::Current();
  if (m_Entity == nullptr || registry == nullptr) return;
  // A copy: a buff may add or remove entities while the list is walked.
  const auto entities = registry->GetEntities();
  for (const engine::Ref<EntityBase>& ref : entities) {
    EntityBase* e = ref.Get();
    // Entities in the copied list may have died or been switched off by an earlier buff in this
    // same loop, so each one is checked just before its turn.
    if (e == nullptr || !e->IsAlive() || e->gameObject() == nullptr || !e->gameObject()->activeInHierarchy() ||
        e->GetIsDead())
      continue;
    if (GameLogic::IsSameTeam(m_Entity->gameObject(), e->gameObject())) continue;
    GameLogic::SendBuff(e, m_Entity, 1024, {});
    e->PlayEffect(1101003);
  }
  GameNode::CameraShake(GameNode::CameraShakeType::FirstDrop);
}

SuperSkill1004::SuperSkill1004() : action(std::make_unique<ActionBasic>()) {}

void SuperSkill1004::OnInit() { action->Init(); }

// The queued shots capture this skill's pointer, so they must not run after the skill is gone.
void SuperSkill1004::OnDeInit() { action->DeInit(); }

void SuperSkill1004::OnUseSkill() {
  // Each shot takes the heading the hero has when it leaves.
  auto shot = [this] {
    if (m_Entity != nullptr) Shoot(kRingBullet, m_Entity->eulerAngles().y);
  };
  for (int i = 0; i < 10; ++i) {
    // No wait precedes the first shot. Nine waits stand between the ten shots, so the last is due
    // about 0.63 s after the first.
    if (i > 0) action->AddActionWait(0.07f);
    action->AddActionDelegate(shot);
  }
}

void SuperSkill1005::OnInit() {
  // Without a row or arguments the percent stays 0.
  if (m_Data != nullptr && !m_Data->Args.empty()) percent = m_Data->Args[0];
}

void SuperSkill1005::OnUseSkill() {
  // The heal goes to the entity on GameLogic::Self(), looked up at each use, and not to the stored
  // m_Entity.
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr || hero->m_EntityData == nullptr) return;
  // fmt writes the shortest round-trip form with a decimal point, whatever
  // the locale.
  hero->m_EntityData->ExcuteAttributes(fmt::format("HPRecover% + {}", percent));
}

void SuperSkill1006::OnUseSkill() { BuffHero(1025); }

void SuperSkill1007::OnUseSkill() { BuffHero(1026); }

void SuperSkill1008::OnUseSkill() { BuffHero(1027); }

void SuperSkill1009::OnUseSkill() {
  for (float heading : {45.0f, 135.0f, 225.0f, 315.0f}) {
    BulletBase* bullet = Shoot(kReboundBullet, heading);
    if (bullet == nullptr) continue;
    // Shoot has already created the bullet, so its rebound range and debuff are changed first and
    // UpdateBulletAttribute comes last to apply them.
    if (bullet->mBulletTransmit.attribute != nullptr)
      bullet->mBulletTransmit.attribute->ReboundWall.InitValue(EntityAttributeBase::ValueRange(1, 6, 6));
    bullet->mBulletTransmit.AddDebuffs({1029});
    bullet->UpdateBulletAttribute();
  }
}

void SuperSkill1010::OnUseSkill() { BuffHero(1028); }
