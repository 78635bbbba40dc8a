/*
 * Registers the numbered soldiers by name and defines the behaviour that sets some of them apart.
 * The start overrides run their base step first and then add effects, weapons or body changes. Two
 * classes act on incoming hits: 3039 weakens some bullets while it walks, and 3086 answers an
 * accepted hit with bullets of its own.
 */
#include "entities/EntitySoldier3002.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/RegisterEntityType.h"
#include "framework/links/GameLogic.h"
#include "tables/Character_Char.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {
const bool kEntitySoldier3002Registered = [] {
  RegisterEntityType<EntitySoldier3002>("EntitySoldier3002");
  RegisterEntityType<EntitySoldier3005>("EntitySoldier3005");
  RegisterEntityType<EntitySoldier3016>("EntitySoldier3016");
  RegisterEntityType<EntitySoldier3019>("EntitySoldier3019");
  RegisterEntityType<EntitySoldier3020>("EntitySoldier3020");
  RegisterEntityType<EntitySoldier3032>("EntitySoldier3032");
  RegisterEntityType<EntitySoldier3037>("EntitySoldier3037");
  RegisterEntityType<EntitySoldier3039>("EntitySoldier3039");
  RegisterEntityType<EntitySoldier3041>("EntitySoldier3041");
  RegisterEntityType<EntitySoldier3054>("EntitySoldier3054");
  RegisterEntityType<EntitySoldier3058>("EntitySoldier3058");
  RegisterEntityType<EntitySoldier3072>("EntitySoldier3072");
  RegisterEntityType<EntitySoldier3079>("EntitySoldier3079");
  RegisterEntityType<EntitySoldier3082>("EntitySoldier3082");
  RegisterEntityType<EntitySoldier3086>("EntitySoldier3086");
  RegisterEntityType<EntitySoldier3089>("EntitySoldier3089");
  RegisterEntityType<EntitySoldier3113>("EntitySoldier3113");
  return true;
}();
}  // namespace

void EntitySoldier3002::StartInit() {
  EntityMonsterBase::StartInit();
  PlayEffect(3100020);
}

void EntitySoldier3089::InitAfter() {
  // The pick selects a diagonal: 0 gives 45 degrees, 1 gives 135, 3 gives 315.
  const int32_t k = Zek::link::GameLogic::Random(0, 4);
  if (m_AttackCtrl) m_AttackCtrl->SetRotate(45.0f + 90.0f * static_cast<float>(k));
}

void EntitySoldier3019::StartInit() {
  EntityMonsterBase::StartInit();
  InitDivideID();
  PlayEffect(3100021);
}

void EntitySoldier3020::StartInit() {
  EntityMonsterBase::StartInit();
  InitDivideID();
}

HittedData EntitySoldier3039::OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) {
  if (bulletthrough || m_MoveCtrl == nullptr || !m_MoveCtrl->IsMoving()) return data;
  // The tests with 360 added or taken off handle the wrap at 0 degrees. Facing 350 with a bullet
  // at 10 gives 340, and 340 - 360 is -20, so the hit passes unchanged. Facing 0 with a bullet at
  // 180 gives -180, 180 and -540; no test holds and the hit is guarded. Exactly 90 is guarded too.
  const float d = eulerAngles().y - bulletangle;
  // A bullet flying along the soldier's facing strikes its back or flank.
  if (std::fabs(d) < 90 || std::fabs(d + 360) < 90 || std::fabs(d - 360) < 90) return data;
  if (m_Body != nullptr) PlayEffect(1300001, m_Body->SpecialHitMask()->position());
  // The guard values go on a copy, since the incoming hit is const and stays as it was.
  HittedData guarded = data;
  guarded.type = EHittedType::eDefence;
  guarded.hitratio = 0.4f;
  guarded.backtatio = 0.7f;
  return guarded;
}

void EntitySoldier3041::OnInit() {
  EntityMonsterBase::OnInit();
  if (m_AttackCtrl) m_AttackCtrl->SetRotate(0);
}

void EntitySoldier3054::StartInit() {
  EntityMonsterBase::StartInit();
  InitWeapon(1043);
}

void EntitySoldier3058::StartInit() {
  EntityMonsterBase::StartInit();
  if (m_Body == nullptr) return;
  // Only the node inside the body is scaled here, not the soldier's own transform.
  if (engine::Transform* node = m_Body->RotateMask()) node->SetLocalScale(localScale);
}

void EntitySoldier3079::StartInit() {
  EntityMonsterBase::StartInit();
  PlayEffect(3100022);
  if (m_Body != nullptr) m_Body->AddElement(EElementType::eFire);
}

void EntitySoldier3079::OnHitEntity(EntityBase* e) {
  if (e != nullptr) GameLogic::SendBuffInternal(e, this, kContactBuff, std::nullopt);
}

bool EntitySoldier3086::SetHitted(const HittedData& data) {
  // The base decides first, so a refused hit fires no bullets.
  const bool accepted = EntityMonsterBase::SetHitted(data);
  if (accepted && m_Data != nullptr) {
    engine::Transform* from = m_Body != nullptr ? m_Body->EffectMask() : transform();
    const engine::Vector3 at = from != nullptr ? from->position() : position();
    // Each half circle gets one angle, such as 40 and 250, so the two shots do not share a half.
    BulletPools::Bullet().CreateBullet(this, m_Data->WeaponID, at, GameLogic::RandomFloat(0, 180));
    BulletPools::Bullet().CreateBullet(this, m_Data->WeaponID, at, GameLogic::RandomFloat(180, 360));
  }
  return accepted;
}

void EntitySoldier3113::StartInit() {
  // The aura is attached before the row's weapon is installed; without a row this step installs
  // none.
  EntityMonsterStrenghBase::StartInit();
  if (m_Data != nullptr) InitWeapon(m_Data->WeaponID);
}
