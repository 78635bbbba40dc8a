// The survivor forms of the bosses: four that play exactly as their plain
// boss, one that builds no list and lets only its timed hazards act, and
// compact loops built once from the plain bosses' own attack builders.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/bosses/AIBosses5001To5006.h"
#include "ai/bosses/AIBosses5007To5009.h"
#include "ai/bosses/AIBosses5010To5012.h"
#include "ai/bosses/AIBosses5013To5019.h"
#include "ai/bosses/AIBosses5020To5041.h"
#include "ai/bosses/AIBosses5024To5038.h"
#include "ai/bosses/AIBosses5027To5028.h"

class AISurvivor5503 : public AI5003 {};
class AISurvivor5512 : public AI5012 {};
class AISurvivor5513 : public AI5013 {};
class AISurvivor5515 : public AI5015 {};

class AISurvivor5502 : public AI5002 {
 protected:
  void OnInit() override;
};

// Lays its eggs after each 20 % of its health lost, when none is left.
class AISurvivor5523 : public AI5023 {
 protected:
  void OnInit() override;
  // The first and second choices of the loop.
  virtual ActionPtr FirstChoice();
  virtual ActionPtr SecondPick();
};

class AISurvivor5539 : public AISurvivor5523 {
 protected:
  ActionPtr FirstChoice() override;
  ActionPtr SecondPick() override;
};

class AISurvivor5524 : public AI5024 {
 protected:
  void OnInit() override;
};

// Stands where it was placed; only its timed hazards act.
class AISurvivor5528 : public AI5028 {
 protected:
  void OnInit() override {}
};

// The plain boss's list, then a field strike and two charges.
class AISurvivor5501 : public AI5001 {
 public:
  std::vector<engine::Vector3> points;
  int32_t bullet2Count = 6;
  ActionPtr Attack4();

 protected:
  void OnInit() override;
};

// The plain boss's list, then in chapter 9 a sweep in three directions.
class AISurvivor5507 : public AI5007 {
 public:
  ActionPtr TripleSweep();

 protected:
  void OnInit() override;
};

// Two coin-chosen attacks a lap, then a step away; no opening pause.
class AISurvivor5521 : public AI5021 {
 protected:
  void OnInit() override;
};

class AISurvivor5511 : public AI5011 {
 protected:
  void OnInit() override;
};

class AISurvivor5506 : public AI5006 {
 protected:
  void OnInit() override;
};

// Its three bursts and shots in a fixed loop, the burst lengths drawn once.
class AISurvivor5509 : public AI5009 {
 protected:
  void OnInit() override;
};
class AISurvivor5514 : public AI5014 {
 protected:
  void OnInit() override;
};
// Two weapons from chapter 9 on; before that it only chases and charges.
class AISurvivor5516 : public AI5016 {
 public:
  AIProperties::Comps::AIProperty5016* property5016 = nullptr;
  AIProperties::Comps::AIProperty5016* AIProperty();

 protected:
  void OnInit() override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty5016> cache_;
};
// Summons a first wave of four, then attacks and tops its summons up.
class AISurvivor5517 : public AI5017 {
 protected:
  void OnInit() override;
};
