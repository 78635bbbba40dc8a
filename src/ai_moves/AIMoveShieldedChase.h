// The shielded chases of elites 3027 and 3041: a timed follow of the hero
// behind a shield phase (buff 5002, slowed, no knock-back) that ends after
// 5 s or once the damage taken passes a share of the entity's HP; a broken
// shield answers with buff 5001. Ended from outside, a run only drops its hit
// hook: the shield stays until the next run of the same move ends it.
#pragma once

#include "ai/AIProperties.h"
#include "ai_moves/BaseAIMoveFollow.h"
#include "platform/core/Ref.h"

class AIMoveShieldedChase : public BaseAIMoveFollowWithTime {
 public:
  // max: the follow's time limit in seconds.
  AIMoveShieldedChase(EntityBase* entity, float max, std::string className);

  float shieldHpPersent = 0.25f;
  bool isModifySpeed = false;
  float speedAdd = 1.8f;
  int64_t speedRate = 0;
  float shieldDuration = 5;
  float totalDamage = 0;
  float shieldTimer = 0;
  bool isShieldEnd = false;
  bool isDuringShield = false;

  // The entity's hit hook (source, HP change).
  void OnHitted2(EntityBase* source, int64_t value);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void InitShield();
  virtual int64_t BreakThreshold() const;
  virtual void OnShieldEnd() {}
  void ShieldStart();
  void ShieldEnd();

 private:
  bool hooked_ = false;
};

class AIMove3027Attack02 : public AIMoveShieldedChase {
 public:
  AIMove3027Attack02(EntityBase* entity, float max) : AIMoveShieldedChase(entity, max, "AIMove3027Attack02") {}
  float perBulletDamage = 0.05f;
};

class AIMove3041Attack02 : public AIMoveShieldedChase {
 public:
  AIMove3041Attack02(EntityBase* entity, float max) : AIMoveShieldedChase(entity, max, "AIMove3041Attack02") {}
  // The elite's tuning component, whose count its weapons read (1 to 5):
  // looked up on first use and kept; none when the entity carries none.
  engine::Ref<AIProperties::Comps::AIProperty3041> property3041;
  float perBulletDamagePersent = 0.05f;
  float shieldDamage = 0;
  float perBulletDamage = 0;

  AIProperties::Comps::AIProperty3041* Property();

 protected:
  // Fresh shield sums, the component's count back to 1, and the damage
  // figures from the entity's MaxHP.
  void InitProperty();
  void InitShield() override { InitProperty(); }
  int64_t BreakThreshold() const override { return static_cast<int64_t>(shieldDamage); }
  void OnShieldEnd() override;
};
