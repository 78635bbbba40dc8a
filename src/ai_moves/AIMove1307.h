// Moves 1206, 1307 and 1308: path chases of the hero with a shield phase.
// 1206 raises a 3 s shell when hit outside its 6 s cool-down and keeps
// chasing while it is up. 1307 and 1308 start every run inside a shield that
// breaks after 5 s or once the damage it counts reaches a quarter of the
// maximum HP; 1307 answers with a volley sized by that damage, 1308 turns to
// its target. The protection itself comes from the buffs these moves send.
#pragma once

#include <cstdint>

#include "ai_moves/AIMove1086.h"

namespace engine {
class GameObject;
}

class AIMove1206 : public AIMove1086 {
 public:
  AIMove1206(EntityBase* entity, float nearpos, bool isfly);

  float invincibleTime = 3;
  float invincibleCDTime = 6;
  bool isInvincible = false;
  bool invincibleIsCD = false;
  float startInvincibleTime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void OnHit();
  void UpdateInvincible();

 private:
  bool subscribed_ = false;
};

class AIMove1307 : public AIMove1086 {
 public:
  AIMove1307(EntityBase* entity, float nearpos, bool isfly, const char* className = "AIMove1307");

  float invincibleTime = 5;
  float invincibleCDTime = 3;
  bool isInvincible = false;
  bool isDuringInvincible = false;
  bool invincibleIsCD = false;
  float startInvincibleTime = 0;
  bool isInitFinished = false;
  bool isAttacking = false;
  engine::GameObject* fx = nullptr;
  float speedAdd = 1.8f;
  int64_t speedRate = 0;
  int32_t dmg = 0;
  int32_t shield = 0;
  float totalDamage = 0;
  bool isAttacked = false;
  bool isModifySpeed = false;
  float timer01 = 0;
  float timer02 = 0;
  bool isTimer01Start = false;
  float attackRadius = 3;

  void UpdateInvincible();

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void OnHitted(EntityBase* source, int64_t change);

  // What differs in 1308: the damage unit, the count per hit, whether the
  // answer waits before settling, the textures and the answer itself.
  virtual float DamageUnitRate() const { return 0.05f; }
  virtual float HitFactor() const { return 10; }
  virtual bool AnswerBlocksSettle() const { return true; }
  virtual const char* ShieldDownTexture() const { return "3041_01"; }
  virtual const char* CoolDownTexture() const { return "3041_01"; }
  virtual float AnswerDelay() const { return 1.1999999f; }
  virtual void OnShieldDown();
  virtual void Answer();
  // Gives back the slowdown and the hit flag once.
  void RestoreSpeed();
  void SetTexture(const char* name);

 private:
  bool subscribed_ = false;
};

class AIMove1308 : public AIMove1307 {
 public:
  AIMove1308(EntityBase* entity, float nearpos, bool isfly) : AIMove1307(entity, nearpos, isfly, "AIMove1308") {}

  bool isTimer02Start = false;
  float slashFrequence = 0.5f;

 protected:
  void OnEnd() override;
  float DamageUnitRate() const override { return 0.02f; }
  float HitFactor() const override { return 1; }
  bool AnswerBlocksSettle() const override { return false; }
  const char* ShieldDownTexture() const override { return "3027_02"; }
  const char* CoolDownTexture() const override { return "3027_01"; }
  float AnswerDelay() const override { return 0.03f; }
  void OnShieldDown() override {}
  void Answer() override;
};
