// Building, resetting and reading the shot snapshot. Values are 64-bit from
// the shooter's attack to the hit record, so that attacks above 2^31 survive.
#include "weapons/BulletTransmit.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"

namespace {

TableTool::Weapon_weapon* WeaponRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

int32_t CharIdOf(EntityBase* e) { return e != nullptr && e->m_EntityData ? e->m_EntityData->CharID : 0; }

const std::vector<int32_t> kNoDebuffs;

}  // namespace

BulletTransmit::BulletTransmit() : attribute(std::make_unique<EntityAttributeBase>()) {}

BulletTransmit::~BulletTransmit() = default;
BulletTransmit::BulletTransmit(BulletTransmit&&) noexcept = default;
BulletTransmit& BulletTransmit::operator=(BulletTransmit&&) noexcept = default;

BulletTransmit::BulletTransmit(EntityBase* entity, int32_t bulletid, bool clear, int32_t type) {
  Take(entity, bulletid, clear, type);
}

void BulletTransmit::Retake(EntityBase* entity, int32_t bulletid, bool clear, int32_t type) {
  // Every field back to its state in a new snapshot, then the same steps.
  weapondata = nullptr;
  trailType = EElementType::eNone;
  headType = EElementType::eNone;
  attack = 0;
  bulletCritValue = 0;
  attackratio = 1;
  entityAttackRatio = 0;
  CritRate = 0;
  m_AttackStruct = HitStruct();
  mThroughEnemy = 0;
  mThroughRatio = 0;
  mHitSputter = 0;
  mThunderRatio = 1;
  mDebuffList.clear();
  mForeverDebuffList.clear();
  fireStatusPlus = 0;
  bulletType = 0;
  sharesDebuffs_ = false;
  Take(entity, bulletid, clear, type);
}

void BulletTransmit::RenewAttribute(int32_t charId, bool withRow) {
  if (!attribute) {
    attribute = withRow ? std::make_unique<EntityAttributeBase>(charId) : std::make_unique<EntityAttributeBase>();
    return;
  }
  EntityAttributeBase* held = attribute.get();
  held->~EntityAttributeBase();
  try {
    if (withRow)
      new (held) EntityAttributeBase(charId);
    else
      new (held) EntityAttributeBase();
  } catch (...) {
    // The storage holds no object any more: given back without a destructor.
    (void)attribute.release();
    ::operator delete(held);
    throw;
  }
}

void BulletTransmit::Take(EntityBase* entity, int32_t bulletid, bool clear, int32_t type) {
  m_Entity = entity;
  weapondata = WeaponRow(bulletid);
  bulletType = type;
  mThunderRatio = 1;
  attackratio = 1;
  if (entity == nullptr || !entity->m_EntityData) {
    RenewAttribute(0, false);
    return;
  }
  if (clear) {
    Clear();
  } else {
    EntityData& data = *entity->m_EntityData;
    RenewAttribute(data.CharID, true);
    if (data.attribute) data.attribute->AttributeTo(*attribute);
    CritRate = attribute->CritRate.Value;
    mThroughEnemy = data.mThroughEnemy;
    mThroughRatio = data.mThroughRatio;
    sharesDebuffs_ = true;
    mForeverDebuffList = entity->ForeverDebuffList;
    mHitSputter = data.mBulletSputter;
    trailType = data.ArrowTrailType;
    headType = data.ArrowHeadType;
  }
  ComputeAttack();
}

void BulletTransmit::ComputeAttack() {
  EntityBase* e = m_Entity.Get();
  // Without a row there is no attack to take; the creators refuse such ids.
  if (e == nullptr || !e->m_EntityData || weapondata == nullptr) return;
  attack = e->m_EntityData->GetAttack(weapondata->Attack);
}

int32_t BulletTransmit::GetBulletId() const { return weapondata != nullptr ? weapondata->WeaponID : 0; }

void BulletTransmit::ReUse(EntityBase* entity) {
  // The same state as a fresh plain snapshot of the new shooter, in the held
  // object: a reused snapshot keeps nothing of the earlier shot (its
  // attribute set would otherwise take the row's attribute strings again on
  // every reuse, and another shooter's values would leak into this one).
  m_Entity = entity;
  mThunderRatio = 1;
  attackratio = 1;
  CritRate = 0;
  bulletCritValue = 0;
  entityAttackRatio = 0;
  fireStatusPlus = 0;
  mThroughRatio = 0;
  mHitSputter = 0;
  m_AttackStruct = HitStruct();
  // A snapshot that shared its shooter's list gets its own empty one, so
  // that the reset never empties an entity's list.
  Clear();
  attack = 0;
  ComputeAttack();
}

void BulletTransmit::Clear() {
  RenewAttribute(CharIdOf(m_Entity.Get()), true);
  ClearWithoutNew();
}

void BulletTransmit::ClearWithoutNew() {
  mThroughEnemy = 0;
  sharesDebuffs_ = false;
  mDebuffList.clear();
  mForeverDebuffList.clear();
  trailType = EElementType::eNone;
  headType = EElementType::eNone;
}

void BulletTransmit::CalculateAttackWithEntityAttackRatio() {
  EntityBase* e = m_Entity.Get();
  if (e == nullptr || !e->m_EntityData || !e->m_EntityData->attribute) return;
  const double value = static_cast<double>(e->m_EntityData->attribute->AttackValue.ValueLong());
  attack = static_cast<int64_t>(std::ceil(static_cast<double>(entityAttackRatio) * value));
}

void BulletTransmit::SetHitStructElement(EElementType e) {
  trailType = e;
  headType = e;
  m_AttackStruct.element = e;
}

HitStruct BulletTransmit::GetAttackStruct() {
  // In double precision: a single-precision product loses whole units above
  // 2^24 and the result no longer fits 32 bits above 2^31.
  const int64_t a = static_cast<int64_t>(std::ceil(static_cast<double>(attackratio) * static_cast<double>(attack)));
  m_AttackStruct.type = HitType::Normal;
  m_AttackStruct.before_hit = -a;
  return m_AttackStruct;
}

void BulletTransmit::ArrowEjectAction(float value) { mThunderRatio = std::clamp(mThunderRatio - value, 0.5f, 1.0f); }

const std::vector<int32_t>& BulletTransmit::DebuffList() const {
  if (!sharesDebuffs_) return mDebuffList;
  EntityBase* e = m_Entity.Get();
  return e != nullptr ? e->DebuffList : kNoDebuffs;
}

void BulletTransmit::AddDebuffs(const std::vector<int32_t>& buffs) {
  EntityBase* e = m_Entity.Get();
  std::vector<int32_t>& list = sharesDebuffs_ && e != nullptr ? e->DebuffList : mDebuffList;
  list.insert(list.end(), buffs.begin(), buffs.end());
}

void BulletTransmit::SendDebuffs(const std::vector<int32_t>& list, EntityBase* target) {
  if (list.empty()) return;
  // A copy: a buff may change the shooter's list while it is being sent.
  const std::vector<int32_t> ids = list;  // NOLINT(performance-unnecessary-copy-initialization)
  for (int32_t id : ids) GameLogic::SendBuff(target, m_Entity.Get(), id, std::vector<float>{mThunderRatio});
}

void BulletTransmit::AddDebuffsToTarget(EntityBase* target) { SendDebuffs(DebuffList(), target); }

void BulletTransmit::AddForeverDebuffsToTarget(EntityBase* target) { SendDebuffs(mForeverDebuffList, target); }
