// The bosses AI5007 to AI5009: a ranged fighter choosing its attacks by the
// distance of its target, a boss that holds the room's +x side and lays red
// warnings before its shots, and one that draws a new combination each lap.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// Four attack sequences, the table of three picked by the target's range.
class AI5007 : public AIBase {
 public:
  ActionPtr Seq01();
  ActionPtr Seq02();
  ActionPtr Seq03();
  ActionPtr Seq04();

 protected:
  void OnInit() override;
  void OnAIDeInit() override {}
};

// Holds its place facing -x; every shot comes after the warning of its spot.
class AI5008 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5008* aiProperty5008 = nullptr;
  engine::Ref<engine::GameObject> tip0;
  engine::Ref<engine::GameObject> tip1;
  bool bAttack02 = false;
  bool bAttack03 = false;

  ActionPtr AttackChange(ActionPtr action, float prevSpeedAdd, float endSpeedAdd);
  ActionPtr GetAttack5();
  ActionPtr GetTipAction(engine::Vector3 position, int32_t attackId);
  ActionPtr GetAttack1_3();
  ActionPtr GetAttack2_3();
  ActionPtr GetSkillFour();

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  AIProperties::Comps::AIProperty5008& Property() { return *aiProperty5008; }
  void ReturnTip(engine::Ref<engine::GameObject>& tip);
  bosskit::Tuning<AIProperties::Comps::AIProperty5008> tuning_;
};

// A walk, a drawn number of quick strikes and a drawn closing attack.
class AI5009 : public AIBase {
 public:
  int32_t ran = 0;
  int32_t count = 0;
  int32_t var = 0;

  ActionPtr GetAttack1();
  ActionPtr GetAttack2();
  ActionPtr GetAttack3();
  ActionPtr Attack1_3();
  ActionPtr Attack2_3();

 protected:
  void OnInit() override;

 private:
  ActionPtr QuickStrike(int32_t waitMs);
};
