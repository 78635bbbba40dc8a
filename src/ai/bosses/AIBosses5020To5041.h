// The bosses AI5020 to AI5023 and those built on them (AI5041 on AI5020,
// AI5039 and AI5040 on AI5023): a crowd boss whose branch follows how many
// fighters are up and its health, a caster, a rebuilt wanderer and a boss
// that lays eggs after each 30 % of its health lost.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"

// Fights on while few are up; moves and strikes by its health when crowded.
class AI5020 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5020& Property() { return property5020.Get(*this, "AIProperty5020"); }

  ActionPtr MoveAction();
  ActionPtr GetAttack2or3();
  ActionPtr GetAttack4or5();
  ActionPtr GetAttack4or6();
  ActionPtr GetAttack7();
  ActionPtr SkillFive();
  // More live active fighters than the component's monsterCount.
  bool Crowded();

 protected:
  void OnInitOnce() override;
  void OnInit() override;

  bosskit::Tuning<AIProperties::Comps::AIProperty5020> property5020;

 private:
  void SetBaseMoveSpeed(int64_t speed);
  float WaitSeconds();
};

// As AI5020, with a far shot when the hero is 6 or more away.
class AI5041 : public AI5020 {
 protected:
  void OnInit() override;
};

class AI5021 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5021& Property() { return property5021.Get(*this, "AIProperty5021"); }

 protected:
  void OnInit() override;

 private:
  bosskit::Tuning<AIProperties::Comps::AIProperty5021> property5021;
};

// Wanders 0 to 2 times and strikes; drawn anew every lap.
class AI5022 : public AIBase {
 protected:
  void OnInit() override;
};

// Lays its eggs after each 30 % of its health lost, when none is left.
class AI5023 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5023& Property() { return property5023.Get(*this, "AIProperty5023"); }

  int32_t skill_4 = 6001;
  int32_t skill_5 = 6003;
  float triggerThreshold = 0.3f;
  int64_t curHp = 0;

  ActionPtr Attack01();
  ActionPtr GetAtk03();
  ActionPtr Attack04();
  ActionPtr Attack05();
  ActionPtr Attack02();
  ActionPtr Attack1_3_4();
  ActionPtr Move1S();
  // The egg condition, tested when the egg step starts.
  bool EggCondition();

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  // The second choice of the list.
  virtual ActionPtr SecondChoice() { return Attack1_3_4(); }

 private:
  bosskit::Tuning<AIProperties::Comps::AIProperty5023> property5023;
};

class AI5039 : public AI5023 {
 protected:
  ActionPtr SecondChoice() override;
};

class AI5040 : public AI5039 {};
