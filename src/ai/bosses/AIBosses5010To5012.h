// The bosses AI5010 to AI5012: a sprinter whose attack builders its
// descendants reuse, a keep-away caster tuned by its component, and a boss
// that shields itself behind a guard wave each time it loses 30 % health.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
}

// Sprints between volleys; the sprint and volley steps are offered.
class AI5010 : public AIBase {
 public:
  int32_t skill03 = 5325;
  int32_t skill04 = 5460;
  int32_t skill05 = 5461;
  int32_t skill06 = 5526;
  int32_t skill07 = 5527;
  float skill01SpeedMul = 4;
  float skill01StopDis = 4;
  float skill02SpeedMul = 4;
  float skill02StopDis = 3;
  bool isCreateMucus = false;

  ActionPtr Attack01();
  ActionPtr Attack01New();
  ActionPtr Attack02();
  ActionPtr Attack03();
  ActionPtr Attack04();
  ActionPtr Attack05();
  ActionPtr Attack06();
  ActionPtr Attack07();
  ActionPtr Move02();
  ActionPtr Move1S();
  ActionPtr Attack4_5();
  ActionPtr Attack1_2();
  ActionPtr Attack4_5_7();
  ActionPtr Attack6_7();
  ActionPtr AttackNew1_2();
  // For the bosses built on this one; nothing here.
  virtual void InitMucusLogic() {}

 protected:
  void OnInitOnce() override { AIBase::OnInitOnce(); }
  void OnInit() override;

 private:
  ActionPtr Sprints(bool mucus);
  ActionPtr Clip(const char* state, const char* clip);
};

// Keeps away between shots of the attacks its component names.
class AI5011 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5011& Property() { return _aiProperty5011.Get(*this, "AIProperty5011"); }

  ActionPtr Attack01();
  ActionPtr Attack02();
  ActionPtr Attack03();
  ActionPtr Attack04();
  ActionPtr Attack06();
  ActionPtr Attack3_4();
  ActionPtr Attack1_2();

 protected:
  void OnInit() override;

 private:
  bosskit::Tuning<AIProperties::Comps::AIProperty5011> _aiProperty5011;
};

// Invincible behind a wave of guards each time another 30 % of its health
// is gone; the shield lifts when the wave's last guard is gone.
class AI5012 : public AIBase {
 public:
  ~AI5012() override;

  std::vector<int32_t> ids{3036, 3036, 3037, 3037};
  int32_t maxCount = 4;
  std::vector<engine::Ref<EntityBase>> mosntersList;
  int32_t spawnCount = 0;
  float lastHpPercent = 1;
  engine::Ref<engine::GameObject> invincibleGO;

  bool IsHpCondition();
  ActionPtr GetActionFourOrOther(ActionPtr action);
  ActionPtr GetSkillFourAction();
  // Whether the shield of a wave is up.
  bool Shielded() const { return shielded_; }

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  void SpawnWave();
  void GuardGone(EntityBase* guard);
  void LiftShield(bool withEffect);
  void Unhook();
  bool shielded_ = false;
  bool spawning_ = false;
};
