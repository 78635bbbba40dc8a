// EntityExtBabyBase: a drone, the pet that carries one of the hero's weapon
// skills. It keeps its slot on a circle behind the hero, turns toward its
// target, fires with an attack derived from the hero's, and lives either for
// the run or for the time of an equipment call.
#pragma once

#include <cstdint>
#include <map>

#include "entities/EntityBabyBase.h"
#include "platform/core/MathTypes.h"

class EntityExtBabyBase : public EntityBabyBase {
 public:
  EntityExtBabyBase() { ClassName = "EntityExtBabyBase"; }

  void OnInit() override;
  void UpdateProcess(float delta) override;
  void WeaponHandUpdate() override;

  // Back to life with a new weapon: the timer restarts, the object shows.
  void SetAlive();
  // The timed weapon ended: back to the permanent weapon (id + 100).
  void ExcuteChangeWeapon();
  // The timed drone without a permanent weapon expired: hidden.
  void ExcuteDead();
  void updateRotationToTarget();
  // Places the drone on its slot around the hero for this step.
  void followHeroPos();

  bool CheckIsDead() const { return isDead; }
  void SetLifeTime(float seconds) { LifeTime = seconds; }
  void ExcuteOnWillDead() { OnWillDead.Invoke(); }
  void resetAttack() {}
  // Both mark the attack set up once an equipment id is given.
  void initEquipAttributes() {
    if (m_EquipID != 0) isInitAttack = true;
  }
  void AddBabyEquipAttributes() { initEquipAttributes(); }
  // Applies the attribute strings of a skill's row once per skill id.
  void UpdateWeaponAttributes(int32_t skillId);
  // Routes an attack-number attribute to the additions; whether it was one.
  bool HandleSpecialState(std::string_view name, int64_t value);
  static int32_t CheckBabyEquip(int32_t equipId);

  bool IsForeverActive() const { return m_IsForeverActive; }
  int32_t BaseSkillId() const { return m_BaseSkillId; }

  float b_speed = 2.5f;
  float b_radius = 1.5f;
  float startAngle = 0;
  float endAngle = 0;
  float currentAngle = 0;
  float previousYRotation = 0;
  std::map<int32_t, int32_t> m_LearnSkills;
  engine::Vector3 directionB;
  int32_t mCurSkillId = 0;
  bool isNeedUpdateRoation = false;
  bool TargetRoationEnable = true;
  int32_t m_BaseSkillId = 0;
  float lifespanTimer = 0;
  bool m_IsForeverActive = false;
  bool isDead = false;
  float LifeTime = 10;
  int32_t m_EquipID = 0;
  bool isInitAttack = false;
  bool IsSkillMode = false;
  bool IsDestoryBullet = false;

  // The drone's fixed height.
  static constexpr float kHeight = -1.6f;
};
