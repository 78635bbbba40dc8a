/*
 * Drives four cards that shoot on timers: two fans, a bouncing shot and a volley whose wait can be
 * cut short. RefreshWithId adds tag bonuses to the values of ResetFields and starts updateSeq; its
 * ticks pass through UpdateAttackLogic to SingleAttack, which asks StrikeAllowed and shoots
 * through Fire. Delayed steps, such as a second volley or the end of the blade phase, are one-shot
 * sequences made by After. The timer callbacks hold the card by raw pointer, so they must be
 * killed before it goes. One card also hooks the owner's hits to raise damage with distance.
 */
#include "skills/effects/SkillAlone6203_6207.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "attacks/bullets/Bullet5472_5538.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone6203);
SKILLS_REGISTER_CLASS(SkillAlone6204);
SKILLS_REGISTER_CLASS(SkillAlone6205);
SKILLS_REGISTER_CLASS(SkillAlone6207);

namespace {

constexpr int32_t kFanBullet = 5531;
constexpr int32_t kSecondFanBullet = 5532;
constexpr int32_t kWideFanBullet = 5533;
constexpr int32_t kBladeBullet = 5534;
constexpr int32_t kMuzzleEffect = 2100020;
constexpr int32_t kBladeEffect = 2100021;
constexpr int32_t kBounceFireEffect = 2100023;
constexpr int32_t kOwnerBuff = 7201;
constexpr float kFarFlight = 10;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Runs the callback once after the wait; the caller keeps the result so that it can kill it early.
engine::SequencePtr After(float seconds, std::function<void()> callback) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(seconds);
  seq->AppendCallback(std::move(callback));
  return seq;
}
// The owner's current aim yaw, in degrees.
float AimOf(EntityBase* e) {
  // With another kind of attack controller the cast gives null and the entity's own yaw is used;
  // no entity gives 0.
  auto* aim = e != nullptr ? dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()) : nullptr;
  if (aim != nullptr) return aim->GetCurrentAngle();
  return e != nullptr ? e->transform()->eulerAngles().y : 0.0f;
}
// Yaw 0 points along +z and 90 along +x.
engine::Vector3 Dir(float yaw) { return {std::sin(yaw * kDegrees), 0, std::cos(yaw * kDegrees)}; }
// Bullet `id` of the owner at the position with the yaw; its attack is
// ceil(the owner's base attack x multiplier) unless the multiplier is none.
BulletBase* Fire(EntityBase* owner, int32_t id, engine::Vector3 pos, float yaw, const float* multiplier) {
  // Callers check the owner first, since its data is read here. A multiplier of 0.6 on a base of
  // 101 gives 60.6, so 61; with none, the attack stays as CreateBullet left it.
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(owner, id, pos, yaw, false);
  if (bullet != nullptr && multiplier != nullptr && owner->m_EntityData) {
    const float base = static_cast<float>(owner->m_EntityData->GetAttackBase());
    bullet->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(base * *multiplier)));
  }
  return bullet;
}
}  // namespace

// rotateSeq calls back into the card, so it may not outlive it.
SkillAlone6204::~SkillAlone6204() { Kill(rotateSeq); }

// ---- Fan with cross volley ----------------------------------------------------------------------

void SkillAlone6203::ResetFields() {
  damageRatio = 1;
  cooldown = 1;
  bulletCount = 1;
  IsMoreAttack = false;
  isRotateAttackEnable = false;
}

void SkillAlone6203::RefreshWithId(int32_t skillId) {
  // The card gains its second volley at the id five above the first.
  IsMoreAttack = skillId - Lv1SkillId == 5;
  damageRatio += TagPercent("SkillCard3Attack");
  bulletCount += TagValue("SkillCard3BulletCount");
  cooldown -= TagPercent("SkillCard3CD");
  isRotateAttackEnable = TagValue("SkillCard3RotateAttack") == 1;
  updateSeq = StartRepeatingTimer(cooldown, [this] { UpdateAttackLogic(); });
}

void SkillAlone6203::UpdateAttackLogic() {
  ++attackCount;
  // RotateAndShoot sets the count back to 0, so four fans are followed by one cross volley. The
  // count also advances when StrikeAllowed stops the shot.
  if (isRotateAttackEnable && attackCount % 5 == 0)
    RotateAndShoot();
  else
    SingleAttack(kFanBullet, damageRatio, 0, false);
  if (IsMoreAttack) MoreAttack();
}

void SkillAlone6203::RotateAndShoot() {
  attackCount = 0;
  // The last argument leaves the aim out, so the four fans keep fixed world directions whichever
  // way the owner faces.
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) SingleAttack(kFanBullet, damageRatio, yaw, true);
}

void SkillAlone6203::SingleAttack(int32_t bulletId, float dmgMul, float addAngle, bool isIgonreHeroAngle) {
  // Tested at the moment of firing, so the delayed second volley is checked anew.
  if (!StrikeAllowed(m_Entity)) return;
  // The spread table has an entry for counts 0 to 6 only.
  const int32_t n = std::clamp(bulletCount, 0, static_cast<int32_t>(angleArray.size()) - 1);
  if (n == 0) return;
  const float spread = angleArray[static_cast<size_t>(n)];
  float start = addAngle - spread / 2;
  if (!isIgonreHeroAngle) start += AimOf(m_Entity);
  for (int32_t i = 0; i < n; ++i) {
    const float yaw = start + spread / static_cast<float>(n) * static_cast<float>(i);
    Fire(m_Entity, bulletId, m_Entity->position() + Dir(yaw) + engine::Vector3(0, 1, 0), yaw, &dmgMul);
  }
}

void SkillAlone6203::MoreAttack() {
  // Only one second volley may be waiting; a tick that finds attackSeq set adds none.
  if (attackSeq) return;
  attackSeq = After(moreAttackDelay, [this] { DoMoreAttack(); });
}

void SkillAlone6203::DoMoreAttack() {
  // The ratio is read when the wait ends, not when it began, and raised by 1: 1.2 becomes 2.2.
  SingleAttack(kSecondFanBullet, damageRatio + 1, 0, false);
  engine::Log::Info("第二次攻击");
  // MoreAttack relies on this to leave attackSeq empty; if it stayed set, no further second volley
  // would start.
  Kill(attackSeq);
}

// ---- Symmetric fan with spinning blades ---------------------------------------------------------

void SkillAlone6204::ResetFields() {
  damageRatio = 1;
  cooldown = 1;
  isDistanceAttackAdd = false;
  bulletCount = 3;
  isRotateAttackEnable = false;
}

void SkillAlone6204::OnCardInstalled() {
  // Needs an owner with an action object. The removal below has to name the same object and method
  // to take this entry out.
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone6204::OnMakeHitWithData});
}

void SkillAlone6204::OnCardUninstalling() {
  m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone6204::OnMakeHitWithData});
}

void SkillAlone6204::OnUninstall() {
  SkillAloneCardBase::OnUninstall();
  // Without this the end of a blade phase could still call ResetSkill after the card is
  // uninstalled.
  Kill(rotateSeq);
}

void SkillAlone6204::RefreshWithId(int32_t /*skillId*/) {
  isDistanceAttackAdd = TagValue("SkillCard4DistanceAddAttack") == 1;
  damageRatio += TagPercent("SkillCard4Attack");
  bulletCount += TagValue("SkillCard4BulletCount");
  isRotateAttackEnable = TagValue("SkillCard4RotateAttack") == 1;
  cooldown -= TagPercent("SkillCard4CD");
  updateSeq = StartRepeatingTimer(cooldown, [this] { UpdateAttackLogic(); });
}

void SkillAlone6204::UpdateAttackLogic() {
  if (isRotateAttackEnable) {
    // Ticks are dropped while the blades turn, until ResetSkill clears the flag and the count; the
    // order is two fans, blades, two fans.
    if (isRotating) return;
    ++attackCount;
    if (attackCount % 3 == 0)
      RotateAndShoot();
    else
      SingleAttack(kWideFanBullet, damageRatio);
    return;
  }
  ++attackCount;
  SingleAttack(kWideFanBullet, damageRatio);
}

void SkillAlone6204::SingleAttack(int32_t bulletId, float dmgMul) {
  if (!StrikeAllowed(m_Entity)) return;
  const float aim = AimOf(m_Entity);
  BulletHelper::CreateBulletFxWithRotation(m_Entity, kMuzzleEffect,
                                           m_Entity->position() + Dir(aim) * 1.2f + engine::Vector3(0, 1, 0),
                                           engine::Quaternion::Yaw(aim));
  // The spread table has an entry for counts 0 to 6 only.
  const int32_t n = std::clamp(bulletCount, 0, static_cast<int32_t>(angleArray.size()) - 1);
  const float spread = angleArray[static_cast<size_t>(n)];
  // n bullets leave n - 1 gaps, so the outer two lie on the fan's edges: a spread of 40 with 3
  // bullets gives -20, 0 and +20 about the aim. A single bullet takes step 0, which avoids a
  // division by zero.
  const float step = n >= 2 ? spread / static_cast<float>(n - 1) : 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const float yaw = aim - spread / 2 + step * static_cast<float>(i);
    Fire(m_Entity, bulletId, m_Entity->position() + Dir(yaw) * 1.2f + engine::Vector3(0, 1, 0), yaw, &dmgMul);
  }
}

void SkillAlone6204::RotateAndShoot() {
  isRotating = true;
  DoRotationAttack();
  // A timer left from an earlier phase would end the new one too soon.
  Kill(rotateSeq);
  rotateSeq = After(rotationDuration, [this] { ResetSkill(); });
}

void SkillAlone6204::DoRotationAttack() {
  if (m_Entity == nullptr) return;
  const float ratio = damageRatio;
  for (float turn : {0.0f, 180.0f}) {
    // The effect's rotation includes the owner's. The bullet gets the turn alone, because
    // CreateRotateBullet sets it as a local rotation under the owner.
    const engine::Quaternion rotation = m_Entity->transform()->rotation() * engine::Quaternion::Yaw(turn);
    engine::GameObject* eff = BulletHelper::CreateBulletFxWithRotation(
        m_Entity, kBladeEffect, m_Entity->position() + engine::Vector3(0, 1.9f, 0), rotation, m_Entity->transform());
    CreateRotateBullet(m_Entity->position() + engine::Vector3(0, 0.5f, 0), engine::Quaternion::Yaw(turn), kBladeBullet,
                       ratio, eff);
  }
}

BulletBase* SkillAlone6204::CreateRotateBullet(engine::Vector3 position, engine::Quaternion rotation, int32_t bulletID,
                                               float attackRate, engine::GameObject* eff) {
  BulletBase* bullet = Fire(m_Entity, bulletID, position, 0, &attackRate);
  if (bullet == nullptr) return nullptr;
  engine::Transform* t = bullet->transform();
  // As a child of the owner the blade moves and turns with it. The local position set next
  // replaces the one given to Fire.
  t->SetParent(m_Entity->transform(), false);
  t->SetLocalPosition(engine::Vector3(0, py, 1));
  t->SetLocalRotation(rotation);
  // The effect can be handed only to this type; another bullet is logged but still returned.
  if (auto* blade = dynamic_cast<Bullet5472*>(bullet))
    blade->eff = engine::Ref<engine::GameObject>(eff);
  else
    engine::Log::Error("bullet " + std::to_string(bulletID) + " is not a spinning blade");
  return bullet;
}

void SkillAlone6204::ResetSkill() {
  isRotating = false;
  Kill(rotateSeq);
  attackCount = 0;
}

HitStruct SkillAlone6204::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // Healing, hits without a source and hits of other bullets go back unchanged; only damage by the
  // wide fan's bullet is scaled.
  if (!isDistanceAttackAdd || !hit.source || hit.real_hit >= 0 || hit.bulletdata == nullptr) return hit;
  const auto* weapon = hit.bulletdata->weapon;
  const BulletBase* bullet = hit.bulletdata->bullet;
  if (weapon == nullptr || weapon->WeaponID != kWideFanBullet || bullet == nullptr) return hit;
  const float distance = bullet->GetCurMoveDis();
  // Each unit beyond 10 adds a tenth, with no upper limit: after 15 units a hit of -100 becomes
  // -150, after 30 units -300.
  if (distance > kFarFlight)
    hit.real_hit = static_cast<int64_t>(static_cast<float>(hit.real_hit) * (1 + (distance - kFarFlight) * 0.1f));
  return hit;
}

// ---- Bouncing shot ------------------------------------------------------------------------------

void SkillAlone6205::ResetFields() {
  damageRatio = 0.6f;
  cooldown = 1;
  IsBigBullet = false;
}

void SkillAlone6205::RefreshWithId(int32_t skillId) {
  IsBigBullet = skillId - Lv1SkillId == 5;
  damageRatio += TagPercent("SkillCard5Attack");
  // Takes a share of the cooldown, so 0.2 turns 1 s into 0.8 s.
  cooldown -= cooldown * TagPercent("SkillCard5CD");
  updateSeq = StartRepeatingTimer(cooldown, [this] { UpdateAttackLogic(); });
}

void SkillAlone6205::UpdateAttackLogic() { SingleAttack(IsBigBullet ? BigBulletId : normalBulletId, damageRatio); }

void SkillAlone6205::SingleAttack(int32_t bulletId, float dmgMul) {
  if (!StrikeAllowed(m_Entity)) return;
  const float aim = AimOf(m_Entity);
  BulletBase* bullet =
      Fire(m_Entity, bulletId, m_Entity->position() + Dir(aim) * 0.5f + engine::Vector3(0, 1, 0), aim, &dmgMul);
  // The cast is null both when creation failed and when the type is wrong; only the second is
  // logged. A tag value of 2 sets a bounceCount of 3.
  if (auto* bouncer = dynamic_cast<Bullet5535*>(bullet))
    bouncer->bounceCount = TagValue("SkillCard5BounceCount") + 1;
  else if (bullet != nullptr)
    engine::Log::Error("bullet " + std::to_string(bulletId) + " is not a bouncing shot");
  CreateFireEffect();
  const float share = m_Entity->m_EntityData ? m_Entity->m_EntityData->GetTagPercent("SkillCard5ShieldAdd") : 0.0f;
  // share is 0 without entity data, so testing it first guards the HP reads. At full HP the shot
  // fills the shield; otherwise it sends the owner's buff.
  if (share > 0.01f && m_Entity->m_EntityData->CurrentHP >= m_Entity->m_EntityData->MaxHP)
    AddShield(share);
  else
    GameLogic::SendBuff(m_Entity, m_Entity, kOwnerBuff, {});
}

void SkillAlone6205::CreateFireEffect() {
  const float aim = AimOf(m_Entity);
  // Without a body the effect starts from the owner's own transform.
  engine::Transform* node = m_Entity->m_Body ? m_Entity->m_Body->WeaponNode(0) : m_Entity->transform();
  BulletHelper::CreateBulletFxWithRotation(m_Entity, kBounceFireEffect, node->position() + Dir(aim) * 0.5f,
                                           engine::Quaternion::Yaw(aim));
}

void SkillAlone6205::AddShield(float share) {
  EntityData& data = *m_Entity->m_EntityData;
  const auto goal = static_cast<int64_t>(share * static_cast<float>(data.MaxHP));
  // Fills the shield up to the goal, so repeated shots do not stack: with a share of 0.1 and 2000
  // MaxHP the goal is 200, a shield of 150 gains 50 and one of 250 stays.
  if (data.Shield_CurrentHitValue < goal) data.UpdateShieldValueChange(goal - data.Shield_CurrentHitValue);
}

// ---- Volley with cooldown reset -----------------------------------------------------------------

void SkillAlone6207::ResetFields() {
  cooldown = 2;
  bulletCount = 1;
  IsResetSkill = false;
  IsDoneResetCD = false;
}

void SkillAlone6207::UpdateSkill(int32_t skillId) {
  // This id is a request, not a level, so the base class does not see it. Several requests before
  // the next check count as one.
  if (skillId == kResetId) {
    IsResetSkill = true;
    return;
  }
  SkillAloneCardBase::UpdateSkill(skillId);
}

void SkillAlone6207::RefreshWithId(int32_t /*skillId*/) {
  bulletCount += TagValue("SkillCard7Count");
  cooldown -= cooldown * TagPercent("SkillCard7CD");
  updateSeq = StartRepeatingTimer(cooldown, [this] { UpdateAttackLogic(); });
}

// Each cycle is the lead wait, a check for a reset request, the interval and the ordinary shot. A
// request makes the check shoot at once and start a new cycle; one that arrives during the
// interval waits for the next check. The result must be stored in updateSeq, because the restart
// kills that member.
engine::SequencePtr SkillAlone6207::StartRepeatingTimer(float interval, std::function<void()> callback) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(kLeadWait);
  seq->AppendCallback([this, interval, callback] {
    IsDoneResetCD = false;
    if (!IsResetSkill) return;
    callback();
    IsDoneResetCD = true;
    // Cleared before the restart, so the new cycle's check finds no request and waits its full
    // interval.
    IsResetSkill = false;
    // The cycle begins again from its first wait; the running sequence,
    // and this callback with it, may go once killed, so keep copies.
    const float again = interval;
    std::function<void()> next = callback;
    Kill(updateSeq);
    updateSeq = StartRepeatingTimer(again, std::move(next));
  });
  seq->AppendInterval(interval);
  seq->AppendCallback([this, callback] {
    // Holds back the ordinary shot if this step is reached after an early one.
    if (!IsDoneResetCD) callback();
  });
  // -1 repeats the cycle until the sequence is killed.
  seq->SetLoops(-1, engine::LoopType::Restart);
  return seq;
}

void SkillAlone6207::UpdateAttackLogic() {
  // The bullets stand in a row along world x, whatever the aim: three of them at 0, 1.2 and 2.4.
  for (int32_t i = 0; i < bulletCount; ++i) SingleAttack(BulletId, engine::Vector3(1.2f * static_cast<float>(i), 0, 0));
}

void SkillAlone6207::SingleAttack(int32_t bulletId, engine::Vector3 offset) {
  if (!StrikeAllowed(m_Entity)) return;
  Fire(m_Entity, bulletId, m_Entity->position() + offset + engine::Vector3(0, 1, 0), AimOf(m_Entity), nullptr);
}
