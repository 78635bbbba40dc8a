// The hero's bullet cards. Like the area cards, each fires by itself on a
// repeating timer of the scaled game clock while its owner has a target and
// lives, rebuilds itself when one of its level ids reaches the owner's
// card-skill hook, and reads its "SkillCard<n>..." tags from the running
// battle's hero again at every rebuild.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "skills/effects/SkillAloneCardBase.h"

class BulletBase;
class EntityBase;
namespace engine {
class GameObject;
}

// Fan along the aim; with its tag, every fifth tick four fans at the four
// world headings; at its sixth level a second, stronger fan 0.4 s later.
class SkillAlone6203 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500121;
  SkillAlone6203() : SkillAloneCardBase("SkillAlone6203", kLv1SkillId) {}
  void RefreshWithId(int32_t skillId) override;
  void UpdateAttackLogic() override;
  void SingleAttack(int32_t bulletId, float dmgMul, float addAngle, bool isIgonreHeroAngle);
  void RotateAndShoot();
  void MoreAttack();
  void DoMoreAttack();

  float damageRatio = 1;
  float cooldown = 1;
  int32_t bulletCount = 1;
  bool IsMoreAttack = false;
  std::array<float, 7> angleArray{0, 5, 15, 20, 30, 30, 30};
  float moreAttackDelay = 0.4f;
  int32_t attackCount = 0;
  bool isRotateAttackEnable = false;

 private:
  void ResetFields() override;
};

// Symmetric fan; with its tags, a bonus for long flights and, every third
// tick, two blades that spin around the owner for 4 s while the fans rest.
class SkillAlone6204 : public SkillAloneCardBase {
 public:
  ~SkillAlone6204() override;
  static constexpr int32_t kLv1SkillId = 7500131;
  SkillAlone6204() : SkillAloneCardBase("SkillAlone6204", kLv1SkillId) {}
  void OnUninstall() override;
  void RefreshWithId(int32_t skillId) override;
  void UpdateAttackLogic() override;
  void SingleAttack(int32_t bulletId, float dmgMul);
  void RotateAndShoot();
  void DoRotationAttack();
  BulletBase* CreateRotateBullet(engine::Vector3 position, engine::Quaternion rotation, int32_t bulletID,
                                 float attackRate, engine::GameObject* eff);
  void ResetSkill();
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);

  float damageRatio = 1;
  float cooldown = 1;
  bool isDistanceAttackAdd = false;
  int32_t bulletCount = 3;
  std::array<float, 7> angleArray{0, 5, 30, 30, 45, 45, 45};
  int32_t attackCount = 0;
  bool isRotating = false;
  float rotationDuration = 4;
  bool isRotateAttackEnable = false;
  float py = 0.1f;
  engine::SequencePtr rotateSeq;

 protected:
  void OnCardInstalled() override;
  void OnCardUninstalling() override;

 private:
  void ResetFields() override;
};

// Bouncing shot along the aim that also tops up the owner's value shield at
// full HP (with its tag) or gives the owner a buff; a bigger shot at its
// sixth level.
class SkillAlone6205 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500141;
  SkillAlone6205() : SkillAloneCardBase("SkillAlone6205", kLv1SkillId) {}
  void RefreshWithId(int32_t skillId) override;
  void UpdateAttackLogic() override;
  void SingleAttack(int32_t bulletId, float dmgMul);
  void CreateFireEffect();
  void AddShield(float share);

  float damageRatio = 0.6f;
  float cooldown = 1;
  bool IsBigBullet = false;
  int32_t normalBulletId = 5535;
  int32_t BigBulletId = 5536;

 private:
  void ResetFields() override;
};

// A row of bullets at the end of each 3.05 s + `cooldown` cycle; a kill by
// one of its bullets (with the hero's tag) makes the next row come at the
// 3.05 s point and starts a new cycle.
class SkillAlone6207 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500161;
  static constexpr int32_t kResetId = 888;
  static constexpr float kLeadWait = 3.05f;
  SkillAlone6207() : SkillAloneCardBase("SkillAlone6207", kLv1SkillId) {}
  void UpdateSkill(int32_t skillId) override;
  void RefreshWithId(int32_t skillId) override;
  engine::SequencePtr StartRepeatingTimer(float interval, std::function<void()> callback) override;
  void UpdateAttackLogic() override;
  void SingleAttack(int32_t bulletId, engine::Vector3 offset);

  float damageRatio = 1;
  float cooldown = 2;
  int32_t BulletId = 5538;
  int32_t bulletCount = 1;
  bool IsResetSkill = false;
  bool IsDoneResetCD = false;

 private:
  void ResetFields() override;
};
