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
#include "skills/effects/SkillAloneBase.h"

class EntityBase;
namespace engine {
class GameObject;
}

// Sector slash: `attackCount` strikes `singleInterval` apart every volley,
// on the entities within `radius` inside the body's forward sector.
class SkillAlone6201 : public SkillAloneBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500101;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void UpdateSkill(int32_t skillId);
  void RefreshWithId(int32_t skillId);
  engine::SequencePtr StartRepeatingTimer(float interval, std::function<void()> callback);
  engine::SequencePtr StartRepeatingTimerWithCount(float interval, int32_t repeatCount, std::function<void()> callback);
  void ClearAll();
  void UpdateAttackLogic();
  void SingleAttack();
  void PlayFireEffect();

  engine::SequencePtr updateSeq;
  engine::SequencePtr attackSeq;
  int32_t Lv1SkillId = kLv1SkillId;
  float initInterval = 1;
  float damageRatio = 1;
  float radius = 8;
  float singleInterval = 0.3f;
  int32_t attackCount = 1;
  float attackAngle = 45;

 private:
  void ResetFields();
  bool hooked_ = false;
};

// Damaging aura: strikes every `attackInterval` for `duration` seconds with
// its effect shown, then rests `cooldown` seconds with it hidden.
class SkillAlone6202 : public SkillAloneBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500111;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void UpdateSkill(int32_t skillId);
  void RefreshWithId(int32_t skillId);
  engine::SequencePtr StartRepeatingTimer(float interval, std::function<void()> callback);
  void ClearAll();
  void CreateCircleEffect();
  void UpdateAttackLogic();
  void SingleAttack();
  void StartCooldown();
  void ResetSkill();

  engine::SequencePtr updateSeq;
  engine::SequencePtr attackSeq;
  int32_t Lv1SkillId = kLv1SkillId;
  float damageRatio = 0.5f;
  engine::Ref<engine::GameObject> curEff;
  float radius = 8;
  float attackInterval = 0.167f;
  float duration = 5;
  float cooldown = 3;
  bool isOnCooldown = false;
  float elapsedTime = 0;
  float effRadius = 6;
  bool IsPlusSkill = false;

 private:
  void ResetFields();
  void ShowEffect(bool on);
  bool hooked_ = false;
};

// Expanding ring every `cooldown` seconds, striking each entity it passes
// once; with its rain tag, a rain of bullets around the owner every 5 s.
class SkillAlone6206 : public SkillAloneBase {
 public:
  static constexpr int32_t kLv1SkillId = 7500151;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void UpdateSkill(int32_t skillId);
  void RefreshWithId(int32_t skillId);
  engine::SequencePtr StartRepeatingTimer(float interval, std::function<void()> callback);
  void ClearAll();
  void UpdateAttackLogic() { SingleAttack(); }
  void SingleAttack();
  void OnRadiusUpdate(float r, float fireAttack);
  void CreateCircleEffect();
  void UpdateRain();
  void StartRain();
  std::vector<engine::Vector3> GetRandomPositions(engine::Vector3 center, float radius, int32_t count);
  void RainDrop(engine::Vector3 point);

  engine::SequencePtr updateSeq;
  engine::SequencePtr attackSeq;
  engine::SequencePtr rainSeq;
  int32_t Lv1SkillId = kLv1SkillId;
  engine::Ref<engine::GameObject> curEff;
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
  void ResetFields();
  bool hooked_ = false;
  engine::TweenPtr ringTween_;
};

// At install, hands its skill id to every installed card of the owner.
class SkillAlone6210 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};
