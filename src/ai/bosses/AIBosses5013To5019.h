// The bosses AI5013 to AI5019: a spinning shooter, a stationary caster of
// the +x side, a boss with a shared no-repeat pattern bag, a walker, a
// summoner of crowds, a leaper that splits when it dies and a charger.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"
#include "platform/tween/Tween.h"

// Spin volleys between aimed shots; keeps summon bookkeeping for 3004.
class AI5013 : public AIBase {
 public:
  ~AI5013() override { StopSpin(); }
  int32_t callid = 3004;
  int32_t rangemin = 3, rangemax = 4;

  ActionPtr SpinVolley();

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override { StopSpin(); }

 private:
  ActionPtr SpinShot();
  void StopSpin();
  std::shared_ptr<engine::Tween> spin_;
};

// Faces -x and alternates its volleys by its component's counts.
class AI5014 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5014* aiProperty = nullptr;

  ActionPtr Attack4();
  ActionPtr Attack1_2();

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  AIProperties::Comps::AIProperty5014& Property();
  ActionPtr AttackOne();
  ActionPtr AttackTwo();
  ActionPtr AttackSix();
  bosskit::Tuning<AIProperties::Comps::AIProperty5014> tuning_;
};

// Three patterns from one shared bag: every three picks take each once.
class AI5015 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI5016 : public AIBase {
 protected:
  void OnInit() override;
};

// Summons waves of 3045 (4 at first, then 3) while fewer than 4 are out.
class AI5017 : public AIBase {
 public:
  int32_t callid = 3045;
  bool isFirstCall = true;
  int32_t mCallNum = 0;
  int32_t skillId1 = 1320, skillId2 = 1321, skillId3 = 1323;

  ActionPtr GetActionCallMonster(bool isRandom);
  ActionPtr CheckCallOrAttack();
  ActionPtr Move1S();
  ActionPtr Attack1_3_4();

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  ActionPtr AttackGroup4();
  ActionPtr Attack1Or3();
};

// Leaps four times and strikes; splits in two when it dies.
class AI5018 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};

// Charges between attack pairs.
class AI5019 : public AIBase {
 public:
  int32_t skillOneId = 5314, skillTwoId = 5315, skillThreeId = 5433;

 protected:
  void OnInit() override;
};
