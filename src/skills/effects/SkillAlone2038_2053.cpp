/*
 * Adds effects to the owner's ice, thunder, fire and circling balls, mostly by answering messages
 * and by hooks on the owner's hits. An ice ball hit leads from a mark to a burst, with
 * MsgOnSkillIceBallHitEnemy and MsgOnRemoveBuff as the links between the two effects. Several
 * effects claim a marker listener at install so that a second copy stays idle, and hooked_
 * remembers that the claim succeeded. Effects that change lasting values, such as the ball-count
 * bonuses, record what they applied so that uninstall can take the same amount back.
 */
#include "skills/effects/SkillAlone2038_2053.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityType.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillHelper.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletDecorate5485.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone2038);
SKILLS_REGISTER_CLASS(SkillAlone2039);
SKILLS_REGISTER_CLASS(SkillAlone2040);
SKILLS_REGISTER_CLASS(SkillAlone2041);
SKILLS_REGISTER_CLASS(SkillAlone2042);
SKILLS_REGISTER_CLASS(SkillAlone2043);
SKILLS_REGISTER_CLASS(SkillAlone2044);
SKILLS_REGISTER_CLASS(SkillAlone2045);
SKILLS_REGISTER_CLASS(SkillAlone2046);
SKILLS_REGISTER_CLASS(SkillAlone2048);
SKILLS_REGISTER_CLASS(SkillAlone2049);
SKILLS_REGISTER_CLASS(SkillAlone2050);
SKILLS_REGISTER_CLASS(SkillAlone2051);
SKILLS_REGISTER_CLASS(SkillAlone2052);
SKILLS_REGISTER_CLASS(SkillAlone2053);

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

namespace {

constexpr int32_t kIceBallWeapon = 5483;
constexpr int32_t kIceBurstBullet = 5484;
constexpr int32_t kThunderBallWeapon = 5485;
constexpr int32_t kThunderBallWeapon2 = 5487;
constexpr int32_t kThunderSplitBullet = 5486;
constexpr int32_t kEncircleBallWeapon = 1000249;
// SkillAlone2038 puts this mark on enemies and SkillAlone2040 bursts when it is removed, so the
// two effects must share the one ID.
constexpr int32_t kIceMark = 1047;
constexpr int32_t kFireMark = 2132;
constexpr int32_t kExplosionSound2038 = 2001136;
constexpr const char* kExplosionLook = "Game/SkillPrefab/SkillAlone1023";

// A damage hit of the owner: its own, and losing HP.
bool OwnDamage(const HitStruct& hit, const EntityBase* owner) {
  // The owner test comes first because a hit without a source would otherwise equal a null owner.
  return owner != nullptr && hit.source.Get() == owner && hit.real_hit < 0;
}

int32_t SkillAlone2038_2053WeaponOf(const HitStruct& hit) {
  return hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr ? hit.bulletdata->weapon->WeaponID : 0;
}

// Registers the single-copy marker of the run unless the name is known
// already; true when this instance is the first.
template <class Marker>
bool ClaimFirst(const SkillAloneBase* owner) {
  // Any listener under the name counts as a claim. The marker's callback does nothing; it is there
  // only to be found by the next copy.
  if (EventCenter::HasEventListener(Marker::kEventName)) return false;
  EventCenter::AddEventListener<Marker>(Marker::kEventName,
                                        engine::Callback<void(Marker&)>(owner, "marker", [](Marker&) {}));
  return true;
}

template <class Marker>
void ReleaseFirst(const SkillAloneBase* owner) {
  // Builds a fresh callback with the same owner and the same "marker" key as ClaimFirst. Change
  // the key in one and the other no longer matches, and the name stays taken.
  EventCenter::RemoveEventListener<Marker>(Marker::kEventName,
                                           engine::Callback<void(Marker&)>(owner, "marker", [](Marker&) {}));
}

template <class M, class O>
void SkillAlone2038_2053Listen(O* owner, void (O::*method)(M&)) {
  EventCenter::AddEventListener<M>(M::kEventName, engine::Callback<void(M&)>(owner, method));
}

template <class M, class O>
void SkillAlone2038_2053Unlisten(O* owner, void (O::*method)(M&)) {
  EventCenter::RemoveEventListener<M>(M::kEventName, engine::Callback<void(M&)>(owner, method));
}

// Reads the hero and not the effect's owner. Without a hero the answer is 0, which leaves the sums
// it is added to unchanged.
float HeroTag(const std::string& name) {
  EntityBase* hero = SkillHelper::Hero();
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagPercent(name) : 0.0f;
}

// Applies the four element damage tags with that sign and amount.
void ElementTags(EntityBase* owner, std::string_view sign, float amount) {
  // The sign travels as text apart from the amount, so taking a bonus back means the same amount
  // with "-" in place of "+".
  if (owner == nullptr || !owner->m_EntityData) return;
  for (const char* tag : {"SP:FireDamage", "SP:IceDamage", "SP:ThunderDamage", "SP:PoisonDamage"})
    owner->m_EntityData->ExcuteSkillTag(fmt::format("{} {} {}%", tag, sign, amount), false);
}

void AttackPercent(EntityBase* owner, std::string_view sign, float amount) {
  if (owner == nullptr || !owner->m_EntityData) return;
  // The percent sign is part of the attribute name here, so none follows the amount, unlike in the
  // tag text above.
  owner->m_EntityData->ExcuteAttributes(fmt::format("Attack% {} {}", sign, amount));
}

// The number of ball kinds the owner holds, or -1 without ball lists.
int32_t BallKinds(EntityBase* owner) {
  // Separate from 0, which means that the lists exist but hold no kind. Callers leave their bonus
  // alone on -1 and drop it to nothing on 0.
  if (owner == nullptr || !owner->m_EntityAction) return -1;
  // Counts the names in the map and not the balls: five balls under one name are one kind.
  return static_cast<int32_t>(owner->m_EntityAction->heroBalls.size());
}

}  // namespace

// ---- Ice balls --------------------------------------------------------------------------------

void SkillAlone2038::OnInstall() {
  // The claim stands last so that an owner without an action part fails first and does not take
  // the marker from a copy that could use it.
  if (m_Entity == nullptr || !m_Entity->m_EntityAction || !ClaimFirst<Msgs::MsgOnSkillAlone2038>(this)) return;
  hooked_ = true;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone2038::OnMakeHitWithData});
}

void SkillAlone2038::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2038>(this);
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone2038::OnMakeHitWithData});
}

HitStruct SkillAlone2038::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  bool bossOrElite = false;
  if (target != nullptr && OwnDamage(hit, m_Entity) && SkillAlone2038_2053WeaponOf(hit) == kIceBallWeapon) {
    bossOrElite = target->Type() == EntityType::Boss || target->IsSurvivorElite();
    // An enemy that still carries the mark gets no second one, so repeated hits by circling ice
    // balls do not send it again and again.
    if (!target->getBuffType(kIceMark)) GameLogic::SendBuff(target, kIceMark, {});
  }
  // Sent for each hit that passes the hook, not just ice ball hits, and possibly with a null
  // target. The flag can be true only for an ice ball's damage, so listeners have to test it and
  // the target.
  Msgs::MsgOnSkillIceBallHitEnemy message;
  message.targetEntity = target;
  message.isHitBossOrElite = bossOrElite;
  EventCenter::Dispatch(message);
  return hit;
}

SkillAlone2039::~SkillAlone2039() { SkillAlone2038_2053Unlisten(this, &SkillAlone2039::OnBeforeIceBall); }

void SkillAlone2039::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageAdd = SkillHelper::ArgFloat(*a, damageAdd);
  SkillAlone2038_2053Listen(this, &SkillAlone2039::OnBeforeIceBall);
}

void SkillAlone2039::OnUninstall() { SkillAlone2038_2053Unlisten(this, &SkillAlone2039::OnBeforeIceBall); }

// Replaces the multiplier, so copies do not add up. SkillAlone2037 changes the duration in the
// same message, and the two do not disturb each other.
void SkillAlone2039::OnBeforeIceBall(Msgs::MsgOnSkillBeforeIceBall& message) { message.damageMul = damageAdd; }

SkillAlone2040::~SkillAlone2040() {
  SkillAlone2038_2053Unlisten(this, &SkillAlone2040::OnIceBallHitEnemy);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2040::OnRemoveBuff);
}

void SkillAlone2040::OnInstall() {
  if (m_Data != nullptr && !m_Data->Args.empty()) damageMul = SkillHelper::ArgFloat(m_Data->Args[0], damageMul);
  if (!ClaimFirst<Msgs::MsgOnSkillAlone2040>(this)) return;
  hooked_ = true;
  SkillAlone2038_2053Listen(this, &SkillAlone2040::OnIceBallHitEnemy);
  SkillAlone2038_2053Listen(this, &SkillAlone2040::OnRemoveBuff);
}

void SkillAlone2040::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2040>(this);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2040::OnIceBallHitEnemy);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2040::OnRemoveBuff);
}

void SkillAlone2040::OnIceBallHitEnemy(Msgs::MsgOnSkillIceBallHitEnemy& message) {
  // Bosses and elites burst at each ice ball hit, without waiting for the mark to go. Other
  // enemies burst through OnRemoveBuff.
  if (message.isHitBossOrElite && message.targetEntity != nullptr) Burst(message.targetEntity);
}

void SkillAlone2040::OnRemoveBuff(Msgs::MsgOnRemoveBuff& message) {
  // The message reports the removal of any buff, so the ID picks out the ice mark.
  if (message.buffId == kIceMark && message.entity != nullptr) Burst(message.entity);
}

void SkillAlone2040::Burst(EntityBase* at) {
  // Both callers have checked that the enemy is not null, and this method relies on it.
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // Prefers the body's effect point and falls back to the entity's own position when there is no
  // body.
  const engine::Vector3 pos = at->m_Body ? at->m_Body->EffectMask()->position() : at->position();
  // The burst uses 5484, not the ice ball's 5483, so its hits do not pass the weapon test in
  // SkillAlone2038 and cannot start a chain of bursts.
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, kIceBurstBullet, pos, 0);
  if (bullet == nullptr) return;
  const float attack = damageMul * static_cast<float>(m_Entity->m_EntityData->attribute->AttackValue.ValueLong());
  // Rounded up: attack value 101 with damageMul 0.5 gives 50.5, so the burst gets 51.
  bullet->mBulletTransmit.SetAttack(Zek::Util::MathZek::CeilToInt(attack));
  bullet->mBulletTransmit.SetHitStructElement(EElementType::eIce);
  bullet->mBulletTransmit.SetCrit(0);
}

SkillAlone2041::~SkillAlone2041() { SkillAlone2038_2053Unlisten(this, &SkillAlone2041::OnBeforeIceBall); }

void SkillAlone2041::OnInstall() { SkillAlone2038_2053Listen(this, &SkillAlone2041::OnBeforeIceBall); }

void SkillAlone2041::OnUninstall() { SkillAlone2038_2053Unlisten(this, &SkillAlone2041::OnBeforeIceBall); }

void SkillAlone2041::OnBeforeIceBall(Msgs::MsgOnSkillBeforeIceBall& message) { message.bulletCount = bulletCount; }

// ---- Thunder balls ----------------------------------------------------------------------------

void SkillAlone2042::OnInstall() {
  // Read before the claim, so a copy that stays idle still shows its own number.
  if (m_Data != nullptr && !m_Data->Args.empty()) damageAdd = SkillHelper::ArgFloat(m_Data->Args[0], damageAdd);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction || !ClaimFirst<Msgs::MsgOnSkillAlone2042>(this)) return;
  hooked_ = true;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone2042::OnMakeHitWithData});
}

void SkillAlone2042::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2042>(this);
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone2042::OnMakeHitWithData});
}

HitStruct SkillAlone2042::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // Goes by element and not by weapon, so every thunder hit of the owner gains, whatever bullet
  // made it. The cast cuts toward zero: -101 with damageAdd 0.5 becomes -151.
  if (OwnDamage(hit, m_Entity) && hit.element == EElementType::eThunder)
    hit.real_hit = static_cast<int64_t>((1.0f + damageAdd) * static_cast<float>(hit.real_hit));
  return hit;
}

SkillAlone2043::~SkillAlone2043() { SkillAlone2038_2053Unlisten(this, &SkillAlone2043::OnBeforeThunderBall); }

void SkillAlone2043::OnInstall() {
  if (m_Data != nullptr && !m_Data->Args.empty()) damageMul = SkillHelper::ArgFloat(m_Data->Args[0], damageMul);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction || !ClaimFirst<Msgs::MsgOnSkillAlone2043>(this)) return;
  hooked_ = true;
  // The listener switches the balls to split mode and the hook below makes the split bullets, so
  // the two are added and removed together.
  SkillAlone2038_2053Listen(this, &SkillAlone2043::OnBeforeThunderBall);
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone2043::OnMakeHitWithData});
}

void SkillAlone2043::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2043>(this);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2043::OnBeforeThunderBall);
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone2043::OnMakeHitWithData});
}

std::vector<EntityBase*> SkillAlone2043::SplitGroup(const std::vector<EntityBase*>& e) {
  // Turns the list of near enemies into the aims of the split. From two enemies on, entry 0 is
  // left out and the rest fill three places: A, B gives B, B, B; A, B, C gives B, B, C; A, B, C, D
  // gives B, C, D. An empty list, or one longer than four, gives no aims.
  switch (e.size()) {
    case 1:
      return {e[0]};
    case 2:
      return {e[1], e[1], e[1]};
    case 3:
      return {e[1], e[1], e[2]};
    case 4:
      return {e[1], e[2], e[3]};
    default:
      return {};
  }
}

void SkillAlone2043::OnBeforeThunderBall(Msgs::MsgOnSkillBeforeThunderBall& message) { message.isSplitMode = true; }

HitStruct SkillAlone2043::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  const int32_t weapon = SkillAlone2038_2053WeaponOf(hit);
  // Weapon 5486, the ID of the split bullets themselves, is not accepted here, so a split does not
  // split again.
  if (target == nullptr || !OwnDamage(hit, m_Entity) || (weapon != kThunderBallWeapon && weapon != kThunderBallWeapon2))
    return hit;
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr || !m_Entity->m_EntityData) return hit;
  const std::vector<EntityBase*> group = SplitGroup(registry->GetNearEntitiesWithNum(*m_Entity, 99, false, 4));
  // Fewer than two enemies lead here, since SplitGroup then gives one aim or none. The hit goes on
  // without a split.
  if (group.size() != 3) return hit;
  // Starts from GetAttackBase, where the ice burst starts from the attack value; the two need not
  // be the same number.
  const float attack = damageMul * static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  const engine::Vector3 at = target->position();
  for (EntityBase* to : group) {
    BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, kThunderSplitBullet, at, 0);
    // A bullet that could not be made costs only its own place, and the other aims still get
    // theirs.
    if (bullet == nullptr) continue;
    bullet->mBulletTransmit.SetAttack(Zek::Util::MathZek::CeilToInt(attack));
    bullet->mBulletTransmit.SetHitStructElement(EElementType::eThunder);
    bullet->mBulletTransmit.SetCrit(0);
    // The bullet starts at the struck enemy's position and would otherwise be able to hit that
    // enemy at once.
    bullet->SetIgnoreEntity(target);
    // The split bullet chains on from its place's enemy.
    using GameAI::AIBulletDecorate::BulletDecorate5486;
    // Looks for the component before adding one, so a bullet object that already has it does not
    // end up with two.
    BulletDecorate5486* flight = bullet->gameObject()->GetComponent<BulletDecorate5486>();
    if (flight == nullptr) flight = bullet->gameObject()->AddComponent<BulletDecorate5486>();
    flight->SetDecoration(to);
  }
  return hit;
}

SkillAlone2044::~SkillAlone2044() { SkillAlone2038_2053Unlisten(this, &SkillAlone2044::OnBeforeHitEnemy); }

void SkillAlone2044::OnInstall() {
  // Takes all three arguments or none: with two in the row the defaults stay, so numbers from the
  // row and defaults are never mixed.
  if (m_Data != nullptr && m_Data->Args.size() > 2) {
    dizziness = SkillHelper::ArgFloat(m_Data->Args[0], dizziness);
    dizzinessTime = SkillHelper::ArgFloat(m_Data->Args[1], dizzinessTime);
    dizzinessAttenuate = SkillHelper::ArgFloat(m_Data->Args[2], dizzinessAttenuate);
  }
  if (!ClaimFirst<Msgs::MsgOnSkillAlone2044>(this)) return;
  hooked_ = true;
  SkillAlone2038_2053Listen(this, &SkillAlone2044::OnBeforeHitEnemy);
}

void SkillAlone2044::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2044>(this);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2044::OnBeforeHitEnemy);
}

void SkillAlone2044::OnBeforeHitEnemy(Msgs::MsgOnSkillThunderBallBeforeHitEnemy& message) {
  // Writes only the dizziness fields. SkillAlone2045 writes damageReduce in the same message, so
  // the two effects can run together in either order.
  message.dizziness = dizziness;
  message.dizzinessAttenuate = dizzinessAttenuate;
  message.dizzinessTime = dizzinessTime;
}

SkillAlone2045::~SkillAlone2045() { SkillAlone2038_2053Unlisten(this, &SkillAlone2045::OnBeforeHitEnemy); }

void SkillAlone2045::OnInstall() {
  if (!ClaimFirst<Msgs::MsgOnSkillAlone2045>(this)) return;
  hooked_ = true;
  SkillAlone2038_2053Listen(this, &SkillAlone2045::OnBeforeHitEnemy);
}

void SkillAlone2045::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  ReleaseFirst<Msgs::MsgOnSkillAlone2045>(this);
  SkillAlone2038_2053Unlisten(this, &SkillAlone2045::OnBeforeHitEnemy);
}

void SkillAlone2045::OnBeforeHitEnemy(Msgs::MsgOnSkillThunderBallBeforeHitEnemy& message) { message.damageReduce = 0; }

SkillAlone2046::~SkillAlone2046() { SkillAlone2038_2053Unlisten(this, &SkillAlone2046::OnBeforeThunderBall); }

void SkillAlone2046::OnInstall() {
  if (const std::string* a = SkillArg(0)) bulletCount = SkillHelper::ArgInt(*a, bulletCount);
  auto* buffs = m_Entity != nullptr ? dynamic_cast<BuffCtrl*>(m_Entity->BuffCtrl()) : nullptr;
  // Reaches only a buff the owner holds at this moment; one gained later does not get the change
  // from this call.
  if (BuffAloneBase* check = buffs != nullptr ? buffs->GetBuff(2175) : nullptr)
    check->AddBuffCheckFrequency(1, "Check");
  SkillAlone2038_2053Listen(this, &SkillAlone2046::OnBeforeThunderBall);
}

void SkillAlone2046::OnUninstall() { SkillAlone2038_2053Unlisten(this, &SkillAlone2046::OnBeforeThunderBall); }

void SkillAlone2046::OnBeforeThunderBall(Msgs::MsgOnSkillBeforeThunderBall& message) {
  // Sets the count and leaves isSplitMode to SkillAlone2043, so more balls and splitting can apply
  // to the same launch.
  message.bulletCount = bulletCount;
}

// ---- Fire -------------------------------------------------------------------------------------

SkillAlone2048::~SkillAlone2048() { SkillAlone2038_2053Unlisten(this, &SkillAlone2048::OnRemoveBuff); }

void SkillAlone2048::OnInstall() {
  if (const std::string* a = SkillArg(0)) initRadius = SkillHelper::ArgFloat(*a, initRadius);
  if (const std::string* a = SkillArg(1)) dmgMult = SkillHelper::ArgFloat(*a, dmgMult);
  SkillAlone2038_2053Listen(this, &SkillAlone2048::OnRemoveBuff);
  // Two ways lead to Explode: the mark is removed from an enemy, or an enemy dies while it still
  // carries the mark.
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone2048::OnMonsterDead});
}

void SkillAlone2048::OnUninstall() {
  SkillAlone2038_2053Unlisten(this, &SkillAlone2048::OnRemoveBuff);
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone2048::OnMonsterDead});
}

void SkillAlone2048::OnRemoveBuff(Msgs::MsgOnRemoveBuff& message) {
  if (message.buffId == kFireMark && message.entity != nullptr) Explode(message.entity->position());
}

void SkillAlone2048::OnMonsterDead(EntityBase* dead) {
  // The mark is asked for at death, so a kill without it causes no explosion.
  if (dead != nullptr && dead->getBuffType(kFireMark)) Explode(dead->position());
}

void SkillAlone2048::Explode(engine::Vector3 at) {
  float radius = initRadius + HeroTag("BombFireRangePlus");
  // The second tag counts only on top of the first. With initRadius 2, a first tag of 0.5 and a
  // second of 0.5 the radius is 3; without the first it stays 2, whatever the second says.
  if (HeroTag("BombFireRangePlus") > 0) radius += HeroTag("UpBombFireRangePlus");
  // Added to the multiplier and not multiplied with it: dmgMult 0.5 and a tag of 0.2 give 0.7.
  const float factor = dmgMult + HeroTag("FireSkill3DamagePlus");
  BulletBase* bullet =
      BulletPools::Bullet().CreateBoomBullet2(SkillHelper::Hero(), at, factor, radius, kExplosionSound2038, 1, true);
  // Stops before the look is fetched, so no explosion is shown that has no bullet behind it.
  if (bullet == nullptr) return;
  if (engine::GameObject* look = GameLogic::EffectGet(kExplosionLook)) {
    // The look grows with the radius: 3 over an initRadius of 2 gives scale 1.5. The test avoids a
    // division by zero when the skill argument sets the radius to 0.
    const float s = initRadius != 0 ? radius / initRadius : 1.0f;
    look->transform()->SetLocalScale({s, s, s});
    look->transform()->SetPosition(at);
  }
  float status = HeroTag("BombFireStatusPlus");
  // Same rule as for the radius: the second tag adds nothing while the first is not positive.
  if (status > 0) status += HeroTag("UpBombFireStatusPlus");
  bullet->mBulletTransmit.SetFireStatusPlus(status);
  bullet->mBulletTransmit.SetHitStructElement(EElementType::eFire);
}

SkillAlone2049::~SkillAlone2049() { SkillAlone2038_2053Unlisten(this, &SkillAlone2049::OnBeforeBomb); }

void SkillAlone2049::OnInstall() {
  if (const std::string* a = SkillArg(0)) bulletCount = SkillHelper::ArgInt(*a, bulletCount);
  SkillAlone2038_2053Listen(this, &SkillAlone2049::OnBeforeBomb);
}

void SkillAlone2049::OnUninstall() { SkillAlone2038_2053Unlisten(this, &SkillAlone2049::OnBeforeBomb); }

void SkillAlone2049::OnBeforeBomb(Msgs::MsgOnBeforeSimpleFire3Bomb& message) { message.radius = 2.5f; }

void SkillAlone2050::OnInstall() {
  if (const std::string* a = SkillArg(0)) bulletCritDamage = SkillHelper::ArgFloat(*a, bulletCritDamage);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  auto& balls = m_Entity->m_EntityAction->heroBalls;
  auto it = balls.find("FireBall");
  if (it == balls.end()) return;
  // Only the fire balls in the list at install are raised; balls that join later are not touched
  // here.
  for (BulletBase* b : it->second) {
    if (b == nullptr) continue;
    b->mBulletTransmit.SetBulletCritValue(b->mBulletTransmit.GetBulletCritValue() + bulletCritDamage);
    // Keeps the shot number next to the reference, because the same bullet object may stand for
    // another shot by the time of the uninstall.
    raised_.push_back({engine::Ref<BulletBase>(b), b->bulletids});
  }
}

void SkillAlone2050::OnUninstall() {
  // Gives back what the install added to the balls that are still the same
  // shots in the owner's fire-ball list.
  if (m_Entity != nullptr && m_Entity->m_EntityAction) {
    auto& balls = m_Entity->m_EntityAction->heroBalls;
    auto it = balls.find("FireBall");
    for (const auto& [ref, shot] : raised_) {
      BulletBase* b = ref.Get();
      // Skips a ball that is gone, or whose object now carries another shot that never got the
      // bonus. The list test must come before the next line, which reads through the iterator.
      if (b == nullptr || b->bulletids != shot || it == balls.end()) continue;
      if (std::find(it->second.begin(), it->second.end(), b) == it->second.end()) continue;
      // Subtracts the member as it is now, so bulletCritDamage must not change between install and
      // uninstall.
      b->mBulletTransmit.SetBulletCritValue(b->mBulletTransmit.GetBulletCritValue() - bulletCritDamage);
    }
  }
  raised_.clear();
}

// ---- Other balls ------------------------------------------------------------------------------

void SkillAlone2051::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageAddPer = SkillHelper::ArgFloat(*a, damageAddPer);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnBulletContactEntity.Add({this, &SkillAlone2051::OnTriggerEntity});
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone2051::OnMakeHitWithData});
}

void SkillAlone2051::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction) {
    m_Entity->m_EntityAction->OnBulletContactEntity.Remove({this, &SkillAlone2051::OnTriggerEntity});
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone2051::OnMakeHitWithData});
  }
  hitEntityDict.clear();
}

void SkillAlone2051::OnTriggerEntity(BulletBase* bullet, EntityBase* entity) {
  // The contact callback reports the owner's other bullets too, and only weapon 1000249 goes on
  // from here.
  if (bullet == nullptr || bullet->m_Data == nullptr || bullet->m_Data->WeaponID != kEncircleBallWeapon) return;
  BulletTransmit& shot = bullet->mBulletTransmit;
  auto it = hitEntityDict.find(bullet);
  // The map is keyed by the bullet's address, and the shot number tells whether the entry belongs
  // to this flight. A stale entry is overwritten as if the bullet were new.
  if (it == hitEntityDict.end() || it->second.shot != bullet->bulletids) {
    // The first contact of this shot.
    hitEntityDict[bullet] = {bullet->bulletids, engine::Ref<EntityBase>(entity), 0};
  } else if (it->second.entity.Get() == entity) {
    // The bonus grows with contacts in a row on one enemy. With damageAddPer 0.1 the first contact
    // stores 0, the second passes 0.1 and the third 0.2.
    it->second.bonus += damageAddPer;
    damageAddTotal = it->second.bonus;
    shot.AddEntityAttackRatio(it->second.bonus);
  } else {
    // Another enemy ends the row: the ratio is set to a fixed value, the bonus returns to 0 and
    // counting starts on the new enemy.
    shot.SetEntityAttackRatio(1.5f);
    it->second.bonus = 0;
    it->second.entity = engine::Ref<EntityBase>(entity);
  }
  // Runs on all three paths, after the ratio is settled, so that the attack is worked out from the
  // new ratio.
  shot.CalculateAttackWithEntityAttackRatio();
}

SkillAlone2052::~SkillAlone2052() { SkillAlone2038_2053Unlisten(this, &SkillAlone2052::OnAddBall); }

void SkillAlone2052::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageAdd = SkillHelper::ArgFloat(*a, damageAdd);
  // Set to 0 before Update, so the first call has no old bonus to take back and adds the full one
  // for the kinds already held.
  lastCount = 0;
  Update();
  SkillAlone2038_2053Listen(this, &SkillAlone2052::OnAddBall);
}

void SkillAlone2052::OnUninstall() {
  SkillAlone2038_2053Unlisten(this, &SkillAlone2052::OnAddBall);
  // What is still applied goes back with the effect.
  if (lastCount != 0) ElementTags(m_Entity, "-", damageAdd * static_cast<float>(lastCount));
  lastCount = 0;
}

void SkillAlone2052::OnAddBall(Msgs::MSGOnAfterAddEncircleBall& /*message*/) { Update(); }

void SkillAlone2052::Update() {
  const int32_t count = BallKinds(m_Entity);
  // An unchanged count returns early, so another ball of a kind already held does not touch the
  // tags. Without ball lists the applied bonus stays as it is.
  if (count < 0 || count == lastCount) return;
  // The old bonus goes before the new one comes, so the total always follows the present count.
  // From two kinds to three with damageAdd 5, the tags get -10 and then +15.
  if (lastCount != 0) ElementTags(m_Entity, "-", damageAdd * static_cast<float>(lastCount));
  ElementTags(m_Entity, "+", damageAdd * static_cast<float>(count));
  lastCount = count;
}

SkillAlone2053::~SkillAlone2053() { SkillAlone2038_2053Unlisten(this, &SkillAlone2053::OnAddBall); }

void SkillAlone2053::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageAdd = SkillHelper::ArgFloat(*a, damageAdd);
  lastCount = 0;
  Update();
  SkillAlone2038_2053Listen(this, &SkillAlone2053::OnAddBall);
}

void SkillAlone2053::OnUninstall() {
  SkillAlone2038_2053Unlisten(this, &SkillAlone2053::OnAddBall);
  // Gives back the part recorded in lastCount; a count of 0 means nothing is applied.
  if (lastCount != 0) AttackPercent(m_Entity, "-", damageAdd * static_cast<float>(lastCount));
  lastCount = 0;
}

// The message says only that a ball was added. Update counts the kinds afresh, so repeated
// messages do no harm.
void SkillAlone2053::OnAddBall(Msgs::MSGOnAfterAddEncircleBall& /*message*/) { Update(); }

void SkillAlone2053::Update() {
  const int32_t count = BallKinds(m_Entity);
  if (count < 0 || count == lastCount) return;
  // Works like the element version but on the owner's attack: from one kind to two with damageAdd
  // 5 it takes 5 percent away and adds 10.
  if (lastCount != 0) AttackPercent(m_Entity, "-", damageAdd * static_cast<float>(lastCount));
  AttackPercent(m_Entity, "+", damageAdd * static_cast<float>(count));
  // Stored last, because the line that takes the old bonus back still needs the previous count.
  lastCount = count;
}
