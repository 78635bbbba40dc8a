// The hero's area cards and the card level broadcaster. A card attacks by
// itself on a repeating timer of the scaled game clock while its owner has a
// target and lives; a new level arrives as that level's skill id through the
// owner's card-skill hook, and the card rebuilds itself for it, reading its
// "SkillCard<n>..." tags from the running battle's hero again.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "skills/effects/SkillAloneCardBase.h"

class EntityBase;
namespace engine {
class GameObject;
}

// Sector slash: `attackCount` strikes `singleInterval` apart every volley,
// on the entities within `radius` inside the body's forward sector.
class SkillAlone6201 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500101;
  SkillAlone6201() : SkillAloneCardBase("SkillAlone6201", kLv1SkillId) {}
  void RefreshWithId(int32_t skillId) override;
  engine::SequencePtr StartRepeatingTimerWithCount(float interval, int32_t repeatCount, std::function<void()> callback);
  void UpdateAttackLogic() override;
  void SingleAttack();
  void PlayFireEffect();

  float initInterval = 1;
  float damageRatio = 1;
  float radius = 8;
  float singleInterval = 0.3f;
  int32_t attackCount = 1;
  float attackAngle = 45;

 private:
  void ResetFields() override;
};

// Damaging aura: strikes every `attackInterval` for `duration` seconds with
// its effect shown, then rests `cooldown` seconds with it hidden.
class SkillAlone6202 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500111;
  SkillAlone6202() : SkillAloneCardBase("SkillAlone6202", kLv1SkillId) {}
  void RefreshWithId(int32_t skillId) override;
  void CreateCircleEffect();
  void UpdateAttackLogic() override;
  void SingleAttack();
  void StartCooldown();
  void ResetSkill();

  float damageRatio = 0.5f;
  float radius = 8;
  float attackInterval = 0.167f;
  float duration = 5;
  float cooldown = 3;
  bool isOnCooldown = false;
  float elapsedTime = 0;
  float effRadius = 6;
  bool IsPlusSkill = false;

 private:
  void ResetFields() override;
  void ShowEffect(bool on);
};

// Expanding ring every `cooldown` seconds, striking each entity it passes
// once; with its rain tag, a rain of bullets around the owner every 5 s.
class SkillAlone6206 : public SkillAloneCardBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500151;
  SkillAlone6206() : SkillAloneCardBase("SkillAlone6206", kLv1SkillId) {}
  ~SkillAlone6206() override;
  void OnUninstall() override;
  void RefreshWithId(int32_t skillId) override;
  void ClearAll() override;
  void UpdateAttackLogic() override { SingleAttack(); }
  void SingleAttack();
  void OnRadiusUpdate(float r, float fireAttack);
  void CreateCircleEffect();
  void UpdateRain();
  void StartRain();
  std::vector<engine::Vector3> GetRandomPositions(engine::Vector3 center, float radius, int32_t count);
  void RainDrop(engine::Vector3 point);

  engine::SequencePtr rainSeq;
  float damageRatio = 0.5f;
  float cooldown = 2;
  float rainDropInterval = 0.16f;
  int32_t rainCount = 10;
  float rainRadius = 12;
  float radius = 4;
  float effRadius = 4;
  bool IsWithWeak = false;
  std::set<const EntityBase*> damagedEntities;

 private:
  void ResetFields() override;
  engine::TweenPtr ringTween_;
};

// At install, hands its skill id to every installed card of the owner.
class SkillAlone6210 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};
