// EntityBabyBase: a pet that fights for its owner. It never takes hits,
// copies its owner's pet attributes, learns its owner's pet skills and
// answers the attack numbers its AI and weapon ask for from its pet row
// plus additions.
#pragma once

#include <cstdint>
#include <string>

#include "entities/EntityCallBase.h"
#include "platform/core/Event.h"

namespace TableTool {
class Character_Baby;
}

// Additions to the pet row's attack numbers.
struct BabyAddData {
  int64_t AttackNum = 0;
  int64_t AttackTime = 0;
  int64_t AttackRange = 0;
  int64_t BulletNum = 0;
};

class EntityBabyBase : public EntityCallBase {
 public:
  EntityBabyBase();
  ~EntityBabyBase() override;

  virtual void InitAttackControl();
  virtual void OnGotoNextRoom() {}

  std::string ModelPath() const override { return "Game/Baby/Baby"; }
  void OnInit() override;
  void OnDeInitLogic() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  bool SetHitted(const HittedData& data) override;

  // Attacks per volley and bullets per attack: row plus additions, at least 1.
  int32_t GetAttackNum() const;
  int32_t GetBulletNum() const;
  // Attack interval in milliseconds.
  float GetAttackTime() const;
  // Range factor of the pet's bullets.
  float GetAttackRange() const;

  void UpdateAttributes() override;
  void UpdateSkillIds() override;
  void RemoveAlreadyAddAttributes();
  void AddBabyAttackNum(int64_t value) override;

  void setAttackPercent(int32_t percent) { m_AttackPercent = percent; }
  void setWeaponIndex(int32_t index) { m_WeaponIndex = index; }

  const TableTool::Character_Baby* m_BabyData = nullptr;
  std::function<void()> AddBabyState;
  BabyAddData m_BabyAddData;
  engine::Event<> babyStateChange;
  int32_t m_AttackPercent = 100;
  int32_t m_WeaponIndex = 0;

 protected:
  // The owner's entity data, or none.
  EntityData* OwnerData() const;

 private:
  int32_t roomToken_ = 0;
};
