// The chapters' monsters AI3091 to AI3122: wanderers and shooters, the two
// turret colours (a spinning stream and thunder chains), a summoner, and the
// classes that lend an earlier AI's behaviour to another character id.
#pragma once

#include <cstdint>
#include <memory>

#include "ai/AIBase.h"
#include "ai/AIGroundBase.h"
#include "ai/AITowerCallBase.h"
#include "ai/ThunderContinueMgr.h"
#include "ai/soldiers/AISoldiers3001To3030.h"
#include "ai/soldiers/AISoldiers3031To3063AndTestAIs.h"
#include "framework/clocks/SequencePool.h"
#include "framework/util/WeightRandomCount.h"

SOLDIER_AI(AI3091, AIBase)
SOLDIER_AI(AI3092, AIBase)
SOLDIER_AI(AI3093, AIBase)

// Draws one of two lists every lap; neither comes up three laps running.
class AI3094 : public AIBase {
 public:
  Zek::Util::WeightRandomCount weight{2};

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

SOLDIER_AI(AI3095, AIBase)
SOLDIER_AI(AI3096, AIBase)
SOLDIER_AI(AI3097, AIBase)

// The blue turret: no list; a stream of single shots turning 45 degrees a
// shot, every 0.5 s.
class AI3098 : public AIBase {
 public:
  Zek::Util::SequencePool mSeqPool;
  int32_t index = 0;
  float startangle = 0;
  void Fire();

 protected:
  void OnInitOnce() override;
  void OnAIDeInit() override { mSeqPool.Clear(); }
};

// Its list is empty: it stands where the room placed it. Standing is all it
// does, so each step of its AI while it stands alive in the room counts as
// its act.
class AI3099 : public AIBase {
 public:
  void OnUpdate(float delta) override;
};

// Wanders one or two legs, then summons a 3002 on half of its laps while
// fewer than three of its summons live.
class AI3100 : public AIBase {
 public:
  int32_t callid = 3002;
  bool call = false;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3101 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

// The yellow turret: a chain of 8 thunder strikes in every 4 s cycle.
class AI3102 : public AIBase {
 public:
  int32_t bulletid = 0;
  float prev_scale = 1;
  int32_t count = 8;
  float delay = 0.15f;
  std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> receive;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
};

SOLDIER_AI(AI3103, AIBase)

class AI3104 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

SOLDIER_AI(AI3105, AIBase)
SOLDIER_AI(AI3106, AIBase)

class AI3107 : public AI3001 {};
class AI3109 : public AI3005 {};
class AI3111 : public AI3095 {};
class AI3112 : public AI3007 {};
class AI3113 : public AI3032 {};
class AI3114 : public AI3091 {};
class AI3115 : public AIHangBase {};
class AI3116 : public AIHangBase {};
class AI3117 : public AIHangBase {};
class AI3118 : public AI3018 {};
class AI3119 : public AI3006 {};
class AI3120 : public AI3007 {};
class AI3121 : public AI3013 {};
class AI3122 : public AI3022 {};
