// The shot snapshot a bullet carries from the moment it was fired: the
// shooter's attack and attribute copy, the damage factor, critical chance,
// pass-through and splash values, debuffs and element looks, and the
// template of the hit record its hits are made from.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entities/EElementType.h"
#include "entities/HitStruct.h"
#include "platform/core/Ref.h"

class EntityAttributeBase;
class EntityBase;
namespace TableTool {
class Weapon_weapon;
}

class BulletTransmit {
 public:
  // An empty snapshot: no shooter, no row, default attributes, attack 0.
  BulletTransmit();
  // A full snapshot of the shooter (`clear` unset) or a plain one (`clear`
  // set) for the weapon row `bulletid`; `bulletType` is the volley group.
  BulletTransmit(EntityBase* entity, int32_t bulletid, bool clear = false, int32_t bulletType = 0);
  ~BulletTransmit();
  BulletTransmit(BulletTransmit&&) noexcept;
  BulletTransmit& operator=(BulletTransmit&&) noexcept;
  BulletTransmit(const BulletTransmit&) = delete;
  BulletTransmit& operator=(const BulletTransmit&) = delete;

  // The state of BulletTransmit(entity, bulletid, clear, bulletType) taken
  // into this snapshot, in the storage of the attribute set and the lists it
  // holds, so that a pooled bullet's next shot allocates nothing for them.
  void Retake(EntityBase* entity, int32_t bulletid, bool clear = false, int32_t bulletType = 0);
  int32_t GetBulletId() const;
  // Resets the held snapshot for a new shot of the same id by `entity`: the
  // state of a fresh plain snapshot of that shooter.
  void ReUse(EntityBase* entity);
  // The plain reset: a fresh base attribute set of the shooter's row, no
  // pass-through, no debuffs, no element looks.
  void Clear();
  void ClearWithoutNew();

  void SetAttack(int64_t value) { attack = value; }
  int64_t GetAttack() const { return attack; }
  // attack = ceil(entityAttackRatio x the shooter's current attack value).
  void CalculateAttackWithEntityAttackRatio();
  void SetEntityAttackRatio(float ratio) { entityAttackRatio = ratio; }
  void AddEntityAttackRatio(float offset) { entityAttackRatio += offset; }
  float GetEntityAttackRatio() const { return entityAttackRatio; }
  // Multiplies the damage factor (the name says add).
  void AddAttackRatio(float value) { attackratio *= value; }
  void SetCrit(float crit) { CritRate = crit; }
  void SetBulletCritValue(float v) { bulletCritValue = v; }
  float GetBulletCritValue() const { return bulletCritValue; }
  void SetFireStatusPlus(float s) { fireStatusPlus = s; }
  float GetFireStatusPlus() const { return fireStatusPlus; }
  void SetHitStructElement(EElementType e);
  // The hit record of one hit: value -ceil(attackratio x attack), Normal.
  HitStruct GetAttackStruct();
  bool GetThroughEnemy() const { return mThroughEnemy > 0; }
  bool GetHitSputter() const { return mHitSputter > 0; }
  // mThunderRatio = clamp(mThunderRatio - value, 0.5, 1).
  void ArrowEjectAction(float value);
  // Appends to the debuff list (the shooter's own list for a full snapshot).
  void AddDebuffs(const std::vector<int32_t>& buffs);
  void AddDebuffsToTarget(EntityBase* target);
  void AddForeverDebuffsToTarget(EntityBase* target);
  // The debuffs every hit gives: the shooter's live list while the snapshot
  // shares it (none once the shooter is gone), else the snapshot's own.
  const std::vector<int32_t>& DebuffList() const;
  bool SharesShooterDebuffs() const { return sharesDebuffs_; }

  std::unique_ptr<EntityAttributeBase> attribute;
  engine::Ref<EntityBase> m_Entity;
  TableTool::Weapon_weapon* weapondata = nullptr;
  EElementType trailType = EElementType::eNone;
  EElementType headType = EElementType::eNone;
  int64_t attack = 0;
  float bulletCritValue = 0;
  float attackratio = 1;
  float entityAttackRatio = 0;
  float CritRate = 0;
  HitStruct m_AttackStruct;
  int32_t mThroughEnemy = 0;
  float mThroughRatio = 0;
  int32_t mHitSputter = 0;
  float mThunderRatio = 1;
  std::vector<int32_t> mDebuffList;  // the snapshot's own list (unused while sharing)
  std::vector<int32_t> mForeverDebuffList;
  float fireStatusPlus = 0;
  int32_t bulletType = 0;

 private:
  void Take(EntityBase* entity, int32_t bulletid, bool clear, int32_t type);
  // A fresh attribute set (of the character row when withRow) in the held
  // storage, or a new one when none is held.
  void RenewAttribute(int32_t charId, bool withRow);
  void ComputeAttack();
  void SendDebuffs(const std::vector<int32_t>& list, EntityBase* target);
  bool sharesDebuffs_ = false;
};
