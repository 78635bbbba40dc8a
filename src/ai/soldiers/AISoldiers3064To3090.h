// The chapters' later monsters and elites AI3064 to AI3090: tuned skill
// casters, ring shooters, splitters and wanderers. The elite fork is read
// once, when the list is built.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/soldiers/AISoldiers3001To3030.h"

// The skill caster that reads its attack ids and pause from its tuning.
class AI3064 : public AIBase {
 public:
  AIProperties::Comps::AIProperty3064* AIProperty() { return _aiProperty3064.Get(GetEntity()); }
  static const char* Component() { return "AIProperty3064"; }

 protected:
  void OnInitOnce() override;
  void OnInit() override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3064> _aiProperty3064;
};

// A tuned caster with a start wait on its first lap only.
class AI3065 : public AIBase {
 public:
  AIProperties::Comps::AIProperty3065* AIProperty() { return _aiProperty3065.Get(GetEntity()); }
  static const char* Component() { return "AIProperty3065"; }
  bool isWait = false;

 protected:
  void OnInit() override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3065> _aiProperty3065;
};

// A tuned caster whose first skill is a fan fired forth and back without turning.
class AI3066 : public AIBase {
 public:
  AIProperties::Comps::AIProperty3066* AIProperty() { return _aiProperty3066.Get(GetEntity()); }
  static const char* Component() { return "AIProperty3066"; }
  bool isWait = false;

 protected:
  void OnInit() override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3066> _aiProperty3066;
};

// A wanderer with a queue of its own that fires a diagonal ring every 2 s,
// also while the list is held by a stun.
class AI3067 : public AIBase {
 public:
  ActionBasic action;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override { action.DeInit(); }

 private:
  void QueueRing();
};

class AI3068 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};

SOLDIER_AI(AI3069, AIBase)
SOLDIER_AI(AI3070, AIBase)
SOLDIER_AI(AI3071, AIBase)

// The normal one aims at its target; the elite sweeps its shots round in
// steps of 30 degrees, wherever the target is.
class AI3072 : public AIBase {
 public:
  float angle = 0;

 protected:
  void OnInit() override;
};

class AI3073 : public AI3019 {
 protected:
  void OnDeadBefore() override { Divide(3074, 2, false); }
};
class AI3074 : public AI3002 {};
SOLDIER_AI(AI3075, AIBase)

class AI3076 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};
class AI3077 : public AI3006 {};
class AI3078 : public AI3006 {};

class AI3079 : public AI3001 {
 protected:
  void OnInitOnce() override;
};
class AI3080 : public AI3002 {};
SOLDIER_AI(AI3081, AIBase)
SOLDIER_AI(AI3082, AIBase)
SOLDIER_AI(AI3083, AIBase)
SOLDIER_AI(AI3084, AIBase)

class AI3085 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};
SOLDIER_AI(AI3086, AIBase)
SOLDIER_AI(AI3087, AIBase)

// Two to four wander legs, then a ring of four bullets that move with it;
// drawn afresh every lap.
class AI3088 : public AIBase {
 public:
  int32_t ran = 0;

 protected:
  void OnInit() override;

 private:
  void Ring();
};

class AI3089 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnDeadBefore() override;
};
SOLDIER_AI(AI3090, AIBase)
