// EntityBabyBase: a pet that fights for its owner. It never takes hits,
// copies its owner's pet attributes, learns its owner's pet skills and
// answers the attack numbers its AI and weapon ask for from its pet row
// plus additions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/EntityCallBase.h"
#include "platform/core/Event.h"

namespace TableTool {
class Character_Baby;
class Skill_babyslotin;
}  // namespace TableTool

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

  // The pet's own pet-skill pool, brought up to date from the drone skill
  // table before each draw.
  void CheckUpdateBabySkill();
  // One weighted draw from the pool (0 when nothing is drawn); the drawn row
  // moves to the end of the pool.
  int32_t GetBabyEquipSkill();
  // At each level-up of its owner within the run the pet draws a pet skill
  // and learns it.
  void OnOwnerBattleLevelUp(int32_t level);
  // The weighted walk shared with the hero's draw for its pets: r is the
  // draw in [0, the pool's weight sum).
  static int32_t DrawFromPool(std::vector<const TableTool::Skill_babyslotin*>& pool, int32_t r);
  // Whether a drone-skill row may join a pool as far as its two "former"
  // and two "repulsion" entries go: it needs its first former skill unset or
  // one of its two former skills held, and no repulsion skill held once its
  // first repulsion entry is set. Both the pet's and the hero's draw ask it,
  // each with its own sense of which skills are held.
  static bool FollowsFormerAndRepulsion(const TableTool::Skill_babyslotin& row,
                                        const std::function<bool(int32_t)>& held);

  void setAttackPercent(int32_t percent) { m_AttackPercent = percent; }
  void setWeaponIndex(int32_t index) { m_WeaponIndex = index; }

  const TableTool::Character_Baby* m_BabyData = nullptr;
  std::function<void()> AddBabyState;
  BabyAddData m_BabyAddData;
  engine::Event<> babyStateChange;
  int32_t m_AttackPercent = 100;
  int32_t m_WeaponIndex = 0;
  std::vector<int32_t> babykills;
  int32_t babyWeightAll = 0;
  std::vector<const TableTool::Skill_babyslotin*> mBabySkillList;

 protected:
  // The owner's entity data, or none.
  EntityData* OwnerData() const;

 private:
  void StopLevelUpDraws();

  int32_t roomToken_ = 0;
  // The owner whose level-ups the pet listens to.
  engine::Ref<EntityBase> levelOwner_;
};
