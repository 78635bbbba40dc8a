// The bosses AI5024 to AI5026 and AI5038 (built on AI5024): a boss that
// keeps any one of its three patterns from running more than three times in
// a row, one that alternates two skills in a drawn order, and one that also
// drops a timed hazard near its target.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"

class AI5024 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5024& Property() { return property5024.Get(*this, "AIProperty5024"); }

  int32_t last = 0;
  int32_t sameCount = 0;

  ActionPtr Attack01();
  ActionPtr Atk03();
  ActionPtr GetRandomSk2();
  ActionPtr GetRandomSk3();
  ActionPtr Attack3_4();
  ActionPtr Attack2_5();
  // The pattern mark: counts the runs of pattern i in a row.
  ActionPtr GetSkillRestrain(int32_t i);

 protected:
  void OnInit() override;

 private:
  ActionPtr Pattern(int32_t i);
  ActionPtr Slot(int32_t own, int32_t instead);
  bosskit::Tuning<AIProperties::Comps::AIProperty5024> property5024;
};

class AI5038 : public AI5024 {
 protected:
  void OnInit() override;
};

class AI5025 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5025& Property() { return property5025.Get(*this, "AIProperty5025"); }

  int32_t skillIndex = 0;

  // The next of skills 1 and 2 by the alternation index.
  ActionPtr PickSkill();

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  bosskit::Tuning<AIProperties::Comps::AIProperty5025> property5025;
};

class AI5026 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5026& Property() { return _aiProperty5026.Get(*this, "AIProperty5026"); }

  float sk4Timer = 0;

  void OnUpdate(float delta) override;
  // The timed hazard: a bullet 5417 near the target, facing it.
  void FireHazard();

 protected:
  void OnInit() override;

 private:
  ActionPtr SkillOne();
  ActionPtr SkillThree();
  bosskit::Tuning<AIProperties::Comps::AIProperty5026> _aiProperty5026;
};
