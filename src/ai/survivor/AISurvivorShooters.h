// The survivor soldiers that do more than walk at the hero: shooters that
// fire between or beside their crowd moves, dashers, a keep-away shooter on
// its own timer, a summoner that alternates summoning and walking, and the
// soldiers that alternate one attack with a crowd move. Lists are built
// once; values drawn at build hold for the monster's life.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/soldiers/AISoldiers3001To3030.h"

class AISurvivor3505 : public AI3005 {
 protected:
  void OnInit() override;
};

// Walks for `time` seconds, then dashes at the hero unless the hero stands
// near the room's border.
class AISurvivor3506 : public AIBase {
 public:
  virtual float time() const { return 5; }

 protected:
  void OnInit() override;
};
class AISurvivor3519 : public AISurvivor3506 {
 public:
  float time() const override;
};

class AISurvivor3507 : public AI3024 {
 protected:
  void OnInit() override;
};

// Keeps its distance and shoots on its own timer, whatever its list does.
class AISurvivor3508 : public AIBase {
 public:
  float minDis = 6, maxDis = 8;
  float attackTimer = 0;
  float attackFreq = 0;
  void OnUpdate(float delta) override;

 protected:
  void OnInit() override;
};

class AISurvivor3511 : public AIBase {
 protected:
  void OnInit() override;
};
class AISurvivor3512 : public AIBase {
 protected:
  void OnInit() override;
};
class AISurvivor3517 : public AIBase {
 protected:
  void OnInit() override;
};

// Within 12 it alternates a summon of six 3402 round the room's centre and
// a 5 s crowd move.
class AISurvivor3525 : public AIBase {
 public:
  float distance = 12;
  float attackCD = 5;
  bool isInCD = false;
  // True when the flag was clear; flips it.
  bool CheckIsInCD();
  void Summon();

 protected:
  void OnInit() override;
};

class AISurvivor3526 : public AIBase {
 public:
  virtual float time() const { return 5; }

 protected:
  void OnInit() override;
};

// Within 12 it alternates its attack and a 5 s crowd move, attack first.
class AISurvivor3527 : public AIBase {
 public:
  float distance = 12;
  float attackCD = 5;
  bool isInCD = false;

 protected:
  void OnInit() override;
  virtual int32_t Skill() const { return 5310; }
};
class AISurvivor3529 : public AISurvivor3527 {
 public:
  int32_t skill_4 = 5353;

 protected:
  int32_t Skill() const override { return skill_4; }
};

// Within 12: a dash, a fan of two bullets 45 degrees apart about the hero's
// direction, another dash and a crowd move; else it walks within reach.
class AISurvivor3521 : public AIBase {
 public:
  float distance = 12;
  int32_t attack1Count = 4;
  float attack2Freq = 5.5f;
  float angle = 0;
  // The fan step's warnings (when the hero exists) and, later, its shots.
  void Warn();
  void Fire();

 protected:
  void OnInit() override;
};
