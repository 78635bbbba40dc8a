// The first bosses, AI5001 to AI5006 with the two alternative behaviours
// AI5005_1 and AI5006_01: chargers, leapers and volley bosses, two of them
// with health phases (summon waves, bullet rings on a hit).
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "platform/tween/Sequence.h"

// A charger alternating two attack pairs.
class AI5001 : public AIBase {
 public:
  // The action between raising and lowering the attack animation speeds.
  ActionPtr AttackChange(ActionPtr action, float prevSpeedAdd, float endSpeedAdd);
  ActionPtr GetAttack1_2();
  ActionPtr GetAttack1_3();

 protected:
  void OnInit() override;
};

class AI5002 : public AIBase {
 public:
  ActionPtr Attack01();
  ActionPtr Attack2_3();

 protected:
  void OnInit() override;
};

// Wanders and charges; summons a wave at 90 %, 60 % and 30 % of its health.
class AI5003 : public AIBase {
 public:
  ~AI5003() override { KillWave(); }

  int32_t callid = 3002;
  int32_t idx = 0;
  engine::SequencePtr seq;

  // Whether the boss has just crossed its next health threshold (one step
  // per test).
  bool GetCanMoveToHatred();
  // Where a summon appears: 5 or more from the hero, or the origin.
  engine::Vector3 getRandVec() const;
  // Kills the running wave and starts a new one.
  void StartWave();

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  void KillWave();
};

// Volleys, leaps and chases; a ring of bullets at 90 %, 60 % and 30 %.
class AI5004 : public AIBase {
 public:
  int32_t index = 0;

  void OnHitted();

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  bool hooked_ = false;
};

class AI5005 : public AIBase {
 protected:
  void OnInit() override;
};

// Sets of leaps, or a long attack.
class AI5005_1 : public AIBase {
 protected:
  void OnInit() override;

 private:
  ActionPtr Leap();
  ActionPtr Leaps(int count);
};

class AI5006 : public AIBase {
 public:
  ActionPtr attack01();
  ActionPtr attack02();
  ActionPtr Attack1_2();
  ActionPtr Attack4();

 protected:
  void OnInit() override;
};

// A drawn burst of aimed shots and a hop or walk; drawn anew every lap.
class AI5006_01 : public AIBase {
 protected:
  void OnInit() override;
};
