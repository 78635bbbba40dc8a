/*
 * Answers events around the owner by sending buffs: install adds a handler to the event concerned,
 * the handler calls Buff, and uninstall takes the same handler off again. Room effects share one
 * subscription that ends in the virtual OnGotoNextRoom. Two effects work the other way round and
 * act from OnUninstall through DeadAction, so they need their owner or the entity registry still
 * present at that moment. The frailty effects supply just the reaction, InFrailty, and leave the
 * trigger to their base class.
 */
#include "skills/effects/SkillAlone1120_1146.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

SKILLS_REGISTER_CLASS(SkillAlone1120);
SKILLS_REGISTER_CLASS(SkillAlone1129);
SKILLS_REGISTER_CLASS(SkillAlone1146);
SKILLS_REGISTER_CLASS(SkillAlone1123);
SKILLS_REGISTER_CLASS(SkillAlone1127);
SKILLS_REGISTER_CLASS(SkillAlone1124);
SKILLS_REGISTER_CLASS(SkillAlone1128);
SKILLS_REGISTER_CLASS(SkillAlone1125);
SKILLS_REGISTER_CLASS(SkillAlone1126);
SKILLS_REGISTER_CLASS(SkillAlone1145);
SKILLS_REGISTER_CLASS(SkillAlone1121);
SKILLS_REGISTER_CLASS(SkillAlone1122);

namespace {
// Looked up afresh at each call, and null when there is no self object or it carries no
// EntityBase.
EntityBase* HeroEntity() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

void Buff(EntityBase* target, EntityBase* source, int32_t buffId) {
  // A null target is dropped here, so callers can pass a lookup result, a target or a pet
  // reference without testing it. The source is passed on as it is.
  if (target != nullptr) GameLogic::SendBuff(target, source, buffId, {});
}

constexpr int32_t kSpareCharacter = 3009;
}  // namespace

// ---- Room changes -------------------------------------------------------------------------------

void SkillAloneRoomHook::SubscribeRoom() {
  // The callback captures this effect, so it must be unsubscribed before the effect goes. The
  // virtual call lets a subclass supply just its reaction.
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
}

void SkillAloneRoomHook::UnsubscribeRoom() { room_.Unsubscribe(); }

void SkillAlone1120::OnInstall() {
  // Read before subscribing, so that a room change finds the buff id in place.
  SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, buffId);
  SubscribeRoom();
}

void SkillAlone1120::OnGotoNextRoom() { Buff(m_Entity, m_Entity, buffId); }

void SkillAlone1129::OnInstall(const SkillArgs& args) {
  // The installer arguments act purely as a switch; their contents are not read. OnUninstall
  // unsubscribes whether or not this did subscribe.
  if (!args.empty()) SubscribeRoom();
}

void SkillAlone1129::OnGotoNextRoom() { Buff(m_Entity, m_Entity, 2110); }

void SkillAlone1146::OnInstall() {
  // With no first argument the default id 3030 remains.
  if (const std::string* first = SkillArg(0)) buffId = SkillHelper::ArgInt(*first, buffId);
  SubscribeRoom();
}

void SkillAlone1146::OnGotoNextRoom() {
  // The hero is found at the time of the room change and need not be the owner, who is still named
  // as the source.
  EntityBase* hero = HeroEntity();
  if (hero == nullptr) return;
  Buff(hero, m_Entity, buffId);
  // Tested after the hero's own buff, so a hero without data still gets that one and only the pets
  // are left out.
  if (hero->m_EntityData == nullptr) return;
  // A copy: a buff may change the pets.
  const std::vector<engine::Ref<EntityBase>> pets = hero->m_EntityData->mBabies;
  // A pet that is gone yields null and is skipped by Buff. A hero with two living pets leads to
  // three sends.
  for (const engine::Ref<EntityBase>& pet : pets) Buff(pet.Get(), m_Entity, buffId);
}

// ---- Critical hits and warpaths -----------------------------------------------------------------

void SkillAlone1123::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnCritWithEntity.Add({this, &SkillAlone1123::Crit});
}
void SkillAlone1123::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnCritWithEntity.Remove({this, &SkillAlone1123::Crit});
}
// The source of the hit is both receiver and sender of the buff.
void SkillAlone1123::Crit(EntityBase* source, EntityBase* /*target*/) { Buff(source, source, 2094); }

void SkillAlone1127::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnCritWithEntity.Add({this, &SkillAlone1127::Crit});
}
void SkillAlone1127::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnCritWithEntity.Remove({this, &SkillAlone1127::Crit});
}
// Here the one who was hit receives the buff, and the source is named as its sender.
void SkillAlone1127::Crit(EntityBase* source, EntityBase* target) { Buff(target, source, 2095); }

void SkillAlone1124::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnCrit.Add({this, &SkillAlone1124::Crit});
}
void SkillAlone1124::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnCrit.Remove({this, &SkillAlone1124::Crit});
}
// This event passes the damage but no entities, so the owner is used for both roles.
void SkillAlone1124::Crit(int64_t /*damage*/) { Buff(m_Entity, m_Entity, 2096); }

void SkillAlone1128::OnInstall() {
  // The warpath event sits on the owner's action rather than on the entity, hence the second test.
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnWarpath.Add({this, &SkillAlone1128::Warpath});
}
void SkillAlone1128::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnWarpath.Remove({this, &SkillAlone1128::Warpath});
}
void SkillAlone1128::Warpath() { Buff(m_Entity, m_Entity, 2106); }

// ---- Weakened targets ---------------------------------------------------------------------------

void SkillAlone1125::InFrailty() {
  // The owner is tested because its target is asked for; a null target is left to Buff.
  if (m_Entity != nullptr) Buff(m_Entity->m_HatredTarget(), m_Entity, 2062);
}

void SkillAlone1126::InFrailty() { Buff(m_Entity, m_Entity, 2102); }

// ---- Chance at an attack ------------------------------------------------------------------------

void SkillAlone1145::OnInstall() {
  // All three or none: with two arguments the defaults 0, 0.3 and 10 stay. The attack handler is
  // added either way.
  if (m_SkillData != nullptr && m_SkillData->Args.size() >= 3) {
    SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, buffId);
    SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, percent);
    SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, time);
  }
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1145::FireOnce});
}
void SkillAlone1145::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1145::FireOnce});
}
void SkillAlone1145::FireOnce() {
  // The chance is drawn at every attack, also while cooling down.
  if (!GameLogic::RandomPercent(percent)) return;
  const float now = engine::Time::time();
  // The gap must be strictly longer than `time`: after a buff at 20 with a time of 10, an attack
  // at 30 gives nothing and one at 30.5 does. The initial timer of 0 counts like a buff given at
  // time 0.
  if (!(now - timer > time)) return;
  Buff(m_Entity, m_Entity, buffId);
  Buff(HeroEntity(), m_Entity, buffId);
  // Set only when the buffs go out, so a failed draw or an attack during the wait does not prolong
  // the wait.
  timer = now;
}

// ---- At removal ---------------------------------------------------------------------------------

void SkillAlone1121::OnInstall() { SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, buffid); }

void SkillAlone1121::DeadAction() {
  EntityManager* registry = EntityManager::Current();
  if (registry == nullptr) return;
  // Walks a copy, so a buff that changes the registry cannot upset the loop.
  const std::vector<engine::Ref<EntityBase>> entities = registry->GetEntities();
  for (const engine::Ref<EntityBase>& ref : entities) {
    EntityBase* e = ref.Get();
    // Has to come before the next test, which reads the character id through the data.
    if (e == nullptr || e->m_EntityData == nullptr) continue;
    if (e->m_EntityData->CharID == kSpareCharacter || e->Type() == EntityType::Boss) continue;
    // Uses the form of SendBuff without a source, unlike the helper Buff.
    GameLogic::SendBuff(e, buffid, {});
  }
}

void SkillAlone1122::OnInstall() {
  SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, bulletId);
  SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, range);
}

engine::GameObject* SkillAlone1122::CreateBullet(int32_t id) {
  if (m_Entity == nullptr) return nullptr;
  // The pool may return nothing; DeadAction then ends without an area.
  engine::GameObject* o = BulletPools::BulletGet(id);
  if (o == nullptr) return nullptr;
  // An owner without a body falls back to its own transform.
  engine::Transform* foot = m_Entity->m_Body.Get() != nullptr ? m_Entity->m_Body->FootMask() : m_Entity->transform();
  if (engine::GameObject* pool = GameNode::m_PoolParent()) o->transform()->SetParent(pool->transform(), true);
  // Set after the parent, as a world position, so the object ends at the feet wherever the pool
  // parent stands.
  o->transform()->SetPosition(foot->position());
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet != nullptr) bullet->Init(m_Entity, id);
  // The second argument becomes the capsule's radius; an object without a capsule is still placed
  // and returned.
  if (engine::CapsuleCollider* capsule = o->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(range);
  // Comes after the change of parent, so the local scale ends at one whatever it was before.
  o->transform()->SetLocalScale(engine::Vector3::One());
  return o;
}

void SkillAlone1122::DeadAction() {
  engine::GameObject* o = CreateBullet(bulletId);
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  // Follows Init, which CreateBullet has already called with the same owner and id.
  if (bullet != nullptr) bullet->SetBulletAttribute(BulletTransmit(m_Entity, bulletId, false, 0));
}
